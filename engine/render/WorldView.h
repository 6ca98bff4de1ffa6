#pragma once
// WorldView: how world units map to screen pixels through an orthographic camera looking along +z.
// Screen pixels here have their origin at the top-left with y down, as the draw list wants.
#include <glm/glm.hpp>

class Camera;

struct WorldView {
  glm::vec2 center{0.0f};  // world point at the middle of the screen
  float orthographicSize = 10.0f;  // half the visible height, world units
  glm::vec2 screenSize{450.0f, 800.0f};  // pixels

  /// The view of `camera` (with its current shake) on a screen of `screenSize` pixels.
  static WorldView FromCamera(const Camera& camera, glm::vec2 screenSize);

  [[nodiscard]] float pixelsPerUnit() const { return screenSize.y / (2.0f * orthographicSize); }
  [[nodiscard]] glm::vec2 ToScreen(const glm::vec3& world) const {
    float ppu = pixelsPerUnit();
    return {screenSize.x * 0.5f + (world.x - center.x) * ppu, screenSize.y * 0.5f - (world.y - center.y) * ppu};
  }
  [[nodiscard]] glm::vec3 ToWorld(glm::vec2 screen) const {
    float ppu = pixelsPerUnit();
    return {center.x + (screen.x - screenSize.x * 0.5f) / ppu, center.y - (screen.y - screenSize.y * 0.5f) / ppu, 0.0f};
  }
};
