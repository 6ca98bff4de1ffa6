#pragma once
// Camera: orthographic, looking along +z from its object's position. `orthographicSize` is half the
// visible height in world units; the width follows the screen's aspect.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

class Engine;

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  [[nodiscard]] glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
 public:
  float orthographicSize = 10.0f;
  glm::vec4 backgroundColor{0.55f, 0.78f, 0.92f, 1.0f};

  /// The first enabled camera on an active object, or nullptr.
  static Camera* main();

  /// Screen pixels (origin bottom-left, y up) to world, at the camera's z
  /// plus `screen.z`.
  [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  /// World to screen pixels (origin bottom-left); z is the distance in front of the camera.
  [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& screen) const;
  [[nodiscard]] float aspect() const;
  /// Shakes the view for `seconds` of real time with amplitude `strength` world units.
  void Shake(float seconds, float strength);
  /// The offset the current shake adds (drawing reads it).
  [[nodiscard]] glm::vec3 shakeOffset() const;

  void LateUpdate() override;
  void OnAttached() override;
  ~Camera() override;

 private:
  Engine* engine_ = nullptr;  // the engine whose camera list holds this one
  float shakeLeft_ = 0;
  float shakeTotal_ = 0;
  float shakeStrength_ = 0;
  glm::vec3 offset_{0.0f};
};
