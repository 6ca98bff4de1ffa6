/*
 * Holds one value and mirrors its normalised position into the x anchors of an optional fill and
 * handle; changes to either rect or to the value end in UpdateVisuals.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/ui/RectTransform.h"

float Slider::Clamp(float v) const {
  // std::clamp needs lo <= hi, so a reversed range is put in order first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (std::abs(maxValue - minValue) < 1e-6f) return 0.0f;
  // A reversed range works too: min 10, max 0, value 2 gives -8 / -10 = 0.8.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping: at 1 in a 0..1 range, SetValue(5) stays at 1 and notifies nobody.
  if (value_ != before) LogAndGoOn("ui: onValueChanged", [&] { onValueChanged.Invoke(value_); });
}

void Slider::Refresh() { SetValue(value_); }

void Slider::SetFillRect(RectTransform* r) {
  fillRect_ = Ref<RectTransform>(r);
  UpdateVisuals();
}
RectTransform* Slider::fillRect() const { return fillRect_.get(); }

void Slider::SetHandleRect(RectTransform* r) {
  handleRect_ = Ref<RectTransform>(r);
  UpdateVisuals();
}
RectTransform* Slider::handleRect() const { return handleRect_.get(); }

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  if (auto* f = fillRect_.get()) {
    f->anchorMin.x = 0.0f;
    f->anchorMax.x = n;
  }
  if (auto* h = handleRect_.get()) {
    h->anchorMin.x = n;
    h->anchorMax.x = n;
  }
}
