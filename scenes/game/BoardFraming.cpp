#include "scenes/game/BoardFraming.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Text.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace {

// An empty label (the timer of a level without one) takes no room.
bool Showing(const Ref<RectTransform>& rt) {
  if (!rt || !rt->gameObject()->activeInHierarchy()) return false;
  auto* text = rt->gameObject()->GetComponent<Text>();
  return !text || !text->text.empty();
}

}  // namespace

glm::vec2 BoardFraming::Band() {
  float scale = 1.0f;
  if (canvas) {
    canvas->UpdateRect();
    scale = canvas->scaleFactor();
  }
  float top = static_cast<float>(Screen::height), bottom = 0.0f;
  for (auto& rt : above)
    if (Showing(rt)) top = std::min(top, rt->WorldRect().y);
  for (auto& rt : below)
    if (Showing(rt)) bottom = std::max(bottom, rt->WorldRect().max().y);
  // An ad banner along the bottom is never drawn over the board.
  bottom = std::max(bottom, SimulatedAdNetwork::Current().BannerTop());
  return {bottom + margin * scale, top - margin * scale};
}

void BoardFraming::Frame() {
  auto* cam = gameObject()->GetComponent<Camera>();
  if (!cam) return;
  const glm::vec2 band = Band();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  const float bandHeight = std::max(1.0f, band.y - band.x);
  const float bandWidth = std::max(1.0f, static_cast<float>(Screen::width) - 2.0f * margin * scale);
  const glm::vec2 size = glm::max(board.size(), glm::vec2(0.01f));
  const float pixelsPerUnit = std::min(bandHeight / size.y, bandWidth / size.x);
  cam->orthographicSize = static_cast<float>(Screen::height) / (2.0f * pixelsPerUnit);
  // The screen's middle row is the camera's; the band's middle must show the board's middle.
  const float bandMiddle = (band.x + band.y) * 0.5f;
  const glm::vec2 c = board.center();
  cam->transform()->localPosition = {c.x, c.y - (bandMiddle - Screen::height * 0.5f) / pixelsPerUnit, -10.0f};
}
