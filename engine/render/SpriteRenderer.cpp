/*
 * Draws a sprite as one textured quad: it scales the picture to screen pixels, places it around
 * the pivot, turns it and pairs the corners with texture coordinates.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Shapes.h"

void SpriteRenderer::Draw(const WorldView& view, DrawList& list) const {
  // Texture width and height, and pixelsPerUnit, are divisors further down, so zeros must stop
  // here.
  if (!sprite || !sprite->texture || sprite->texture->width == 0 || sprite->texture->height == 0) return;
  if (color.a <= 0 || sprite->pixelsPerUnit <= 0 || sprite->rect.z <= 0 || sprite->rect.w <= 0) return;
  const Transform* t = transform();
  const float ppu = view.pixelsPerUnit();
  // Picture size in screen pixels, y up as in the world.
  const glm::vec2 size = sprite->size() / sprite->pixelsPerUnit * glm::vec2(t->lossyScale()) * ppu;
  // Corners relative to the pivot: a 100 by 50 picture with a centred pivot spans -50..50 and
  // -25..25. A negative scale swaps `lo` and `hi`, which mirrors the picture.
  const glm::vec2 lo = -sprite->pivot * size, hi = lo + size;
  const glm::vec2 c = view.ToScreen(t->position());
  const float angle = glm::radians(t->eulerAngles().z);
  const float cs = std::cos(angle), sn = std::sin(angle);
  // Turn in world axes, then flip y for the screen.
  auto at = [&](float x, float y) { return c + glm::vec2(x * cs - y * sn, -(x * sn + y * cs)); };
  const auto& tex = *sprite->texture;
  const float u0 = sprite->rect.x / static_cast<float>(tex.width), v0 = sprite->rect.y / static_cast<float>(tex.height);
  const float u1 = (sprite->rect.x + sprite->rect.z) / static_cast<float>(tex.width);
  const float v1 = (sprite->rect.y + sprite->rect.w) / static_cast<float>(tex.height);
  shapes::TexturedPolygon quad;
  // Starts at the top left, matching the order of `uvs`, where v0 is the picture's top row.
  quad.points = {at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y), at(lo.x, lo.y)};
  quad.uvs = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  shapes::FillTextured(list, sprite->texture, quad, color);
}
