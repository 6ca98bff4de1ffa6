#include "scenes/game/BannerClearance.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace {

// The lowest edge, in screen pixels, of what is drawn of `t` and everything shown under it: a caption
// hanging below its button counts as much as the button.
float DrawnBottom(const Transform* t, float lowest) {
  if (!t->gameObject()->activeSelf()) return lowest;
  if (const auto* g = t->gameObject()->GetComponent<Graphic>(); g && g->enabled())
    if (const auto* rt = dynamic_cast<const RectTransform*>(t)) lowest = std::min(lowest, rt->WorldRect().y);
  for (const Transform* child : t->children()) lowest = DrawnBottom(child, lowest);
  return lowest;
}

}  // namespace

void BannerClearance::Start() { baseY_ = transform()->localPosition.y; }

void BannerClearance::Update() {
  auto* rt = static_cast<RectTransform*>(transform());
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  if (canvas) canvas->UpdateRect();
  const float bannerTop = SimulatedAdNetwork::Current().BannerTop();
  // Where the lowest drawn part would be in the element's own place, in screen pixels.
  const float baseBottom = DrawnBottom(rt, rt->WorldRect().y) - lift_ * scale;
  lift_ = bannerTop > 0 ? std::max(0.0f, (bannerTop - baseBottom) / scale + margin) : 0.0f;
  auto p = rt->localPosition;
  p.y = baseY_ + lift_;
  rt->localPosition = p;
}
