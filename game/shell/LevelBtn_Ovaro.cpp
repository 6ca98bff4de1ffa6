#include "game/shell/LevelBtn_Ovaro.h"

#include "engine/core/Engine.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/shell/GlobalValues_Ovaro.h"

void LevelBtn_Ovaro::setLevel() {
  GlobalValues_Ovaro::SetGameLevel(levelNo);
  // A level picked from the menu is a new level, not a retry: from 250 on it is drawn afresh instead
  // of replaying whatever index an earlier draw (or none) left behind.
  if (AdManager_Ovaro::instance) AdManager_Ovaro::instance->isLevelLoad = false;
  SceneManager::LoadSceneAsync(SceneManager::GetActiveSceneIndex());
}
