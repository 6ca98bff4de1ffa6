#pragma once
// MeshRenderer: draws its object as a flat-shaded shape — a sphere as a shaded disc, a box as a
// rounded rectangle, a capsule, or the cup (a U-shaped container with thick walls) — turned by the
// object's z rotation and sized by `size` times the object's scale.
#include <memory>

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
  MaterialPropertyBlock block_;
};
