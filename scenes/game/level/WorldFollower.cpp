/*
 * Projects the target's world point through the main camera and moves the element to that pixel;
 * with no camera or target it keeps its last position.
 */
#include "scenes/game/level/WorldFollower.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

void WorldFollower::Follow() {
  Camera* cam = Camera::main();
  if (!cam || !target) return;
  glm::vec3 screen = cam->WorldToScreenPoint(target->position() + offset);
  if (edgeMargin > 0) {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const float m = edgeMargin * (canvas ? canvas->scaleFactor() : 1.0f);
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    // A window wider than the portrait column keeps the element inside the column, with the HUD.
    const float column = canvas ? std::min(w, canvas->referenceResolution.x * canvas->scaleFactor()) : w;
    // The column is centred: a 1000 px window with a 600 px column gives left = 200, and m = 50
    // keeps x within 250 to 750.
    const float left = (w - column) * 0.5f;
    // std::clamp needs low <= high, so a space too narrow for both margins centres the element.
    screen.x = column > 2 * m ? std::clamp(screen.x, left + m, left + column - m) : w * 0.5f;
    screen.y = h > 2 * m ? std::clamp(screen.y, m, h - m) : h * 0.5f;
  }
  transform()->SetPosition({screen.x, screen.y, 0.0f});
}
