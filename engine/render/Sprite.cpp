/*
 * Builds sprites; the whole-texture overload works out a rectangle and passes it to the other.
 */
#include "engine/render/Sprite.h"

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, glm::vec2 pivot,
                                       float pixelsPerUnit) {
  glm::vec4 rect{0.0f};
  // The size must be read before the texture is moved away below. A null texture leaves an empty
  // rectangle, which SpriteRenderer does not draw.
  if (texture) rect = {0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  return Create(std::move(name), std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, glm::vec4 rect,
                                       glm::vec2 pivot, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  return s;
}
