#pragma once
// UiSystem: the engine module behind the UI: what to draw and in which order, what the pointer hits,
// button presses and clicks, the focused input field, and the finders the automation scripts use.
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class Graphic;
class Selectable;
class Button;
class InputField;
class Canvas;

/// One graphic to draw, in draw order (later items on top).
struct UiDrawItem {
  Graphic* graphic = nullptr;             ///< an Image or a Text (dynamic_cast to tell)
  std::array<glm::vec2, 4> corners{};     ///< screen pixels, origin bottom-left: bl, tl, tr, br
  UiRect screenRect;                      ///< axis-aligned bounds of the corners
  glm::vec4 color{1.0f};                  ///< color x tint, alpha x CanvasGroup alphas
  float scale = 1.0f;                     ///< screen pixels per canvas unit here (font sizes, radii)
  glm::mat4 localToWorld{1.0f};           ///< its rect transform's localToWorldMatrix()
  UiRect localRect;                       ///< and its rect()
};

class UiSystem : public EngineSystem {
 public:
  [[nodiscard]] int Order() const override { return 100; }

  /// Every visible graphic of every canvas: canvases by sortingOrder, then hierarchy depth-first
  /// (later siblings on top). Lays the canvases out first.
  std::vector<UiDrawItem> CollectDrawList();
  /// The topmost raycastTarget graphic under a screen point (origin bottom-left), or nullptr.
  Graphic* Raycast(glm::vec2 screenPoint);
  /// The Selectable that a press at this point goes to: the nearest one at or above the hit graphic,
  /// when it is interactable; nullptr otherwise.
  Selectable* SelectableAt(glm::vec2 screenPoint);

  // Pointer, driven by the input module's router.
  /// Returns true when a UI element took the press.
  bool PointerDown(glm::vec2 screenPoint);
  /// Releases the press taken by PointerDown; clicks when released over the same element.
  void PointerUp(glm::vec2 screenPoint);
  [[nodiscard]] Selectable* pressed() const;

  // Editing, driven by the input module (or tests).
  [[nodiscard]] InputField* focusedField() const;
  void Focus(InputField* field);
  void TypeText(const std::string& utf8);
  void Backspace();
  /// Return: ends the edit with Done.
  void SubmitEdit();
  /// Escape: ends the edit with Canceled.
  void CancelEdit();

  // Finders for automation and tests (active objects only).
  Button* FindButtonByName(const std::string& name);
  /// A button with a Text at or below it whose text is exactly `label`.
  Button* FindButtonByLabel(const std::string& label);
  /// Every button named `name`, or else every button with a label that reads exactly `name`.
  std::vector<Button*> FindButtons(const std::string& name);
  /// Invokes onClick under the engine's error rule when the button is interactable; returns whether
  /// it did.
  static bool Click(Button* button);
  /// Where a finger presses `target`: the centre of its part on the screen (origin bottom-left), when a
  /// press there goes to it. Otherwise returns why not: not interactable, off the screen, or what is on top.
  std::string PointerTarget(Selectable* target, glm::vec2& point);

  /// Updates canvas rects and runs layout groups.
  void UpdateLayout();

  void OnSceneUnloading() override;
  /// Engine-internal: InputField tells the system when it takes or loses focus.
  void SetFocusedField(InputField* field);

 private:
  std::vector<Canvas*> SortedCanvases();
  Ref<Selectable> pressed_;
  Ref<InputField> focused_;
};
