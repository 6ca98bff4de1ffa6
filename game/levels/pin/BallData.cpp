/*
 * Spawns the balls of a burst one at a time, waiting before each, and gives them the burst's size,
 * place and material.
 */
#include "game/levels/pin/BallData.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/pin/Ball_Ovaro.h"
#include "game/levels/pin/BallsCreator_Ovaro.h"
#include "game/levels/pin/BalloonBallManager_Ovaro.h"

Task BallData::createBalls() const {
  // A copy: the record list may grow (and move) while this burst is still making its balls.
  const BallData burst = *this;
  for (int i = 0; i < burst.blastBallsNo; ++i) {
    co_await Delay(10);
    // Looked up again after every wait rather than held across it.
    auto& spawner = *BalloonBallManager_Ovaro::Instance;
    GameObject* go = Instantiate(spawner.blastBallPrefab, BallsCreator_Ovaro::Instance->coloredballHolder.get());
    // Ball_Ovaro::Awake writes scale and material too, so the burst's values have to come after it
    // to hold. Setting isColored below does not repaint the ball.
    go->transform()->localScale = glm::vec3(burst.blastBallSize);
    go->transform()->SetPosition(burst.blastBallsPos);
    if (auto* r = go->GetComponent<MeshRenderer>())
      r->material = burst.isColored ? spawner.colors.at(burst.matNo) : spawner.noColorMat;
    go->GetComponent<Ball_Ovaro>()->isColored = burst.isColored;
  }
}
