/*
 * Builds a view from the camera's shaken position; a size of zero or less becomes 1, so
 * pixelsPerUnit has a usable divisor.
 */
#include "engine/render/WorldView.h"

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"

WorldView WorldView::FromCamera(const Camera& camera, glm::vec2 screenSize) {
  glm::vec3 p = camera.transform()->position() + camera.shakeOffset();
  return {{p.x, p.y}, camera.orthographicSize > 0 ? camera.orthographicSize : 1.0f, screenSize};
}
