#include "scenes/game/PinReach.h"

#include <algorithm>
#include <limits>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/pin/PinController_Ovaro.h"

float FingerMarginPixels(int screenWidth, int screenHeight) {
  // About a fingertip's half width on a phone held upright: a twentieth of the short side.
  return 0.05f * static_cast<float>(std::min(screenWidth, screenHeight));
}

GameObject* PinUnderFinger(const Camera& camera, glm::vec2 screenPoint) {
  const glm::vec3 onBoard = camera.ScreenToWorldPoint({screenPoint, 0.0f});
  const float unitsPerPixel = 2.0f * camera.orthographicSize / std::max(1, Screen::height);
  const float margin = FingerMarginPixels(Screen::width, Screen::height) * unitsPerPixel;
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (auto* pin : FindObjectsOfType<PinController_Ovaro>()) {
    Transform* t = pin->transform();
    const glm::vec3 local3 = t->InverseTransformPoint({onBoard.x, onBoard.y, t->position().z});
    const glm::vec2 local(local3);
    // The pin's drawing in its own frame: every part it shows (the stick, the handle) as a box.
    float distance = std::numeric_limits<float>::max();
    for (auto* r : pin->gameObject()->GetComponentsInChildren<MeshRenderer>()) {
      Transform* part = r->transform();
      const glm::vec2 half = r->size * glm::vec2(part->localScale) * 0.5f;
      const glm::vec2 centre = part == t ? glm::vec2(0.0f) : glm::vec2(part->localPosition);
      const glm::vec2 outside = glm::max(glm::abs(local - centre) - half, glm::vec2(0.0f));
      distance = std::min(distance, glm::length(outside));
    }
    if (distance <= margin && distance < bestDistance) {
      bestDistance = distance;
      best = pin->gameObject();
    }
  }
  return best;
}
