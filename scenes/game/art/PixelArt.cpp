/*
 * Draws small pictures in code, from shapes to sprites. A Shape is a function that gives a point's
 * distance in pixels to an edge, negative inside, so shapes combine by simple minimum and maximum.
 * Bitmap turns that distance into soft-edged coverage and blends colours in floats, stored
 * multiplied by their alpha; At divides the alpha out again, and ToRgba uses it to export bytes. A
 * Coverage keeps a rasterized shape for repeated stamping or for cutting a piece from a bitmap.
 */
#include "scenes/game/art/PixelArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace art {

Shape Circle(glm::vec2 c, float r) {
  return [=](glm::vec2 p) { return glm::length(p - c) - r; };
}

// The zero line is exact, but distances elsewhere are approximate: with radii 20 and 10, a point
// 10 beyond the long end gives (1.5 - 1) * 10 = 5. Edges there come out softer. Both radii must be
// above zero.
Shape Ellipse(glm::vec2 c, glm::vec2 radii) {
  return [=](glm::vec2 p) {
    const glm::vec2 q = (p - c) / radii;
    const float k = glm::length(q);
    return (k - 1.0f) * std::min(radii.x, radii.y);
  };
}

// The half size includes the rounding. For half {10, 6} and r = 2, the point (13, 0) gives q = (5,
// -4), so 5 + 0 - 2 = 3 pixels outside.
Shape Box(glm::vec2 c, glm::vec2 half, float r) {
  return [=](glm::vec2 p) {
    const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
  };
}

Shape Line(glm::vec2 a, glm::vec2 b, float width) {
  return [=](glm::vec2 p) {
    const glm::vec2 pa = p - a, ba = b - a;
    // h is the nearest place along the segment, held to its ends, which makes them round. The 1e-6
    // keeps equal ends from dividing by zero: the line becomes a dot.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - width * 0.5f;
  };
}

// Takes the smallest squared distance to the three edges and finds the sign by counting crossings,
// so the corners may run either way round. They must differ, since an edge of no length divides by
// zero.
Shape Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return [=](glm::vec2 p) {
    const std::array<glm::vec2, 3> v{a, b, c};
    float d = 1e9f;
    float s = 1.0f;
    for (int i = 0, j = 2; i < 3; j = i++) {
      const glm::vec2 e = v[j] - v[i], w = p - v[i];
      const glm::vec2 proj = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(proj, proj));
      // One comparison includes equality and the other does not, so a corner level with the point
      // is not counted twice.
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::min(a(p), b(p)); };
}

// Negating the hole's distance turns it inside out; the result is inside `from` and outside
// `hole`, so the order of arguments matters.
Shape Cut(Shape from, Shape hole) {
  return [a = std::move(from), b = std::move(hole)](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

Shape Intersect(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::max(a(p), b(p)); };
}

// The band straddles the edge: a width of 4 reaches 2 pixels to either side.
Shape Outline(Shape s, float width) {
  return [s = std::move(s), width](glm::vec2 p) { return std::abs(s(p)) - width * 0.5f; };
}

Bitmap::Bitmap(int width, int height) : w_(width), h_(height), px_(static_cast<std::size_t>(width * height * 4), 0.0f) {}

// Expects x and y inside the bitmap; callers clip first. Half-transparent red on an empty pixel
// stores red 0.5 and alpha 0.5, and a second coat brings both to 0.75.
void Bitmap::Blend(int x, int y, glm::vec4 c, float coverage) {
  const float a = c.a * coverage;
  if (a <= 0.0f) return;
  float* d = &px_[static_cast<std::size_t>((y * w_ + x) * 4)];
  for (int k = 0; k < 3; ++k) d[k] = c[k] * a + d[k] * (1.0f - a);
  d[3] = a + d[3] * (1.0f - a);
}

// The box must enclose the shape, as pixels more than a small margin outside it are never tested.
void Bitmap::Fill(const Shape& shape, glm::vec2 min, glm::vec2 max, glm::vec4 color) {
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1), x1 = std::min(w_ - 1, static_cast<int>(std::ceil(max.x)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1), y1 = std::min(h_ - 1, static_cast<int>(std::ceil(max.y)) + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      // Distance is taken at the pixel's centre: an edge through it gives half coverage, and half
      // a pixel further in gives full.
      Blend(x, y, color, std::clamp(0.5f - d, 0.0f, 1.0f));
    }
}

// Unlike in Fill, the max side is exclusive, with no soft edge.
void Bitmap::Gradient(glm::vec2 min, glm::vec2 max, glm::vec4 top, glm::vec4 bottom) {
  const int x0 = std::max(0, static_cast<int>(min.x)), x1 = std::min(w_, static_cast<int>(max.x));
  const int y0 = std::max(0, static_cast<int>(min.y)), y1 = std::min(h_, static_cast<int>(max.y));
  for (int y = y0; y < y1; ++y) {
    // Dividing by one less than the row count puts `bottom` exactly on the last row: five rows mix
    // at 0, 0.25, 0.5, 0.75 and 1. A single row takes `top`.
    const glm::vec4 c = glm::mix(top, bottom, static_cast<float>(y - y0) / std::max(1, y1 - y0 - 1));
    for (int x = x0; x < x1; ++x) Blend(x, y, c, 1.0f);
  }
}

void Bitmap::Draw(const Bitmap& over, float alpha) {
  for (int y = 0; y < std::min(h_, over.h_); ++y)
    for (int x = 0; x < std::min(w_, over.w_); ++x) {
      // At gives the colour without its alpha because Blend multiplies it in again.
      const glm::vec4 c = over.At(x, y);
      Blend(x, y, {c.r, c.g, c.b, c.a * alpha}, 1.0f);
    }
}

void Bitmap::Digit(int digit, glm::vec2 c, float size, glm::vec4 color) {
  // A 3 x 5 block face; each lit cell is a rounded square, so the digit reads at any size.
  static constexpr std::array<const char*, 10> kGlyphs = {
      "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
      "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"};
  const char* g = kGlyphs.at(static_cast<std::size_t>(std::clamp(digit, 0, 9)));
  // `size` is the digit's height: 50 gives cells of 10 and a digit 30 wide.
  const float cell = size / 5.0f;
  const glm::vec2 origin = c - glm::vec2(cell * 1.5f, cell * 2.5f);
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col) {
      if (g[row * 3 + col] != '1') continue;
      const glm::vec2 at = origin + glm::vec2((col + 0.5f) * cell, (row + 0.5f) * cell);
      // A half size of 0.56 instead of 0.5 makes neighbouring cells overlap, so strokes have no
      // seams.
      Fill(Box(at, glm::vec2(cell * 0.56f), cell * 0.2f), at - cell, at + cell, color);
    }
}

// Does not check bounds. Empty pixels return zero rather than dividing by their alpha.
glm::vec4 Bitmap::At(int x, int y) const {
  const float* s = &px_[static_cast<std::size_t>((y * w_ + x) * 4)];
  const float a = s[3];
  return a > 0.0f ? glm::vec4(s[0] / a, s[1] / a, s[2] / a, a) : glm::vec4(0.0f);
}

std::vector<std::uint8_t> Bitmap::ToRgba() const {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w_ * h_ * 4));
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const glm::vec4 c = At(x, y);
      // Adding 0.5 rounds to the nearest byte instead of cutting off.
      for (int k = 0; k < 4; ++k)
        rgba[static_cast<std::size_t>((y * w_ + x) * 4 + k)] = static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  return rgba;
}

std::shared_ptr<Texture> Bitmap::ToTexture() const { return Texture::Create(w_, h_, ToRgba()); }

std::shared_ptr<Sprite> Bitmap::ToSprite(const std::string& name) const { return Sprite::Create(name, ToTexture()); }

// The shape is placed relative to the mask's own top left corner; where it lands is chosen when it
// is stamped.
Coverage Rasterize(const Shape& shape, int width, int height) {
  Coverage c{width, height, std::vector<float>(static_cast<std::size_t>(width * height))};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      c.cover[static_cast<std::size_t>(y * width + x)] =
          std::clamp(0.5f - shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), 0.0f, 1.0f);
  return c;
}

// `at` may be negative or the mask may overhang: outside pixels are skipped one by one.
void Bitmap::Fill(const Coverage& c, glm::ivec2 at, glm::vec4 color) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const int tx = at.x + x, ty = at.y + y;
      if (tx >= 0 && ty >= 0 && tx < w_ && ty < h_) Blend(tx, ty, color, c.At(x, y));
    }
}

// The result has the mask's size, and parts beyond this bitmap stay transparent.
Bitmap Bitmap::Cutout(glm::ivec2 origin, const Coverage& mask) const {
  Bitmap out(mask.width, mask.height);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      const int sx = origin.x + x, sy = origin.y + y;
      if (sx < 0 || sy < 0 || sx >= w_ || sy >= h_) continue;
      const float cover = mask.At(x, y);
      const float* s = &px_[static_cast<std::size_t>((sy * w_ + sx) * 4)];
      float* d = &out.px_[static_cast<std::size_t>((y * mask.width + x) * 4)];
      // Scaling colour and alpha alike keeps the hue: dividing by the new alpha gives the old
      // colour.
      for (int k = 0; k < 4; ++k) d[k] = s[k] * cover;
    }
  return out;
}

}  // namespace art
