/*
 * Outline builders return points, and the convex fills give those points colours and hand them to
 * Emit, which appends a fan and a faded fringe to the draw list. Pictures take another path: the
 * rectangle, linear and radial fills cut a polygon, FromPoints adds its texture coordinates, and
 * FillTextured appends it without a fringe. Indices count from the start of the item's vertex
 * array, so the code notes the array's size as `base` before adding its own vertices.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace shapes {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFeather = 1.0f;  // pixels of fade at every edge


glm::vec4 Transparent(glm::vec4 c) {
  c.a = 0;
  return c;
}

// Fills a convex outline with a fan (around `center` when given, else the first inner point) and
// rings its edge with a fringe that fades to transparent.
void Emit(DrawList& list, const std::vector<glm::vec2>& pts, const std::vector<glm::vec4>& colors,
          const glm::vec2* center, const glm::vec4* centerColor) {
  const std::size_t n = pts.size();
  if (n < 3) return;
  // Sums twice the signed area. Its sign tells which way the outline winds, and `o` uses it to
  // make the normals point outwards for either direction.
  float area = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& a = pts[i];
    const auto& b = pts[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  // An outline collapsed to a line or a point has no inside and draws nothing.
  if (std::abs(area) < 1e-6f) return;
  const float o = area > 0 ? 1.0f : -1.0f;
  std::vector<glm::vec2> edgeNormal(n);
  for (std::size_t i = 0; i < n; ++i) {
    glm::vec2 d = pts[(i + 1) % n] - pts[i];
    float len = glm::length(d);
    // Two equal neighbouring points give a zero normal here instead of a division by zero.
    edgeNormal[i] = len > 1e-6f ? glm::vec2(d.y, -d.x) * (o / len) : glm::vec2(0.0f);
  }
  auto& item = list.Triangles();
  const auto base = static_cast<std::uint32_t>(item.vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    glm::vec2 nrm = edgeNormal[(i + n - 1) % n] + edgeNormal[i];
    float len = glm::length(nrm);
    nrm = len > 1e-6f ? nrm / len : edgeNormal[i];
    // Lengthens the offset at a corner so the fringe keeps its width along both edges. At a right
    // angle the dot product is 0.707, so the point moves 0.707 px along the diagonal, which is 0.5
    // px from either edge. The floor of 0.4 stops sharp corners from shooting out, capping the
    // offset at 1.25 px.
    float miter = std::max(glm::dot(nrm, edgeNormal[i]), 0.4f);
    glm::vec2 off = nrm * (kFeather * 0.5f / miter);
    // Vertices go in as pairs, the inner one half a pixel inside and the transparent one half a
    // pixel outside. The `inner` and `outer` lambdas rely on this order, so the centre vertex may
    // only be added after the pairs.
    item.vertices.push_back({pts[i] - off, colors[i]});
    item.vertices.push_back({pts[i] + off, Transparent(colors[i])});
  }
  const auto inner = [&](std::size_t i) { return base + static_cast<std::uint32_t>(2 * (i % n)); };
  const auto outer = [&](std::size_t i) { return inner(i) + 1; };
  if (center) {
    const auto c = static_cast<std::uint32_t>(item.vertices.size());
    item.vertices.push_back({*center, *centerColor});
    for (std::size_t i = 0; i < n; ++i) item.indices.insert(item.indices.end(), {c, inner(i), inner(i + 1)});
  } else {
    for (std::size_t i = 1; i + 1 < n; ++i) item.indices.insert(item.indices.end(), {inner(0), inner(i), inner(i + 1)});
  }
  for (std::size_t i = 0; i < n; ++i)
    item.indices.insert(item.indices.end(), {inner(i), outer(i), outer(i + 1), inner(i), outer(i + 1), inner(i + 1)});
}

// Maps a screen point to the picture by its relative place in the rectangle. A rectangle without
// width or height falls back to u0 or v0 rather than dividing by zero.
glm::vec2 UvAt(const ScreenRect& r, const UvRect& uv, glm::vec2 p) {
  float fx = r.w > 0 ? (p.x - r.x) / r.w : 0;
  float fy = r.h > 0 ? (p.y - r.y) / r.h : 0;
  return {uv.u0 + fx * (uv.u1 - uv.u0), uv.v0 + fy * (uv.v1 - uv.v0)};
}

TexturedPolygon FromPoints(const ScreenRect& r, const UvRect& uv, std::vector<glm::vec2> pts) {
  TexturedPolygon poly;
  for (auto p : pts) poly.uvs.push_back(UvAt(r, uv, p));
  poly.points = std::move(pts);
  return poly;
}

}  // namespace

// Expects `amount` within -1..1. A channel of 0.5 becomes 0.6 at 0.2, and 0.4 at -0.2.
glm::vec4 Shade(const glm::vec4& color, float amount) {
  glm::vec3 rgb(color);
  rgb = amount >= 0 ? glm::mix(rgb, glm::vec3(1.0f), amount) : rgb * (1.0f + amount);
  return {rgb, color.a};
}

// Radius 10 gives 16 segments; radii up to 5 stay at 12, and from 150 on the count stays at 128.
int SegmentsFor(float radius) { return std::clamp(static_cast<int>(radius * 0.8f) + 8, 12, 128); }

std::vector<glm::vec2> Circle(glm::vec2 center, float radius) {
  const int n = SegmentsFor(radius);
  std::vector<glm::vec2> pts;
  pts.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    pts.push_back(center + glm::vec2(std::cos(a), std::sin(a)) * radius);
  }
  return pts;
}

std::vector<glm::vec2> RoundedRect(glm::vec2 center, glm::vec2 halfSize, float radius, float angle) {
  // Callers shrink the half size by a border, which can take a tiny shape below zero. This must
  // come before the radius clamp, since std::clamp needs an upper bound no lower than its lower
  // one.
  halfSize = glm::max(halfSize, glm::vec2(0.0f));
  radius = std::clamp(radius, 0.0f, std::min(halfSize.x, halfSize.y));
  std::vector<glm::vec2> local;
  if (radius < 0.5f) {
    local = {{-halfSize.x, -halfSize.y}, {halfSize.x, -halfSize.y}, {halfSize.x, halfSize.y}, {-halfSize.x, halfSize.y}};
  } else {
    // Steps per quarter turn. Radius 20 gives 24 segments, so k = 6 and a corner has up to 7
    // points.
    const int k = std::max(3, SegmentsFor(radius) / 4);
    const glm::vec2 inner = halfSize - glm::vec2(radius);
    // Corners in order of increasing angle: +x+y, -x+y, -x-y, +x-y.
    const glm::vec2 corner[4] = {{inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    for (int c = 0; c < 4; ++c) {
      for (int i = 0; i <= k; ++i) {
        float a = kPi * 0.5f * (static_cast<float>(c) + static_cast<float>(i) / static_cast<float>(k));
        glm::vec2 p = corner[c] + glm::vec2(std::cos(a), std::sin(a)) * radius;
        // Where two corners meet on a side shorter than the rounding, drop the duplicate point.
        if (!local.empty() && glm::length(p - local.back()) < 1e-3f) continue;
        local.push_back(p);
      }
    }
    // The loop compares a point only with the one before it, so the last and first points are
    // compared here. They coincide when the right side has no straight part, as on a capsule lying
    // flat.
    if (local.size() > 1 && glm::length(local.front() - local.back()) < 1e-3f) local.pop_back();
  }
  const float c = std::cos(angle), s = std::sin(angle);
  for (auto& p : local) p = center + glm::vec2(p.x * c - p.y * s, p.x * s + p.y * c);
  return local;
}

void FillConvex(DrawList& list, const std::vector<glm::vec2>& outline, const glm::vec4& color) {
  Emit(list, outline, std::vector<glm::vec4>(outline.size(), color), nullptr, nullptr);
}

void FillConvexVertical(DrawList& list, const std::vector<glm::vec2>& outline, const glm::vec4& top,
                        const glm::vec4& bottom) {
  // Without points there is no lowest or highest one to read below.
  if (outline.empty()) return;
  auto [lo, hi] = std::minmax_element(outline.begin(), outline.end(),
                                      [](glm::vec2 a, glm::vec2 b) { return a.y < b.y; });
  // Screen y grows downwards, so the smallest y takes the `top` colour. The minimum span avoids
  // dividing by zero on a flat outline.
  float y0 = lo->y, span = std::max(hi->y - y0, 1e-3f);
  std::vector<glm::vec4> colors;
  colors.reserve(outline.size());
  for (auto p : outline) colors.push_back(glm::mix(top, bottom, (p.y - y0) / span));
  Emit(list, outline, colors, nullptr, nullptr);
}

void FillConvexRadial(DrawList& list, const std::vector<glm::vec2>& outline, glm::vec2 center,
                      const glm::vec4& centerColor, const glm::vec4& rimColor) {
  Emit(list, outline, std::vector<glm::vec4>(outline.size(), rimColor), &center, &centerColor);
}

void FillSoftDisc(DrawList& list, glm::vec2 center, float radius, const glm::vec4& color, float softness) {
  if (radius <= 0 || color.a <= 0) return;
  softness = std::clamp(softness, 0.0f, 1.0f);
  // Radius 10 with softness 0.55 leaves a solid core of 4.5 px.
  float core = radius * (1.0f - softness);
  if (core >= 1.0f) FillConvex(list, Circle(center, core), color);
  if (softness <= 0) return;
  // The soft ring: from full colour at the core to transparent at the radius.
  const int n = SegmentsFor(radius);
  auto& item = list.Triangles();
  // Taken after the core has been drawn, because FillConvex may have added vertices to the same
  // item.
  const auto base = static_cast<std::uint32_t>(item.vertices.size());
  // A core under one pixel shrinks to a single centre vertex at `base`, with rim vertices
  // following it. Otherwise vertices alternate between core and rim, and the index loop below
  // follows the same two layouts.
  if (core < 1.0f) item.vertices.push_back({center, color});
  for (int i = 0; i < n; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    glm::vec2 d(std::cos(a), std::sin(a));
    // Starts half a pixel inside the core's edge, about where the core's own fringe begins to
    // fade, so no gap opens between them.
    if (core >= 1.0f) item.vertices.push_back({center + d * (core - 0.5f), color});
    item.vertices.push_back({center + d * radius, Transparent(color)});
  }
  const auto un = static_cast<std::uint32_t>(n);
  for (std::uint32_t i = 0; i < un; ++i) {
    std::uint32_t j = (i + 1) % un;
    if (core < 1.0f) {
      item.indices.insert(item.indices.end(), {base, base + 1 + i, base + 1 + j});
    } else {
      std::uint32_t ci = base + 2 * i, cj = base + 2 * j;
      item.indices.insert(item.indices.end(), {ci, ci + 1, cj + 1, ci, cj + 1, cj});
    }
  }
}

void FillTextured(DrawList& list, const std::shared_ptr<const Texture>& texture, const TexturedPolygon& poly,
                  const glm::vec4& tint) {
  // Texture coordinates are read by point index, so both lists must have the same length.
  if (poly.empty() || poly.uvs.size() != poly.points.size()) return;
  auto& item = list.Triangles(texture);
  const auto base = static_cast<std::uint32_t>(item.vertices.size());
  for (std::size_t i = 0; i < poly.points.size(); ++i) item.vertices.push_back({poly.points[i], tint, poly.uvs[i]});
  for (std::uint32_t i = 1; i + 1 < poly.points.size(); ++i) item.indices.insert(item.indices.end(), {base, base + i, base + i + 1});
}

TexturedPolygon RectPolygon(const ScreenRect& r, const UvRect& uv) {
  return FromPoints(r, uv, {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}});
}

// Cuts the picture instead of squeezing it. With x = 10, width 200 and amount 0.25 from the right,
// the strip starts at x = 160 and, for a full UvRect, shows u from 0.75 to 1.
TexturedPolygon FillHorizontal(const ScreenRect& r, const UvRect& uv, float amount, bool fromRight) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return {};
  float w = r.w * amount;
  float x0 = fromRight ? r.x + r.w - w : r.x;
  return FromPoints(r, uv, {{x0, r.y}, {x0 + w, r.y}, {x0 + w, r.y + r.h}, {x0, r.y + r.h}});
}

TexturedPolygon FillVertical(const ScreenRect& r, const UvRect& uv, float amount, bool fromTop) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return {};
  float h = r.h * amount;
  // The bottom edge has the larger y, so growing from it means moving the top of the strip up.
  float y0 = fromTop ? r.y : r.y + r.h - h;
  return FromPoints(r, uv, {{r.x, y0}, {r.x + r.w, y0}, {r.x + r.w, y0 + h}, {r.x, y0 + h}});
}

// Builds a fan from the centre: the point where the starting ray leaves the rectangle, the corners
// swept over, then the point where the final ray leaves. On a square, a quarter turn clockwise
// from 90 degrees gives the centre, top middle, top right corner and right middle.
TexturedPolygon FillRadial360(const ScreenRect& r, const UvRect& uv, float amount, float originDegrees,
                              bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0 || r.w <= 0 || r.h <= 0) return {};
  // At a full turn the first and last rays coincide, so the plain rectangle is used.
  if (amount >= 1) return RectPolygon(r, uv);
  const glm::vec2 c = r.center();
  const float hw = r.w * 0.5f, hh = r.h * 0.5f;
  const float start = glm::radians(originDegrees);
  const float dir = clockwise ? -1.0f : 1.0f;  // angles as seen on screen: counter-clockwise is positive
  const float total = amount * 2.0f * kPi;
  // Where a ray from the centre at on-screen angle `a` leaves the rectangle.
  auto edge = [&](float a) {
    float dx = std::cos(a), dy = std::sin(a);
    // The nearer side ends the ray. A ray parallel to a pair of sides never meets them, so they
    // get a huge distance and lose the comparison.
    float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f, std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f);
    return glm::vec2(c.x + dx * t, c.y - dy * t);
  };
  std::vector<std::pair<float, glm::vec2>> corners;
  const float ca = std::atan2(hh, hw);
  for (float a : {ca, kPi - ca, kPi + ca, 2.0f * kPi - ca}) {
    // How far the sweep travels before reaching this corner. fmod keeps the sign of its input,
    // hence the added turn for negative results.
    float t = std::fmod(dir * (a - start), 2.0f * kPi);
    if (t < 0) t += 2.0f * kPi;
    // Corners lying on the first or last ray are skipped, as `edge` already supplies those points.
    if (t > 1e-5f && t < total - 1e-5f) corners.emplace_back(t, glm::vec2(c.x + hw * (std::cos(a) > 0 ? 1 : -1), c.y - hh * (std::sin(a) > 0 ? 1 : -1)));
  }
  // The fan needs its points in sweep order, while the corners were visited in a fixed
  // counter-clockwise order.
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<glm::vec2> pts{c, edge(start)};
  for (auto& [t, p] : corners) pts.push_back(p);
  pts.push_back(edge(start + dir * total));
  return FromPoints(r, uv, std::move(pts));
}

}  // namespace shapes
