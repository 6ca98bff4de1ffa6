#pragma once
// VerticalLayoutGroup: stacks the active children from the top down with `spacing` between them and
// `padding` inside; with fitHeight the own height follows the content (a scrolling list's content).
#include "engine/core/Behaviour.h"

class VerticalLayoutGroup : public Behaviour {
 public:
  float spacing = 0.0f;
  float paddingTop = 0.0f;
  float paddingBottom = 0.0f;
  float paddingLeft = 0.0f;
  float paddingRight = 0.0f;
  bool childForceExpandWidth = true;  ///< children take the full inner width
  bool fitHeight = false;             ///< own height = content height

  /// Places the children now.
  void SetLayout();
};
