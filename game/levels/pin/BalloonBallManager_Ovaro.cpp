/*
 * Starts the ball-making task of one stored burst, and ignores a position outside the list.
 */
#include "game/levels/pin/BalloonBallManager_Ovaro.h"

void BalloonBallManager_Ovaro::Awake() {
  if (!Instance) Instance = this;
  balls.clear();
}

void BalloonBallManager_Ovaro::createBallonBalls(int ballId) {
  if (ballId < 0 || ballId >= static_cast<int>(balls.size())) return;
  RunDetached(balls[ballId].createBalls());
}
