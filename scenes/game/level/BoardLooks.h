#pragma once
// The drawings that make each board object read as what it is: spikes with teeth, balloons with their
// knot and string, a bomb's fuse with its spark, the win tick over the cup, the cross that tells a grey
// ball has spoiled the cup, and the flash of a blast.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

/// A steel bar with sharp teeth along both long sides; `size` is the spike's box (local units).
class SpikeRenderer : public Renderer {
 public:
  glm::vec2 size{1.0f, 0.2f};
  float toothHeight = 0.16f;
  void Draw(const WorldView& view, DrawList& list) const override;
};

/// The knot and the string under a balloon, in the colour its body shows now.
class BalloonTail : public Renderer {  // the whole balloon: body, knot, string
 public:
  Ref<MeshRenderer> body;
  void Draw(const WorldView& view, DrawList& list) const override;
};

/// A bomb's cap, its fuse and the spark at the fuse's end; the spark flares while the bomb is armed.
class BombFuse : public Renderer {
 public:
  void Draw(const WorldView& view, DrawList& list) const override;
};

/// A green badge with a white tick; `size` is its diameter in local units.
class TickRenderer : public Renderer {
 public:
  float size = 0.8f;
  void Draw(const WorldView& view, DrawList& list) const override;
};

/// Over the cup: a red badge with a white cross from the moment a grey ball has entered the cup, since
/// from then on the level cannot be won.
class CupSpoiledMark : public Renderer {
 public:
  float size = 0.8f;
  glm::vec3 offset{0.0f};  ///< from the cup's position
  void Draw(const WorldView& view, DrawList& list) const override;
};

/// A bright disc that swells and fades in real time, then is gone: the flash of a blast.
class BlastFlash : public Behaviour, public WorldDrawable {
 public:
  float radius = 1.6f;     ///< world units at its widest
  float duration = 0.35f;  ///< seconds of real time
  int sortingOrder = 11;
  void Update() override;
  [[nodiscard]] int drawOrder() const override { return sortingOrder; }
  [[nodiscard]] bool drawable() const override { return isActiveAndEnabled() && age_ < duration; }
  void Draw(const WorldView& view, DrawList& list) const override;

 private:
  float age_ = 0.0f;
};
