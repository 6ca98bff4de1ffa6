/*
 * Ties each scene's build index and name to a lambda that calls its builder; the scene's objects
 * are made in there.
 */
#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "scenes/game/GameScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/notification/NotificationTestScene.h"

void RegisterGameScenes(Engine& engine) {
  engine.RegisterScene(0, "Loading", [] { BuildLoadingScene(); });
  engine.RegisterScene(1, "Game", [] { BuildGameScene(); });
  engine.RegisterScene(2, "NotificationTest", [] { BuildNotificationTestScene(); });
}
