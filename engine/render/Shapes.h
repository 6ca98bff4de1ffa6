#pragma once
// Shapes: turns discs, rounded rectangles and filled pictures into draw-list triangles. Edges get a
// one-pixel fringe that fades to transparent, which reads as anti-aliasing on any backend.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"

namespace shapes {

/// Outline points of a circle, enough segments to look round at `radius` pixels.
std::vector<glm::vec2> Circle(glm::vec2 center, float radius);
/// Outline of a rectangle with rounded corners, turned by `angle` radians about its centre (positive
/// turns from +x towards +y of the coordinates given).
std::vector<glm::vec2> RoundedRect(glm::vec2 center, glm::vec2 halfSize, float radius, float angle = 0);
[[nodiscard]] int SegmentsFor(float radius);
/// Lighter towards white for `amount` > 0, darker towards black for `amount` < 0; alpha is kept.
[[nodiscard]] glm::vec4 Shade(const glm::vec4& color, float amount);

/// A convex outline in one colour.
void FillConvex(DrawList& list, const std::vector<glm::vec2>& outline, const glm::vec4& color);
/// A convex outline shaded from `top` to `bottom` along screen y.
void FillConvexVertical(DrawList& list, const std::vector<glm::vec2>& outline, const glm::vec4& top,
                        const glm::vec4& bottom);
/// A convex outline shaded from `centerColor` at `center` (inside it) to `rimColor` at the edge.
void FillConvexRadial(DrawList& list, const std::vector<glm::vec2>& outline, glm::vec2 center,
                      const glm::vec4& centerColor, const glm::vec4& rimColor);
/// A disc whose outer `softness` (0..1 of the radius) fades out: particles, glows.
void FillSoftDisc(DrawList& list, glm::vec2 center, float radius, const glm::vec4& color, float softness);

/// A polygon given as a fan around its first point, with texture coordinates per point.
struct TexturedPolygon {
  std::vector<glm::vec2> points;
  std::vector<glm::vec2> uvs;
  [[nodiscard]] bool empty() const { return points.size() < 3; }
};

/// Draws a fan polygon with a texture (tinted) or, when `texture` is null, in the tint colour alone.
void FillTextured(DrawList& list, const std::shared_ptr<const Texture>& texture, const TexturedPolygon& poly,
                  const glm::vec4& tint);

/// The texture-space rectangle a picture covers (0..1, top-left origin).
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

/// The whole rectangle as a fan polygon.
TexturedPolygon RectPolygon(const ScreenRect& rect, const UvRect& uv = {});
/// Image fill: the part of `rect` a horizontal fill of `amount` (0..1) shows, growing from the left edge
/// (or from the right when `fromRight`).
TexturedPolygon FillHorizontal(const ScreenRect& rect, const UvRect& uv, float amount, bool fromRight);
/// Same, growing from the bottom edge (or from the top when `fromTop`).
TexturedPolygon FillVertical(const ScreenRect& rect, const UvRect& uv, float amount, bool fromTop);
/// Radial fill around the rect's centre: a wedge of `amount` (0..1) of a full turn starting at
/// `originDegrees` (0 = right, 90 = up, 180 = left, 270 = down, as seen on screen), sweeping clockwise
/// or counter-clockwise as seen on screen, cut to the rectangle.
TexturedPolygon FillRadial360(const ScreenRect& rect, const UvRect& uv, float amount, float originDegrees,
                              bool clockwise);

}  // namespace shapes
