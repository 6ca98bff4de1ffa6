#pragma once
// TextLayout: breaks a label into lines that fit a width, with `<sprite name="...">` tags turned into
// inline icons one em wide. Measuring is passed in, so the layout does not depend on a font library.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TextPiece {
  std::string text;      // empty for an icon
  std::string iconName;  // the sprite tag's name, for an icon
  float x = 0;           // pixels from the line's left edge
  float width = 0;
  [[nodiscard]] bool isIcon() const { return !iconName.empty(); }
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;
};

class TextLayout {
 public:
  /// Width in pixels of `text` in the font being laid out.
  using Measure = std::function<float(std::string_view text)>;

  /// Lines of `text` no wider than `maxWidth` when `wrap` (a single word wider than that stands alone
  /// on its line); "\n" always breaks. `iconWidth` is the width of an inline icon.
  static std::vector<TextLine> Lay(std::string_view text, float maxWidth, bool wrap, const Measure& measure,
                                   float iconWidth);
};
