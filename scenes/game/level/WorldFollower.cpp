#include "scenes/game/level/WorldFollower.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"

void WorldFollower::Follow() {
  Camera* cam = Camera::main();
  if (!cam || !target) return;
  const glm::vec3 screen = cam->WorldToScreenPoint(target->position() + offset);
  transform()->SetPosition({screen.x, screen.y, 0.0f});
}
