#pragma once
// Selectable: the pointer-facing part of buttons, fields and sliders: `interactable`, the target
// graphic it tints (normal / pressed / disabled) and the press state UiSystem drives.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Graphic;

class Selectable : public Behaviour {
 public:
  glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  [[nodiscard]] bool interactable() const noexcept { return interactable_; }
  void SetInteractable(bool value);
  /// Interactable, enabled and on an active object.
  [[nodiscard]] bool IsInteractable() const;

  /// The graphic tinted by state: the one set, else the Graphic on the same object.
  [[nodiscard]] Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g);

  // Driven by UiSystem.
  void SetPressed(bool pressed);
  [[nodiscard]] bool pressed() const noexcept { return pressed_; }
  /// A press began on this and was released over it.
  virtual void OnPointerClick() {}
  /// A press began on this (the field takes focus here).
  virtual void OnPointerDown() {}

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void ApplyTint();

 private:
  Ref<Graphic> targetGraphic_;
  bool targetGraphicSet_ = false;
  bool interactable_ = true;
  bool pressed_ = false;
};
