#include "scenes/game/BannerClearance.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace {

// The lowest edge, in screen pixels, of what is drawn of `t` and everything shown under it: a caption
// hanging below its button counts as much as the button. `world` is t's localToWorldMatrix() and
// `parentSize` its parent's rect size: worked out once per object on the way down, where asking each
// object for its WorldRect() would work out every parent's again, every frame.
float DrawnBottom(const Transform* t, const glm::mat4& world, glm::vec2 parentSize, float lowest) {
  if (!t->gameObject()->activeSelf()) return lowest;
  glm::vec2 size{0.0f, 0.0f};
  if (const auto* rt = dynamic_cast<const RectTransform*>(t)) {
    const UiRect local = rt->RectIn(parentSize);
    size = local.size();
    if (const auto* g = t->gameObject()->GetComponent<Graphic>(); g && g->enabled())
      lowest = std::min(lowest, RectTransform::WorldBounds(world, local).y);
  }
  for (const Transform* child : t->children()) lowest = DrawnBottom(child, world * child->localMatrix(), size, lowest);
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
  const RectTransform* parent = rt->parentRect();
  const float baseBottom =
      DrawnBottom(rt, rt->localToWorldMatrix(), parent ? parent->rect().size() : glm::vec2(0.0f), rt->WorldRect().y) -
      lift_ * scale;
  lift_ = bannerTop > 0 ? std::max(0.0f, (bannerTop - baseBottom) / scale + margin) : 0.0f;
  auto p = rt->localPosition;
  p.y = baseY_ + lift_;
  rt->localPosition = p;
}
