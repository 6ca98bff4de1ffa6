/*
 * Runs one pin level from its preparation to the causes of loss it watches itself. Awake resets
 * counters and tutorial hands, and Start reads the scene, sets the labels and begins a hard
 * level's countdown. From then on timed tasks do the waiting: the countdown restarts itself each
 * second, and the last pulled pin starts a final wait. Both check for a win before they set the
 * loss. Pins, bombs and the daily reward screen call in through Instance.
 */
#include "game/levels/pin/GameLevel_Ovaro.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/levels/collection/PuzzleManager_Ovaro.h"
#include "game/levels/pin/PinController_Ovaro.h"
#include "game/shell/BackgroundManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/LooseScreen_Ovaro.h"

// Pads below ten and stops at zero: 12 gives "00:12", 7 gives "00:07" and -3 gives "00:00".
std::string GameLevel_Ovaro::TimerText(int t) {
  const int shown = std::max(0, t);
  return (t >= 10 ? "Time = 00:" : "Time = 00:0") + std::to_string(shown);
}

void GameLevel_Ovaro::Awake() {
  if (!Instance) Instance = this;
  // Goes back to 0 together with the manager's cleared burst list, because balloons use this count
  // as a position in it.
  ballonBalls = 0;
  levelTotalTime = levelTime;
  tutorialComplete.assign(hands.size(), false);
  // The hands belong to levels 1 and 2 only, whatever the level's own setting says.
  if (GlobalValues_Ovaro::GameLevel() >= 3) isTutorial = false;
  for (std::size_t i = 0; i < hands.size(); ++i) {
    tutorialComplete[i] = false;
    if (hands[i]) hands[i]->SetActive(false);
  }
  if (GlobalValues_Ovaro::GameLevel() <= 2 && isTutorial && !hands.empty() && hands[0]) hands[0]->SetActive(true);
}

void GameLevel_Ovaro::Start() {
  auto& gm = *GameManager::Instance;
  Transform* holder = ballHolder->transform();
  // The win effect is found by place: it has to stay the last child of the ball holder.
  if (holder->childCount() > 0) winPs = holder->GetChild(holder->childCount() - 1)->gameObject()->GetComponent<ParticleSystem>();
  if (!gm.checkPuzzle() && isPuzzlePiece && puzzlePiece) {
    isPuzzlePiece = false;
    puzzlePiece->SetActive(false);
  }
  if (isHardLevel) {
    auto& ads = *AdManager_Ovaro::instance;
    if (ads.isSecondsActive) {
      levelTime = levelTotalTime = ads.hardLevelTime;
      gm.levelTimerTxt->text = TimerText(ads.hardLevelTime - 2);
      if (gm.looseScreenInstance) gm.looseScreenInstance->bubbleAnim->SetActive(true);
      StartCoroutine(StartDelayLevelTimer());
    } else {
      gm.hardLevelLabel->SetActive(true);
      gm.levelTimerTxt->text = TimerText(levelTime);
      const int waiting = dailyRewardsAvailable ? dailyRewardsAvailable() : 0;
      // With a daily reward waiting, the countdown is not started here; closing the reward screen
      // starts it.
      if (waiting <= 0) startCorotine();
    }
  } else {
    gm.hardLevelLabel->SetActive(false);
  }
  // The golden pin is a bonus that is never counted as pulled: counted here, it would keep a level with
  // one from ever reaching the last-pin loss, so balls stuck after every other pin left the level
  // neither won nor lost.
  const auto pins = FindObjectsOfType<PinController_Ovaro>();
  totalPins = static_cast<int>(std::count_if(pins.begin(), pins.end(), [](auto* p) { return !p->isGoldenPin; }));
  isAnimateStart = false;
  if (auto* r = cupMesh->GetComponent<MeshRenderer>(); r && r->material) r->material->color = ringStartColor;
  gm.gameState = Game_State::None;
  // Read once here; collectPiece later flies the piece to this point.
  targetPosition = gm.targetTransform ? gm.targetTransform->position() : glm::vec3(0.0f);
  checkMark->SetActive(false);
  ballScoreTxt->gameObject()->SetActive(true);
  ballScoreTxt->text = "0%";
  if (BackgroundManager_Ovaro::Instance) BackgroundManager_Ovaro::Instance->SetBG(backgroundNo);
}

// Starts a chain that renews itself, so call it once per level: a second chain would take two
// seconds off for each one that passes.
void GameLevel_Ovaro::startCorotine() { StartCoroutine(StartLevelTimer()); }

Task GameLevel_Ovaro::StartLevelTimer() {
  co_await Wait(1);
  auto& gm = *GameManager::Instance;
  // A popup stops the count but not the task, which goes on ticking and resumes counting when the
  // popup closes.
  if (!gm.isPopUp) levelTime -= 1;
  gm.levelTimerTxt->text = TimerText(levelTime);
  // With 1 second left, this tick shows "00:00" and loses the level, unless it is already won;
  // then the task just goes on.
  if (levelTime > 0 || gm.gameState == Game_State::Win) {
    AdManager_Ovaro::instance->isSecondsActive = false;
    StartCoroutine(StartLevelTimer());
  } else {
    gm.gameState = Game_State::Fail;
    gm.StartCoroutine(gm.showDelayLooseScreen(1));
  }
}

Task GameLevel_Ovaro::StartDelayLevelTimer() {
  co_await Wait(1.5);
  auto& gm = *GameManager::Instance;
  gm.hardLevelLabel->SetActive(true);
  gm.isPopUp = false;
  gm.levelTimerTxt->text = TimerText(levelTime);
  if (isHardLevel) startCorotine();
}

// Gives balls still rolling 6 seconds after the last pin. The state is read after the wait, so a
// win in that time prevents the loss.
Task GameLevel_Ovaro::showDelayLooseScreen() {
  co_await Wait(6);
  auto& gm = *GameManager::Instance;
  if (gm.gameState != Game_State::Win) {
    gm.gameState = Game_State::Fail;
    gm.StartCoroutine(gm.showDelayLooseScreen(1));
  }
}

void GameLevel_Ovaro::setTotalPins() {
  // Golden pins are not in the total and must not be taken off it. With 2 pins, the second call
  // reaches 0 and starts the wait.
  totalPins -= 1;
  if (totalPins <= 0) StartCoroutine(showDelayLooseScreen());
}

void GameLevel_Ovaro::checkTutorial() {
  for (auto& h : hands)
    if (h) h->SetActive(false);
  // Shows the first unfinished step, not the one after the last touch: if step 1 is done before
  // step 0, hand 0 stays up.
  for (std::size_t i = 0; i < hands.size() && i < tutorialComplete.size(); ++i) {
    if (!tutorialComplete[i]) {
      if (hands[i]) hands[i]->SetActive(true);
      return;
    }
  }
}

void GameLevel_Ovaro::setLevelCoin() {
  if (GlobalValues_Ovaro::Coins() < GameManager::Instance->coinLimit) {
    levelCoins = Random::Range(minCoins, maxCoins);
  } else {
    // The level's own range is overwritten as well, so a later draw below the coin limit also uses
    // 10 to 20.
    minCoins = 10;
    maxCoins = 20;
    levelCoins = Random::Range(10, 20);
  }
}

void GameLevel_Ovaro::addExtraSecond() {}

void GameLevel_Ovaro::collectPiece() {
  // Stored before the flight begins, so the piece is kept even if the animation is cut short.
  PlayerPrefs::SetInt("collectPuzzle", 1);
  if (puzzlePiece) puzzlePiece->SetActive(false);
  auto& gm = *GameManager::Instance;
  GameObject* piece = Instantiate(gm.collectedPiecePrefab);
  if (puzzlePiece) {
    glm::vec3 at = puzzlePiece->transform()->position();
    // The flying copy lives on the interface, where positions are screen points: it starts where the
    // level's piece is seen.
    if (dynamic_cast<RectTransform*>(piece->transform()) && Camera::main()) at = Camera::main()->WorldToScreenPoint(at) * glm::vec3(1, 1, 0);
    piece->transform()->SetPosition(at);
  }
  piece->transform()->localScale = glm::vec3(0.61f);
  tween::Move(piece->transform(), targetPosition, 0.9f)
      .SetEase(tween::Ease::InOutFlash)
      .OnComplete([p = Ref<GameObject>(piece)] {
        if (p) Destroy(p.get());
        auto& manager = *GameManager::Instance;
        Transform* btn = manager.puzzleBtn->transform();
        tween::Scale(btn, 1.1f, 0.15f).SetEase(tween::Ease::InBounce).OnComplete([b = Ref<Transform>(btn)] {
          if (b) tween::Scale(b.get(), 1.0f, 0.1f).SetDelay(0.15f).SetEase(tween::Ease::OutBounce);
        });
        // Starts along with the button's swell, not after it. The task is static and detached, so
        // it needs no level object.
        RunDetached(OpenPuzzleUnlock());
      });
}

Task GameLevel_Ovaro::OpenPuzzleUnlock() {
  // A failure here is logged by the engine's task rule ("task: ...") and ends only this task.
  co_await Delay(2000);
  GameManager::Instance->PuzzleHolder->SetActive(true);
  PuzzleManager_Ovaro::Instance->setPuzzlePiece();
}

void GameLevel_Ovaro::animateHolder() {
  if (holderBlastTarget.empty()) return;
  const int i = Random::Range(0, static_cast<int>(holderBlastTarget.size()));
  Transform* cup = cupMesh->transform();
  // Both tweens wait 0.2 s; the move ends at 2.2 s and the spin at 3.0 s, so the cup still turns
  // for 0.8 s at its target.
  tween::Move(cup, holderBlastTarget[i]->position(), 2.0f).SetDelay(0.2f);
  tween::RotateBy(cup, glm::vec3(1, 0, 0), 1500.0f, 2.8f).SetDelay(0.2f);
}
