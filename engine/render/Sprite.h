#pragma once
// Sprite: a region of a shared Texture with a pivot, used by UI images and by world sprite renderers.
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  glm::vec4 rect{0.0f};        ///< x, y, width, height in texture pixels (origin top-left)
  glm::vec2 pivot{0.5f, 0.5f}; ///< 0..1 within rect, (0,0) bottom-left
  float pixelsPerUnit = 100.0f;  ///< world sprite renderers: texture pixels per world unit

  /// The whole texture as one sprite.
  static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture,
                                        glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
  /// A region of the texture.
  static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture, glm::vec4 rect,
                                        glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
  [[nodiscard]] glm::vec2 size() const { return {rect.z, rect.w}; }
};
