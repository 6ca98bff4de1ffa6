#pragma once
// RectTransform: a Transform with a rectangle laid out against the parent's rectangle by anchors,
// pivot and size, as every screen of the game is laid out. The position is kept in localPosition (the
// pivot's offset from the parent's pivot), so tweens and game code that move localPosition just work;
// anchoredPosition is the same point measured from the anchors' reference point instead.
#include <array>
#include <glm/glm.hpp>

#include "engine/core/Transform.h"

/// An axis-aligned rectangle: x, y of the lower-left corner, width, height.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;
  [[nodiscard]] glm::vec2 min() const { return {x, y}; }
  [[nodiscard]] glm::vec2 max() const { return {x + width, y + height}; }
  [[nodiscard]] glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  [[nodiscard]] glm::vec2 size() const { return {width, height}; }
  [[nodiscard]] bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class RectTransform : public Transform {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};  ///< 0..1 of the parent's rect
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};      ///< 0..1 of the own rect
  glm::vec2 sizeDelta{100.0f, 100.0f};  ///< size beyond what the anchors span, canvas units

  /// The own rectangle in local space (relative to the pivot), canvas units.
  [[nodiscard]] UiRect rect() const;
  /// rect() for a parent rectangle of this size (zero when the parent is no RectTransform): for a pass
  /// over a tree that lays each rectangle out from its parent's once, top down.
  [[nodiscard]] UiRect RectIn(glm::vec2 parentSize) const;
  /// Pivot offset from the anchors' reference point in the parent's rect.
  [[nodiscard]] glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 p);
  /// Sets sizeDelta so the rect has this size along the axis (0 = x, 1 = y), whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  /// Stretches to fill the parent: anchors 0..1, no size delta, centred.
  void StretchToParent();

  /// The four corners in world space: bottom-left, top-left, top-right, bottom-right. For objects
  /// under a Canvas, world space is screen pixels (origin bottom-left).
  [[nodiscard]] std::array<glm::vec2, 4> GetWorldCorners() const;
  /// Axis-aligned bounds of the world corners (screen pixels under a Canvas).
  [[nodiscard]] UiRect WorldRect() const;
  /// WorldRect() of a rectangle `local` (rect()) under the world matrix `world` (localToWorldMatrix()).
  [[nodiscard]] static UiRect WorldBounds(const glm::mat4& world, const UiRect& local);
  /// GetWorldCorners() of a rectangle `local` under the world matrix `world`.
  [[nodiscard]] static std::array<glm::vec2, 4> WorldCorners(const glm::mat4& world, const UiRect& local);
  /// Whether a world (screen) point is inside the rectangle, rotation and scale included.
  [[nodiscard]] bool ContainsWorldPoint(glm::vec2 p) const;
  /// ContainsWorldPoint() of a rectangle `local` under the world matrix `world`.
  [[nodiscard]] static bool ContainsWorldPoint(glm::vec2 p, const glm::mat4& world, const UiRect& local);

  /// The parent as a RectTransform, or nullptr.
  [[nodiscard]] RectTransform* parentRect() const;

  // Set by Canvas on its own root rect: the size the canvas spans (screen size / scale factor).
  bool sizeDrivenByCanvas = false;
  glm::vec2 canvasSize{0.0f};
};
