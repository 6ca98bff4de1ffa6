/*
 * Keeps the tint of one graphic in step with the interactable flag and press state; the setters
 * store their state first, then recolour through ApplyTint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

Graphic* Selectable::targetGraphic() const {
  if (targetGraphicSet_) return targetGraphic_.get();
  return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* g) {
  // The graphic being let go returns to white, so it keeps no pressed or disabled colour.
  if (auto* old = targetGraphic(); old && old != g) old->tint = glm::vec4(1.0f);
  targetGraphic_ = Ref<Graphic>(g);
  targetGraphicSet_ = true;
  ApplyTint();
}

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  if (!value) pressed_ = false;
  ApplyTint();
}

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

void Selectable::SetPressed(bool pressed) {
  pressed_ = pressed;
  ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  // Written directly because ApplyTint would choose disabledColor while interactable_ is false.
  if (auto* g = targetGraphic()) g->tint = normalColor;
}

void Selectable::ApplyTint() {
  auto* g = targetGraphic();
  if (!g) return;
  // Disabled outranks pressed.
  g->tint = !interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor;
}
