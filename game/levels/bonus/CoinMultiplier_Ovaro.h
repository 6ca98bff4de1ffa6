#pragma once
// CoinMultiplier_Ovaro: the multiplier bar of the win and special pin screens. An arrow sweeps over
// seven zones (x2 x3 x4 x5 x4 x3 x2); the zone under it sets the multiplier and lights up, and the claim
// asks for a rewarded ad that pays the multiplied coins.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// One step of a bar's arrow: along `direction` by `step`, turning at either end, clamped to [minX, maxX].
void SweepArrow(RectTransform& arrow, glm::vec2& direction, float step, float minX, float maxX);

class CoinMultiplier_Ovaro : public Behaviour {
 public:
  Ref<RectTransform> arrow;  ///< only its local x moves
  float speed_arrow = 400.0f;  ///< local units per second, real time
  float min_dist_arrow = -172.0f, max_dist_arrow = 172.0f;
  Ref<Text> coin_text;
  Ref<Text> multi_text;
  glm::vec2 direction{1.0f, 0.0f};
  bool active = true;
  int total_earning = 0;
  int multi = 0;
  std::vector<Ref<Image>> overlays;  ///< one per zone, left to right
  Ref<Button> rewardBtn;
  bool isSpecialPin = false;

  void Start() override;
  void Update() override;

  void arrow_spin();
  void multi_number_spin();
  /// Lights zone `no` and shades the others.
  void resetOverlays(int no);
  /// The win screen's claim: the ad for the level's coins times the multiplier.
  void button_Claim();
  /// The special pin screen's claim: the ad for the bonus times the multiplier.
  void Pin_Button_Claim();

  /// The zone of a local x (left bound in, right bound out), or -1 outside the bar.
  static int ZoneAt(float x);
  static int MultiplierOfZone(int zone);
};
