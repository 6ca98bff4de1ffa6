#pragma once
// Slider: a value between minValue and maxValue shown by a fill rect (its anchorMax.x follows the
// normalised value) and an optional handle (both anchors' x follow it).
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

class RectTransform;

class Slider : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  [[nodiscard]] float value() const noexcept { return value_; }
  /// Clamped to the range (rounded with wholeNumbers); onValueChanged when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  [[nodiscard]] float normalizedValue() const;

  void SetFillRect(RectTransform* r);
  [[nodiscard]] RectTransform* fillRect() const;
  void SetHandleRect(RectTransform* r);
  [[nodiscard]] RectTransform* handleRect() const;
  /// Re-reads minValue/maxValue and places fill and handle (call after changing the range).
  void Refresh();

 private:
  [[nodiscard]] float Clamp(float v) const;
  void UpdateVisuals();
  float value_ = 0.0f;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
};
