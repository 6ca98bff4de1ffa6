#pragma once
// RaceTrack: on the race panel, stands the racers' tokens along the track each frame from their bars'
// values. Tokens that would overlap take turns between two lanes and spread apart along the track, the
// order of the standings kept, so every racer (the player first of all) can be found at a glance.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

/// The track's geometry in panel units.
struct RaceTrackShape {
  float start = 0, end = 0;  ///< x of the track's two ends
  float upperLane = 0, lowerLane = 0;  ///< y of the two lanes' centres
  float tokenSize = 0;       ///< width of a token; tokens in one lane keep at least this apart
};

/// Where each racer's token stands for its place `along` the track (x, panel units; index = racer):
/// the leader in the upper lane, then the lanes in turn down the standings. No two tokens of a lane
/// meet, a racer ahead never stands behind one trailing it, and each stays as near its own place as that
/// allows.
std::vector<glm::vec2> SpreadRaceTokens(const std::vector<float>& along, const RaceTrackShape& shape);

class RaceTrack : public Behaviour {
 public:
  RaceTrackShape shape;
  std::vector<Ref<Slider>> bars;            ///< one per racer, the player first
  std::vector<Ref<RectTransform>> tokens;   ///< the racers' tokens, same order
  std::vector<Ref<RectTransform>> badges;   ///< the place badges, each on its token's outer shoulder
  glm::vec2 badgeOffset{0.0f};              ///< from the token's centre in the upper lane; mirrored below

  void LateUpdate() override { Place(); }
  /// Stands every token where the bars' values put it now.
  void Place();
};
