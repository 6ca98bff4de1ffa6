/*
 * Fills two holders with balls at the level's start, then sets the total and refreshes the score
 * from it.
 */
#include "game/levels/pin/BallsCreator_Ovaro.h"

#include "engine/core/GameObject.h"
#include "game/levels/pin/Ball_Ovaro.h"
#include "game/shell/GameManager.h"

void BallsCreator_Ovaro::Awake() {
  if (!Instance) Instance = this;
}

void BallsCreator_Ovaro::Start() {
  auto spawn = [this](Transform* holder, int count, bool colored, float scale) {
    for (int i = 0; i < count; ++i) {
      GameObject* go = Instantiate(ballPrefab, holder);
      auto* ball = go->GetComponent<Ball_Ovaro>();
      // Set before setBall, which chooses the material by this flag.
      ball->isColored = colored;
      ball->setBall();
      go->transform()->localPosition = glm::vec3(0.0f);
      go->transform()->localScale = glm::vec3(scale);
    }
  };
  spawn(coloredballHolder.get(), colorBallsSize, true, colorBallScale);
  spawn(noColoredballHolder.get(), noColorBallsSize, false, noColorBallsScale);
  // Counts children rather than the two sizes, so balls already placed under a holder are
  // included.
  GameManager::Instance->totalBalls = coloredballHolder->childCount() + noColoredballHolder->childCount();
  GameManager::Instance->setScore();
}
