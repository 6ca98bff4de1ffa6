/*
 * Turns each visible UI item into draw-list geometry or a text run. Draw picks the path by the
 * graphic's dynamic type. An image is shaped in its rectangle's own pixels, with matching texture
 * coordinates, and only at the end carried to the screen by a Frame, so fills and rounded corners
 * turn and scale with the item. Text is placed by the item's screenRect instead. Both paths flip
 * y, because items count up from the bottom and the draw list counts down from the top.
 */
#include "engine/render/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Shapes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The item's rectangle as drawn: a top-left corner and two edge vectors on screen (y down), so a
// point given in the rectangle's own pixels (x right, y down from its top-left) lands where the
// UI put it, turned and scaled.
struct Frame {
  glm::vec2 origin, right, down;  // top-left corner, top edge, left edge
  float w = 0, h = 0;
  [[nodiscard]] glm::vec2 At(glm::vec2 p) const {
    // A side of zero length adds nothing, which avoids a division by zero. With w = 200, p.x = 50
    // moves a quarter of the way along the top edge.
    return origin + (w > 0 ? right * (p.x / w) : glm::vec2(0)) + (h > 0 ? down * (p.y / h) : glm::vec2(0));
  }
};

Frame FrameOf(const UiDrawItem& item, float screenH) {
  auto flip = [&](glm::vec2 p) { return glm::vec2(p.x, screenH - p.y); };
  // The corners must come as bottom-left, top-left, top-right; the fourth follows from these
  // three. On a screen 800 high, a corner at y = 700 becomes 100.
  const glm::vec2 bl = flip(item.corners[0]), tl = flip(item.corners[1]), tr = flip(item.corners[2]);
  Frame f;
  f.origin = tl;
  f.right = tr - tl;
  f.down = bl - tl;
  // Lengths are measured on screen, so w and h already include the item's scale; the corner radius
  // does not and is multiplied by it in DrawImage.
  f.w = glm::length(f.right);
  f.h = glm::length(f.down);
  return f;
}

TextAlignH AlignH(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft: return TextAlignH::Left;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return TextAlignH::Right;
    default: return TextAlignH::Center;
  }
}

TextAlignV AlignV(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight: return TextAlignV::Top;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return TextAlignV::Bottom;
    default: return TextAlignV::Middle;
  }
}

}  // namespace

void UiDrawer::Draw(const std::vector<UiDrawItem>& items, glm::vec2 screenSize, DrawList& list) {
  for (const auto& item : items) {
    if (!item.graphic || item.color.a <= 0) continue;
    if (auto* image = dynamic_cast<const Image*>(item.graphic))
      DrawImage(*image, item, screenSize, list);
    else if (auto* text = dynamic_cast<const Text*>(item.graphic))
      DrawText(*text, item, screenSize, list);
  }
}

void UiDrawer::DrawImage(const Image& image, const UiDrawItem& item, glm::vec2 screenSize, DrawList& list) {
  const Frame f = FrameOf(item, screenSize.y);
  if (f.w < 1e-3f || f.h < 1e-3f) return;
  const Sprite* sprite = image.sprite.get();
  const bool textured = sprite && sprite->texture && sprite->texture->width > 0 && sprite->texture->height > 0 &&
                        sprite->rect.z > 0 && sprite->rect.w > 0;

  // The part of the rectangle the picture covers, in the rectangle's own pixels.
  ScreenRect area{0, 0, f.w, f.h};
  if (textured && image.preserveAspect) {
    // Fits the picture inside and centres it. A square sprite (aspect 1) in a 200 x 100 rectangle
    // gives the area {50, 0, 100, 100}.
    float aspect = sprite->rect.z / sprite->rect.w;
    if (f.w / f.h > aspect)
      area = {(f.w - f.h * aspect) * 0.5f, 0, f.h * aspect, f.h};
    else
      area = {0, (f.h - f.w / aspect) * 0.5f, f.w, f.w / aspect};
  }
  shapes::UvRect uv;
  if (textured) {
    const float tw = static_cast<float>(sprite->texture->width), th = static_cast<float>(sprite->texture->height);
    // The sprite's rect is x, y, width, height in texture pixels. At x = 64 and 32 wide in a
    // 256-pixel texture, u runs from 0.25 to 0.375.
    uv = {sprite->rect.x / tw, sprite->rect.y / th, (sprite->rect.x + sprite->rect.z) / tw,
          (sprite->rect.y + sprite->rect.w) / th};
  }

  shapes::TexturedPolygon poly;
  // Goes false only for a radial fill, whose outline can be concave; that keeps it away from both
  // the corner rounding and FillConvex.
  bool convex = true;
  ScreenRect shown = area;
  if (image.type == Image::Type::Filled) {
    switch (image.fillMethod) {
      case Image::FillMethod::Horizontal:
        poly = shapes::FillHorizontal(area, uv, image.fillAmount(), image.fillOrigin == 1);
        break;
      case Image::FillMethod::Vertical:
        poly = shapes::FillVertical(area, uv, image.fillAmount(), image.fillOrigin == 1);
        break;
      case Image::FillMethod::Radial360: {
        static constexpr float kOrigin[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        poly = shapes::FillRadial360(area, uv, image.fillAmount(), kOrigin[std::clamp(image.fillOrigin, 0, 3)],
                                     image.fillClockwise);
        convex = false;
        break;
      }
    }
    // An empty fill must leave here, since further down an empty polygon means "draw the whole
    // rectangle".
    if (poly.empty()) return;
    // A straight fill is a rectangle from its first corner (top-left) to its third (bottom-right).
    if (convex) shown = {poly.points[0].x, poly.points[0].y, poly.points[2].x - poly.points[0].x,
                         poly.points[2].y - poly.points[0].y};
  }

  const float radius = image.cornerRadius * item.scale;
  if (convex && radius >= 0.5f) {
    // A rounded panel (or the filled part of one): the outline in the rectangle's own pixels.
    auto outline = shapes::RoundedRect(shown.center(), {shown.w * 0.5f, shown.h * 0.5f}, radius);
    poly.points.clear();
    poly.uvs.clear();
    for (auto p : outline) {
      // Measured against the whole area, not the filled part, so a partial fill crops the picture
      // and does not squeeze it: half-way across a 100-pixel area is fx = 0.5 however much is
      // filled.
      float fx = area.w > 0 ? (p.x - area.x) / area.w : 0, fy = area.h > 0 ? (p.y - area.y) / area.h : 0;
      poly.uvs.push_back({uv.u0 + fx * (uv.u1 - uv.u0), uv.v0 + fy * (uv.v1 - uv.v0)});
      poly.points.push_back(p);
    }
  } else if (poly.empty()) {
    poly = shapes::RectPolygon(area, uv);
  }
  for (auto& p : poly.points) p = f.At(p);

  if (textured)
    shapes::FillTextured(list, sprite->texture, poly, item.color);
  else if (convex)
    shapes::FillConvex(list, poly.points, item.color);
  else
    shapes::FillTextured(list, nullptr, poly, item.color);
}

void UiDrawer::DrawText(const Text& text, const UiDrawItem& item, glm::vec2 screenSize, DrawList& list) {
  if (text.text.empty()) return;
  TextRun run;
  run.text = text.text;
  run.fontSize = text.fontSize * item.scale;
  run.bold = text.bold;
  run.color = item.color;
  // The top edge is y + height counted from below: y = 100 and height 50 on a screen 800 high put
  // the top at 650.
  run.rect = {item.screenRect.x, screenSize.y - (item.screenRect.y + item.screenRect.height), item.screenRect.width,
              item.screenRect.height};
  run.alignH = AlignH(text.alignment);
  run.alignV = AlignV(text.alignment);
  run.wrap = text.wrap;
  run.shrinkToFit = text.shrinkToFit;
  list.AddText(std::move(run));
}
