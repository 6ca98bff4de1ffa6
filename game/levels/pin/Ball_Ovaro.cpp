/*
 * Takes a ball from its spawn to the cup or the destroyer and settles the level. Colored balls
 * pass their color on by touch, and only they count towards the win, while totalBallsCount counts
 * the used-up balls of both kinds and leads to the fail. Counters and game state sit in
 * GameManager and are shared by the balls, so OnTriggerEnter has to decide the win before it tests
 * for the fail.
 */
#include "game/levels/pin/Ball_Ovaro.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/levels/collection/PlayerRace_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/levels/pin/Tag.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/SoundManager.h"
#include "platform/haptics/HapticPatterns.h"

void Ball_Ovaro::Awake() {
  ballRb = GetComponent<Rigidbody>();
  if (ballRb) ballRb->WakeUp();
  setBall();
  transform()->localScale = glm::vec3(ballSize);
}

void Ball_Ovaro::setBall() {
  if (!ballMat) return;
  if (isColored) {
    if (!colors.empty()) ballMat->material = colors[Random::Range(0, static_cast<int>(colors.size()))];
  } else {
    ballMat->material = noColorMat;
  }
}

void Ball_Ovaro::setDelayColor() {
  if (isColored && ballMat && !colors.empty())
    ballMat->material = colors[Random::Range(0, static_cast<int>(colors.size()))];
}

void Ball_Ovaro::OnCollisionStay(const Collision& c) {
  if (!isColored || GameManager::Instance->isIdle) return;
  if (!c.gameObject || !c.gameObject->CompareTag(TagName(Tag::Ball))) return;
  auto* other = c.gameObject->GetComponent<Ball_Ovaro>();
  if (other && isColored && !other->isColored) {
    // The flag comes first, because setDelayColor() does nothing for an uncolored ball. From now
    // on this ball colors others as well.
    other->isColored = true;
    other->setDelayColor();
  }
}

void Ball_Ovaro::OnTriggerExit(Collider* other) {
  if (other->CompareTag(TagName(Tag::EntryBorder)) && ballRb) ballRb->SetConstraints(RigidbodyConstraints::None);
}

void Ball_Ovaro::OnTriggerEnter(Collider* other) {
  auto& gm = *GameManager::Instance;
  if (other->CompareTag(TagName(Tag::CupEntry))) {
    // A colored ball already counted must not count again when it touches the entry a second time.
    if (isInCup) return;
    gm.totalBallsCount += 1;
    if (isColored) {
      if (gm.gameState == Game_State::Fail) return;
      HapticPatterns::PlayPreset(HapticPatterns::PresetType::LightImpact);
      isInCup = true;
      gm.colorBallsinCup += 1;
      gm.totalBallsinCup += 1;
      gm.setScore();
      // Needs the raised totalBallsinCup, from which it works out how many balls are still
      // missing.
      setCupPosition();
      if (gm.totalBallsinCup >= gm.totalBalls) {
        auto& level = *GameLevel_Ovaro::Instance;
        level.checkMark->SetActive(true);
        level.ballScoreTxt->gameObject()->SetActive(false);
        // Raised before the race is pushed, because the race levels left are worked out from it:
        // winning level 19 stores 20, which leaves 20 - 20 = 0 and opens the race result.
        GlobalValues_Ovaro::SetGameLevel(SaturatingAdd(GlobalValues_Ovaro::GameLevel(), 1));
        gm.gameState = Game_State::Win;
        SoundManager::Instance->playSound(4);
        if (level.winPs) level.winPs->Play();
        if (level.isPuzzlePiece)
          level.collectPiece();
        else
          StartCoroutine(gm.showDelayWinScreen());
        if (gm.raceIndicator && gm.raceIndicator->activeSelf() && PlayerRace_Ovaro::Instance)
          PlayerRace_Ovaro::Instance->pushRank();
      }
      SoundManager::Instance->playSound(1);
    }
    // Judged only when every ball is used up: with 20 balls, 19 colored in the cup and one
    // uncolored, the count reaches 20 while colorBallsinCup is 19, and the level fails.
    if (gm.totalBallsCount >= gm.totalBalls && gm.colorBallsinCup != gm.totalBalls && gm.gameState != Game_State::Win) {
      gm.gameState = Game_State::Fail;
      gm.callDelayLooseScreen(1);
    }
    if (!isColored) {
      auto& level = *GameLevel_Ovaro::Instance;
      if (level.failedPs) level.failedPs->Play();
      gm.noColorBallsinCup += 1;
      SoundManager::Instance->playSound(2);
      Destroy(gameObject());
    }
  } else if (other->CompareTag(TagName(Tag::Destroyer))) {
    gm.totalBallsCount += 1;
    if (gm.totalBallsCount >= gm.totalBalls && gm.gameState != Game_State::Win) {
      gm.gameState = Game_State::Fail;
      gm.callDelayLooseScreen(1);
    }
    Destroy(gameObject());
  }
}

// Moves the holder by an equal share of the distance left for each ball still missing. With 3
// balls and 3 units to go, the first ball leaves 2 missing and moves it 1.5, the second leaves 1
// and moves it the other 1.5, and the third finds it on the target and returns.
void Ball_Ovaro::setCupPosition() {
  auto& level = *GameLevel_Ovaro::Instance;
  Transform* holder = level.ballHolder->transform();
  // Stopped before the height is read, so the share is taken from where the holder really is and a
  // cut-off move is made up by the next ones.
  tween::Kill(holder);
  const float a = level.ballHolderTarget->localPosition.y;
  const float b = holder->localPosition.y;
  const int remaining = GameManager::Instance->totalBalls - GameManager::Instance->totalBallsinCup;
  if (glm::distance(level.ballHolderTarget->position(), holder->position()) <= 0.2f) return;
  // With no ball missing any more the holder goes straight onto the target height: the share of the
  // distance left would be a division by zero, and the cup is full.
  const float step = remaining > 0 ? (a - b) / static_cast<float>(remaining) : (a - b);
  tween::LocalMoveY(holder, b + step, 0.03f);
}
