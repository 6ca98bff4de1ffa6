/*
 * Spreads colour by contact and turns a balloon that hits a spike into a stored burst. Small balls
 * are coloured through OnCollisionStay, which OnCollisionEnter also calls before it handles spikes
 * and other balloons. A burst is passed on as data, and BalloonBallManager_Ovaro makes the small
 * balls from its place in the list.
 */
#include "game/levels/pin/BallonBall_Ovaro.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/pin/Ball_Ovaro.h"
#include "game/levels/pin/BalloonBallManager_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/levels/pin/Tag.h"
#include "game/shell/GameManager.h"

void BallonBall_Ovaro::Awake() {
  ballRb = GetComponent<Rigidbody>();
  // Drawn for a grey balloon too, so that setColor has a number ready when a coloured one touches
  // it.
  matNo = Random::Range(0, static_cast<int>(colors.size()));
  if (ballMat) ballMat->material = isColored && !colors.empty() ? colors[matNo] : noColorMat;
}

void BallonBall_Ovaro::Start() { GameManager::Instance->totalBalls += blastBallsNo; }

void BallonBall_Ovaro::setColor() {
  if (isColored && ballMat && matNo < static_cast<int>(colors.size())) ballMat->material = colors[matNo];
}

// Repeats while the touch lasts, so a balloon that gains its colour while resting on a grey ball
// still passes it on.
void BallonBall_Ovaro::OnCollisionStay(const Collision& c) {
  if (!c.gameObject || !c.gameObject->CompareTag(TagName(Tag::Ball))) return;
  auto* ball = c.gameObject->GetComponent<Ball_Ovaro>();
  if (ball && isColored && !ball->isColored) ball->colourByTouch();
}

void BallonBall_Ovaro::OnCollisionEnter(const Collision& c) {
  if (!c.gameObject) return;
  // The first step of a touch is a step of touching too.
  OnCollisionStay(c);
  if (c.gameObject->CompareTag(TagName(Tag::Spike)) && !isBlast) {
    isBlast = true;
    BallData burst;
    burst.blastBallsNo = blastBallsNo;
    burst.blastBallSize = blastBallSize;
    burst.isColored = isColored;
    if (isColored) burst.matNo = matNo;
    burst.blastBallsPos = transform()->position();
    BalloonBallManager_Ovaro::Instance->balls.push_back(burst);
    auto& level = *GameLevel_Ovaro::Instance;
    // ballonBalls must equal the position just pushed: both start from nothing in Awake and grow
    // together, so the first burst is 0, the second 1.
    BalloonBallManager_Ovaro::Instance->createBallonBalls(level.ballonBalls);
    level.ballonBalls += 1;
    Destroy(gameObject());
  }
  if (c.gameObject->CompareTag(TagName(Tag::BalloonBall))) {
    auto* other = c.gameObject->GetComponent<BallonBall_Ovaro>();
    if (other && isColored && !other->isColored) {
      other->isColored = true;
      other->setColor();
    }
  }
}
