#pragma once
// scenes/game/art: the pictures painted at start-up (puzzle pictures, race medals and trophies).
// Uses engine/core, engine/ui (textures) and game/levels/collection (the pictures' data).
//
// PixelArt: the small painter our pictures are drawn with at start-up (race medals and trophies, the
// puzzle pictures). Shapes are signed distances in pixels, so every edge comes out smooth; each fill
// only visits the shape's bounding box.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct Sprite;
struct Texture;

namespace art {

/// A signed distance in pixels: negative inside, positive outside.
using Shape = std::function<float(glm::vec2)>;

Shape Circle(glm::vec2 c, float r);
/// An ellipse (approximate distance; fine for fills).
Shape Ellipse(glm::vec2 c, glm::vec2 radii);
/// A box from its centre and half size, with rounded corners of radius `r`.
Shape Box(glm::vec2 c, glm::vec2 half, float r = 0.0f);
/// A thick line with round ends.
Shape Line(glm::vec2 a, glm::vec2 b, float width);
/// A triangle.
Shape Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c);
Shape Union(Shape a, Shape b);
Shape Cut(Shape from, Shape hole);
Shape Intersect(Shape a, Shape b);
/// The outline of a shape, `width` wide.
Shape Outline(Shape s, float width);

/// How much of each pixel of a w x h area a shape covers, 0 to 1, rows from the top.
struct Coverage {
  int width = 0, height = 0;
  std::vector<float> cover;
  [[nodiscard]] float At(int x, int y) const { return cover[static_cast<std::size_t>(y * width + x)]; }
};
Coverage Rasterize(const Shape& shape, int width, int height);

class Bitmap {
 public:
  Bitmap(int width, int height);
  [[nodiscard]] int width() const { return w_; }
  [[nodiscard]] int height() const { return h_; }

  /// Paints `color` (straight alpha) where the shape is, within the box [min, max] in pixels (y down).
  void Fill(const Shape& shape, glm::vec2 min, glm::vec2 max, glm::vec4 color);
  /// A vertical gradient over a rectangle.
  void Gradient(glm::vec2 min, glm::vec2 max, glm::vec4 top, glm::vec4 bottom);
  /// Paints another bitmap of the same size over this one, its alpha scaled by `alpha`.
  void Draw(const Bitmap& over, float alpha);
  /// A digit 0-9 in a rounded block face, `size` pixels tall, centred on `c`.
  void Digit(int digit, glm::vec2 c, float size, glm::vec4 color);

  [[nodiscard]] glm::vec4 At(int x, int y) const;
  /// RGBA8 bytes, straight alpha, rows from the top: what ToTexture holds.
  [[nodiscard]] std::vector<std::uint8_t> ToRgba() const;
  [[nodiscard]] std::shared_ptr<Texture> ToTexture() const;
  [[nodiscard]] std::shared_ptr<Sprite> ToSprite(const std::string& name) const;
  /// Paints `color` where the coverage (placed with its top-left corner at `at`) covers.
  void Fill(const Coverage& c, glm::ivec2 at, glm::vec4 color);
  /// A copy of the coverage's size from `origin`, every pixel's alpha multiplied by the coverage.
  [[nodiscard]] Bitmap Cutout(glm::ivec2 origin, const Coverage& mask) const;

 private:
  void Blend(int x, int y, glm::vec4 c, float coverage);
  int w_, h_;
  std::vector<float> px_;  ///< premultiplied RGBA
};

}  // namespace art
