#pragma once
// MeshRenderer: draws its object as a flat-shaded shape — a sphere as a shaded disc, a box as a
// rounded rectangle, a capsule, or the cup (a U-shaped container with thick walls) — turned by the
// object's z rotation and sized by `size` times the object's scale.
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

enum class MeshShape { Sphere, Box, Capsule, Cup };

class MeshRenderer : public Renderer {
 public:
  MeshShape shape = MeshShape::Sphere;
  /// Shared look; null draws light grey.
  std::shared_ptr<Material> material;
  /// Extent in local units before scale: a sphere's diameter is `size.x`; a capsule's ends are round.
  glm::vec2 size{1.0f, 1.0f};
  /// Cup only: thickness of the walls and the floor, local units.
  float wallThickness = 0.2f;

  /// Lays per-renderer overrides over the material; an empty block clears the overrides.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  [[nodiscard]] const MaterialPropertyBlock& propertyBlock() const noexcept { return block_; }
  /// The colour drawn now: the override, else the material's colour.
  [[nodiscard]] glm::vec4 color() const;

  void Draw(const WorldView& view, DrawList& list) const override;

 private:
  /// Everything the drawn shape follows, in screen pixels.
  struct Look {
    MeshShape shape;
    glm::vec2 center;  ///< pixels
    float angle;       ///< radians, turned on screen
    glm::vec3 scale;
    glm::vec4 color;
    glm::vec2 size;
    float wallThickness;
    float ppu;  ///< pixels per world unit
    bool operator==(const Look&) const = default;
  };
  void Outline(const Look& look, DrawList& list) const;

  MaterialPropertyBlock block_;
  // The triangles drawn last, and what they were drawn for.
  mutable std::optional<DrawList> drawn_;
  mutable Look drawnLook_{};
};
