#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <easing.h>  // tweeny's Penner curves

namespace tween {
namespace {

using E = tweeny::easing;

// Back with a settable overshoot (tweeny's is fixed at the classic value).
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }
float OutBack(float t, float s) {
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}
float InOutBack(float t, float s) {
  s *= 1.525f;
  t *= 2;
  if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

// One pass of a flash, 0 -> 1, shaped like the family member.
float FlashPass(Ease ease, float u) {
  switch (ease) {
    case Ease::InFlash: return u * u;
    case Ease::OutFlash: return -u * (u - 2);
    case Ease::InOutFlash: return E::quadraticInOut.run(u, 0.0f, 1.0f);
    default: return u;
  }
}

// The duration is cut into `count` passes, odd ones going out to the end value and even ones coming
// back, each pass played with the family's shape. A non-zero period weights the passes so they die
// down (period > 0) towards where the last pass ends, or build up (period < 0) towards it.
float FlashEase(Ease ease, float t, float overshoot, float period) {
  const int count = std::max(1, static_cast<int>(overshoot));
  if (t <= 0) return 0;
  const float scaled = t * static_cast<float>(count);
  const int pass = std::clamp(static_cast<int>(std::ceil(scaled)), 1, count);
  const float local = scaled - static_cast<float>(pass - 1);
  const bool outward = pass % 2 == 1;
  float value = FlashPass(ease, outward ? local : 1 - local);
  if (period == 0) return value;

  // The pass number that sets the weight: a pass heading away from where the tween ends counts as the next.
  const bool endsOut = count % 2 == 1;
  const int weightPass = outward != endsOut ? pass + 1 : pass;
  const float n = static_cast<float>(count);
  float weighted;
  float baseline = 0;
  if (period > 0) {
    weighted = value * (n - static_cast<float>(weightPass)) / n;
    if (endsOut) baseline = static_cast<float>(weightPass) / n;
  } else {
    weighted = value * static_cast<float>(weightPass) / n;
  }
  value += (weighted - value) * std::abs(period) + baseline;
  return std::min(value, 1.0f);
}

constexpr std::array<std::pair<Ease, const char*>, 35> kNames{{
    {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},       {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},         {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},   {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"}, {Ease::InBack, "InBack"},     {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},     {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"}, {Ease::Flash, "Flash"},         {Ease::InFlash, "InFlash"},
    {Ease::OutFlash, "OutFlash"},     {Ease::InOutFlash, "InOutFlash"},
}};

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::OutSine: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuad: return E::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::InCubic: return E::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic: return E::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic: return E::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuart: return E::quarticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuart: return E::quarticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuart: return E::quarticInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuint: return E::quinticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuint: return E::quinticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuint: return E::quinticInOut.run(t, 0.0f, 1.0f);
    // The exponential curves never quite reach their ends; pin them so a tween starts and lands exactly.
    case Ease::InExpo: return t == 0 ? 0.0f : E::exponentialIn.run(t, 0.0f, 1.0f);
    case Ease::OutExpo: return t == 1 ? 1.0f : E::exponentialOut.run(t, 0.0f, 1.0f);
    case Ease::InOutExpo: return t == 0 || t == 1 ? t : E::exponentialInOut.run(t, 0.0f, 1.0f);
    case Ease::InCirc: return E::circularIn.run(t, 0.0f, 1.0f);
    case Ease::OutCirc: return E::circularOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCirc: return E::circularInOut.run(t, 0.0f, 1.0f);
    case Ease::InElastic: return E::elasticIn.run(t, 0.0f, 1.0f);
    case Ease::OutElastic: return E::elasticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutElastic: return E::elasticInOut.run(t, 0.0f, 1.0f);
    case Ease::InBack: return InBack(t, overshoot);
    case Ease::OutBack: return OutBack(t, overshoot);
    case Ease::InOutBack: return InOutBack(t, overshoot);
    case Ease::InBounce: return E::bounceIn.run(t, 0.0f, 1.0f);
    case Ease::OutBounce: return E::bounceOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBounce: return E::bounceInOut.run(t, 0.0f, 1.0f);
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash: return FlashEase(ease, t, overshoot, period);
  }
  return t;
}

const char* ToString(Ease ease) {
  for (const auto& [e, name] : kNames)
    if (e == ease) return name;
  return "?";
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (const auto& [e, n] : kNames)
    if (name == n) return e;
  return std::nullopt;
}

}  // namespace tween
