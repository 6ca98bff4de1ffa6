/*
 * Keeps the first component to wake as Instance; UnFreezeObjects clears GameManager's pop-up flag.
 */
#include "game/levels/bonus/SpecialPinManager_Ovaro.h"

#include "game/shell/GameManager.h"

void SpecialPinManager_Ovaro::Awake() {
  if (!Instance) Instance = this;
}

void SpecialPinManager_Ovaro::UnFreezeObjects() { GameManager::Instance->isPopUp = false; }
