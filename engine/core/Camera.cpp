/*
 * Finds the camera in use, converts between screen pixels and world units, and fades a shake over
 * real time. A camera joins its engine's list when attached and leaves it when destroyed, and
 * main() searches that list. The shake offset is worked out in LateUpdate, which the engine runs
 * before drawing.
 */
#include "engine/core/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"

Camera* Camera::main() {
  auto& engine = Engine::Current();
  Camera* found = nullptr;
  int candidates = 0;
  for (Camera* c : engine.cameras())
    if (c->enabled() && c->gameObject()->activeInHierarchy() && !c->gameObject()->destroying()) {
      if (!found) found = c;
      ++candidates;
    }
  // The usual case of one camera or none ends here, without the costlier search by hierarchy
  // order.
  if (candidates <= 1) return found;
  // Several at once (a scene building its own over a kept one): the first in hierarchy order, as before.
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled()) return c;
  return nullptr;
}

void Camera::OnAttached() {
  engine_ = &Engine::Current();
  engine_->AddCamera(this);
}

Camera::~Camera() {
  // Uses the engine remembered at attachment, since engines stack and the current one may be
  // another by now.
  if (engine_) engine_->RemoveCamera(this);
}

float Camera::aspect() const { return static_cast<float>(Screen::width) / static_cast<float>(Screen::height); }

// Pixels map to -1..1 and then to half extents: with size 10 on a 1000x2000 screen, halfW is 5, so
// x = 750 lies 2.5 units right of the camera.
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  glm::vec3 p = transform()->position();
  float halfH = orthographicSize;
  float halfW = halfH * aspect();
  float x = (screen.x / Screen::width * 2.0f - 1.0f) * halfW;
  float y = (screen.y / Screen::height * 2.0f - 1.0f) * halfH;
  return {p.x + x, p.y + y, p.z + screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec3 p = transform()->position();
  float halfH = orthographicSize;
  float halfW = halfH * aspect();
  float sx = ((world.x - p.x) / halfW + 1.0f) * 0.5f * Screen::width;
  float sy = ((world.y - p.y) / halfH + 1.0f) * 0.5f * Screen::height;
  return {sx, sy, world.z - p.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  return {ScreenToWorldPoint({screen.x, screen.y, 0.0f}), {0.0f, 0.0f, 1.0f}};
}

void Camera::Shake(float seconds, float strength) {
  shakeLeft_ = shakeTotal_ = seconds;
  shakeStrength_ = strength;
}

glm::vec3 Camera::shakeOffset() const { return offset_; }

void Camera::LateUpdate() {
  if (shakeLeft_ <= 0) {
    offset_ = glm::vec3(0.0f);
    return;
  }
  shakeLeft_ -= Time::unscaledDeltaTime;
  // Not from the seeded source: a shake must not change what a seeded run does.
  float k = shakeTotal_ > 0 ? std::max(shakeLeft_, 0.0f) / shakeTotal_ : 0.0f;
  // k falls from 1 to 0: a 0.5 s shake with 0.375 s left runs at 0.75 of its strength. The unequal
  // sine and cosine rates keep the path from being a plain circle.
  float t = static_cast<float>(Time::realtimeSinceStartup) * 60.0f;
  offset_ = glm::vec3(std::sin(t * 1.7f), std::cos(t * 2.3f), 0.0f) * shakeStrength_ * k;
}
