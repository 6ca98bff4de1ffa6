#pragma once
// DrawList: one frame's drawing as plain data, in screen pixels with the origin at the top-left and y
// pointing down. Items are drawn in order: coloured or textured triangles, and text runs that the
// backend lays out with its fonts. Consecutive triangles with the same texture and clip share an item.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;  // pixels, top-left corner and size
  [[nodiscard]] glm::vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  [[nodiscard]] bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
  bool operator==(const ScreenRect&) const = default;
};

struct DrawVertex {
  glm::vec2 position;  // pixels
  glm::vec4 color;     // 0..1, straight (not premultiplied) alpha
  glm::vec2 uv{0.0f};  // 0..1 across the texture, top-left origin
};

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

/// A label to lay out inside `rect`. `<sprite name="...">` in the text stands for an inline icon.
struct TextRun {
  std::string text;
  float fontSize = 24;  // pixels
  bool bold = false;
  glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
  ScreenRect rect;
  TextAlignH alignH = TextAlignH::Center;
  TextAlignV alignV = TextAlignV::Middle;
  bool wrap = true;
  bool shrinkToFit = false;
  bool operator==(const TextRun&) const = default;
};

struct DrawItem {
  enum class Kind { Triangles, Text };
  Kind kind = Kind::Triangles;
  std::shared_ptr<const Texture> texture;  // null: vertex colours only
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  TextRun text;
  std::optional<ScreenRect> clip;
};

/// True when `a` draws exactly what `b` did when `b`'s texture was at version `bVersion`: a renderer that
/// kept `b`'s picture may show it again for `a`.
[[nodiscard]] bool SameDrawing(const DrawItem& a, const DrawItem& b, std::uint64_t bVersion);

class DrawList {
 public:
  /// The item to append triangles to: the last one when it has the same texture and clip, else a new
  /// one. Indices are relative to the item's own vertices.
  DrawItem& Triangles(const std::shared_ptr<const Texture>& texture = nullptr);
  void AddText(TextRun run);

  /// Everything added until the matching PopClip is cut to `rect` (intersected with any outer clip).
  void PushClip(const ScreenRect& rect);
  void PopClip();

  [[nodiscard]] const std::vector<DrawItem>& items() const noexcept { return items_; }
  [[nodiscard]] bool empty() const noexcept { return items_.empty(); }
  void Clear();
  /// Appends another list's items after this one's (the other's clips are kept as they were).
  void Append(const DrawList& other);

 private:
  [[nodiscard]] std::optional<ScreenRect> currentClip() const;
  std::vector<DrawItem> items_;
  std::vector<ScreenRect> clips_;
};
