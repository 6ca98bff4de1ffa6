#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Shapes.h"

namespace {

// A solid block: darker rim, body lit from above.
void DrawSlab(DrawList& list, glm::vec2 center, glm::vec2 half, float radius, float angle, const glm::vec4& color) {
  float border = std::clamp(std::min(half.x, half.y) * 0.14f, 1.0f, 4.0f);
  shapes::FillConvex(list, shapes::RoundedRect(center, half, radius, angle), shapes::Shade(color, -0.3f));
  shapes::FillConvexVertical(list, shapes::RoundedRect(center, half - glm::vec2(border), radius - border, angle),
                             shapes::Shade(color, 0.18f), shapes::Shade(color, -0.06f));
}

}  // namespace

glm::vec4 MeshRenderer::color() const {
  if (block_.color()) return *block_.color();
  return material ? material->color : glm::vec4(0.85f, 0.85f, 0.85f, 1.0f);
}

void MeshRenderer::Draw(const WorldView& view, DrawList& list) const {
  const Transform* t = transform();
  const glm::vec3 scale = glm::abs(t->lossyScale());
  // World turns counter-clockwise with +z rotation; screen y points down, so the angle flips.
  const Look look{shape, view.ToScreen(t->position()), -glm::radians(t->eulerAngles().z), scale, color(),
                  size, wallThickness, view.pixelsPerUnit()};
  if (look.color.a <= 0) return;
  // Most of a board stands still: its outlines are made again only when something they follow moved.
  if (!(drawn_ && look == drawnLook_)) {
    drawn_.emplace();
    Outline(look, *drawn_);
    drawnLook_ = look;
  }
  list.Append(*drawn_);
}

void MeshRenderer::Outline(const Look& look, DrawList& list) const {
  const glm::vec3 scale = look.scale;
  const float ppu = look.ppu;
  const glm::vec2 c = look.center;
  const float angle = look.angle;
  const glm::vec4 col = look.color;
  const glm::vec2 half = size * glm::vec2(scale) * 0.5f * ppu;

  switch (shape) {
    case MeshShape::Sphere: {
      float r = size.x * 0.5f * std::max(scale.x, scale.y) * ppu;
      if (r < 0.5f) return;
      shapes::FillConvex(list, shapes::Circle(c, r), shapes::Shade(col, -0.32f));
      float body = r - std::clamp(r * 0.09f, 0.8f, 3.0f);
      shapes::FillConvexRadial(list, shapes::Circle(c, body), c + glm::vec2(-0.3f, -0.35f) * r,
                               shapes::Shade(col, 0.35f), shapes::Shade(col, -0.1f));
      shapes::FillSoftDisc(list, c + glm::vec2(-0.33f, -0.38f) * r, r * 0.24f, {1.0f, 1.0f, 1.0f, 0.55f * col.a}, 0.75f);
      break;
    }
    case MeshShape::Box:
      DrawSlab(list, c, half, std::min(half.x, half.y) * 0.3f, angle, col);
      break;
    case MeshShape::Capsule:
      DrawSlab(list, c, half, std::min(half.x, half.y), angle, col);
      break;
    case MeshShape::Cup: {
      const float wall = std::min(wallThickness * scale.x * ppu, half.x);
      const float cs = std::cos(angle), sn = std::sin(angle);
      // Offsets in screen axes before the turn: walls at the sides, the floor along the bottom.
      auto at = [&](glm::vec2 off) { return c + glm::vec2(off.x * cs - off.y * sn, off.x * sn + off.y * cs); };
      struct Part {
        glm::vec2 center, half;
      };
      const Part parts[3] = {
          {at({-half.x + wall * 0.5f, 0.0f}), {wall * 0.5f, half.y}},
          {at({half.x - wall * 0.5f, 0.0f}), {wall * 0.5f, half.y}},
          {at({0.0f, half.y - wall * 0.5f}), {half.x, wall * 0.5f}},
      };
      const float border = std::clamp(wall * 0.16f, 1.0f, 4.0f);
      const float round = wall * 0.5f;
      // All rims first, then all bodies, so the joins between the parts stay seamless.
      for (const auto& p : parts)
        shapes::FillConvex(list, shapes::RoundedRect(p.center, p.half, round, angle), shapes::Shade(col, -0.3f));
      for (const auto& p : parts)
        shapes::FillConvexVertical(list, shapes::RoundedRect(p.center, p.half - glm::vec2(border), round - border, angle),
                                   shapes::Shade(col, 0.15f), shapes::Shade(col, -0.05f));
      break;
    }
  }
}
