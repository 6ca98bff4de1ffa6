/*
 * Forwards a click to onClick, dropping it while IsInteractable() is false.
 */
#include "engine/ui/Button.h"

void Button::OnPointerClick() {
  if (IsInteractable()) onClick.Invoke();
}
