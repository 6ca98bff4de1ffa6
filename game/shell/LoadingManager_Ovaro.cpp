#include "game/shell/LoadingManager_Ovaro.h"

#include "engine/core/Engine.h"

void LoadingManager_Ovaro::Start() { StartCoroutine(loadScene()); }

Task LoadingManager_Ovaro::loadScene() {
  co_await Wait(waitSeconds);
  SceneManager::LoadScene(1);
}
