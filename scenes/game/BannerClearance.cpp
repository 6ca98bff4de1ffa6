#include "scenes/game/BannerClearance.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/SimulatedAdNetwork.h"

void BannerClearance::Start() { baseY_ = transform()->localPosition.y; }

void BannerClearance::Update() {
  auto* rt = static_cast<RectTransform*>(transform());
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  if (canvas) canvas->UpdateRect();
  const float bannerTop = SimulatedAdNetwork::Current().BannerTop();
  // Where the row's bottom edge would be in its own place, in screen pixels.
  const float baseBottom = rt->WorldRect().y - lift_ * scale;
  lift_ = bannerTop > 0 ? std::max(0.0f, (bannerTop - baseBottom) / scale + margin) : 0.0f;
  auto p = rt->localPosition;
  p.y = baseY_ + lift_;
  rt->localPosition = p;
}
