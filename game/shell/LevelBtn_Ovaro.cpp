#include "game/shell/LevelBtn_Ovaro.h"

#include "engine/core/Engine.h"
#include "game/shell/GlobalValues_Ovaro.h"

void LevelBtn_Ovaro::setLevel() {
  GlobalValues_Ovaro::SetGameLevel(levelNo);
  SceneManager::LoadSceneAsync(SceneManager::GetActiveSceneIndex());
}
