#pragma once
// SpriteRenderer: draws a sprite in the world, the sprite's pixelsPerUnit picture pixels to one world
// unit, placed by its pivot on the object's position, scaled and turned by the transform, tinted by
// `color`.
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  glm::vec4 color{1.0f};

  void Draw(const WorldView& view, DrawList& list) const override;
};
