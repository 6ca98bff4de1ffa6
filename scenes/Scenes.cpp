#include "scenes/Scenes.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "scenes/game/GameScene.h"
#include "scenes/loading/LoadingScene.h"

void RegisterGameScenes(Engine& engine) {
  engine.RegisterScene(0, "Loading", [] { BuildLoadingScene(); });
  engine.RegisterScene(1, "Game", [] { BuildGameScene(); });
  // The notification test screen; its component comes with the local notifications.
  engine.RegisterScene(2, "NotificationTest", [] { GameObject::Create("Main Camera")->AddComponent<Camera>(); });
}
