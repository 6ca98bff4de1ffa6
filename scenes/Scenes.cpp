#include "scenes/Scenes.h"

#include "engine/core/Engine.h"

void RegisterGameScenes(Engine& engine) {
  engine.RegisterScene(0, "Loading", [] {});
  engine.RegisterScene(1, "Game", [] {});
  engine.RegisterScene(2, "NotificationTest", [] {});
}
