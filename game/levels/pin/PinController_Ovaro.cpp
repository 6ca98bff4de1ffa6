/*
 * Handles the pull of a pin: pressing finishes its tutorial step, and releasing starts the slide,
 * the count and the removal.
 */
#include "game/levels/pin/PinController_Ovaro.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelManager_Ovaro.h"
#include "game/shell/SoundManager.h"
#include "platform/haptics/HapticPatterns.h"

void PinController_Ovaro::OnMouseDown() {
  if (!isTutorial) return;
  auto& level = *GameLevel_Ovaro::Instance;
  // pinID must be a position in the level's hands, as tutorialComplete has their size; at() throws
  // for any other.
  level.tutorialComplete.at(pinID) = true;
  level.checkTutorial();
}

void PinController_Ovaro::OnMouseUp() {
  auto& gm = *GameManager::Instance;
  if (gm.isPopUp) return;
  gm.isIdle = false;
  HapticPatterns::PlayPreset(HapticPatterns::PresetType::RigidImpact);
  Destroy(gameObject(), 0.6);
  SoundManager::Instance->playSound(0);
  MoveThePin = true;
  if (isGoldenPin)
    gm.specialPinScreen->SetActive(true);
  else
    StartCoroutine(CountPulled());
  LevelManager_Ovaro::Instance->TorqueBall();
}

Task PinController_Ovaro::CountPulled() {
  // Shorter than the 0.6 s to the pin's removal, because the task runs on the pin and has to count
  // it before it goes.
  co_await Wait(0.56);
  GameLevel_Ovaro::Instance->setTotalPins();
}

void PinController_Ovaro::FixedUpdate() {
  if (!MoveThePin || transform()->childCount() < 3) return;
  const glm::vec3 from = transform()->position();
  const glm::vec3 to = transform()->GetChild(2)->position();
  const float step = 30.0f * Time::fixedDeltaTime;
  const glm::vec3 delta = to - from;
  const float dist = glm::length(delta);
  // At a fixed step of 0.02 s the pin moves 0.6 units. The first case also avoids dividing by a
  // zero distance.
  transform()->SetPosition(dist <= step ? to : from + delta / dist * step);
}
