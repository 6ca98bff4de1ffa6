#pragma once
// Button: invokes onClick when a press that began on it is released over it, while interactable.
// The target graphic defaults to the Graphic on the same object.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

class Button final : public Selectable {
 public:
  UiEvent<> onClick;
  void OnPointerClick() override;
};
