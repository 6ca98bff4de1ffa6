#pragma once
// Text: a label. The text is kept as given; the renderer draws `<sprite name="zuvo">` tags as the
// inline coin icon and wraps lines within the rect.
#include <string>

#include "engine/ui/Graphic.h"

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text final : public Graphic {
 public:
  Text() { color = {0.196f, 0.196f, 0.196f, 1.0f}; }

  std::string text;
  float fontSize = 36.0f;  ///< canvas units (pixels at the reference resolution)
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool wrap = true;  ///< wrap at the rect's width; otherwise one line per '\n'
  /// Draw the text smaller when its widest line would run past the rect (a word that cannot wrap).
  bool shrinkToFit = false;
};
