#pragma once
// BallData: one balloon burst: where it burst and which small balls it leaves behind.
#include <glm/glm.hpp>

#include "engine/tasks/Task.h"

struct BallData {
  glm::vec3 blastBallsPos{0.0f};
  bool isColored = false;
  int blastBallsNo = 0;
  float blastBallSize = 0.2f;
  int matNo = 0;

  /// Creates the small balls one by one, at least 10 ms apart.
  Task createBalls() const;
};
