#pragma once
// UiDrawer: turns the UI's draw items (images and labels, in screen pixels with the origin at the
// bottom-left) into draw-list triangles and text runs: rounded panels, sprites, fill amounts.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/ui/UiSystem.h"

class Image;
class Text;

class UiDrawer {
 public:
  /// Appends `items` in order; `screenSize` is the drawing surface in pixels.
  static void Draw(const std::vector<UiDrawItem>& items, glm::vec2 screenSize, DrawList& list);
  static void DrawImage(const Image& image, const UiDrawItem& item, glm::vec2 screenSize, DrawList& list);
  static void DrawText(const Text& text, const UiDrawItem& item, glm::vec2 screenSize, DrawList& list);
};
