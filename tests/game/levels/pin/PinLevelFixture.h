#pragma once
// A pin level in the test world: the small scene the level player uses (game controller, level
// manager in test mode, ad facade, sounds) around a level made here or read from the shipped files.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/levels/pin/PinController_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "scenes/game/level/LevelData.h"
#include "scenes/game/level/LevelPlayer.h"
#include "support/TestWorld.h"

/// One pocket of balls held by Pin_1 over the cup; more balls can be placed before building.
inline LevelData PocketLevel(int colored, int grey) {
  LevelData l;
  l.name = "Pocket";
  const float w = 1.8f;
  l.walls.push_back({{-1.0f, -1.1f}, {0.2f, 5.2f}, 0});
  l.walls.push_back({{1.0f, -1.1f}, {0.2f, 5.2f}, 0});
  l.walls.push_back({{0.0f, 1.6f}, {2.2f, 0.2f}, 0});
  l.pins.push_back({{0.0f, 0.0f}, w + 0.5f, 0, {3.1f, 0.0f}});
  int placed = 0;
  for (int row = 0; placed < colored + grey; ++row)
    for (int k = 0; k < 5 && placed < colored + grey; ++k, ++placed) {
      const glm::vec2 p{-0.62f + 0.312f * k + (row % 2) * 0.156f, 0.27f + 0.275f * row};
      // Grey balls lie at the bottom, the coloured ones on top of them.
      (placed < grey ? l.greyBalls : l.coloredBalls).push_back(p);
    }
  l.cup.pos = {0.0f, -5.2f};
  l.cup.width = w + 0.4f;
  l.cup.height = 1.45f;
  l.cup.holderRise = 1.0f;
  l.cup.blastTargets = {{-4.5f, -7.0f}, {4.5f, -7.0f}};
  l.zones.push_back({"CupEntry", {{0.0f, -4.1f}, {1.75f, 0.3f}, 0}});
  l.zones.push_back({"EntryBorder", {{0.0f, -3.85f}, {1.75f, 0.85f}, 0}});
  l.zones.push_back({"Destroyer", {{0.0f, -8.0f}, {14.0f, 1.0f}, 0}});
  l.solution.push_back({0, 0.5f});
  return l;
}

class PinLevelTest : public ::testing::Test {
 public:
  /// Builds the scene around `level` with the stored level `gameLevel` and runs the first frame;
  /// `beforeStart` runs once everything has woken, before the level starts.
  void Build(const LevelData& level, int gameLevel = 5, const std::function<void()>& beforeStart = {}) {
    GlobalValues_Ovaro::SetGameLevel(gameLevel);
    {
      Engine::BuildScope scope(world.engine());
      LevelPlayer::BuildScene(level);
    }
    if (beforeStart) beforeStart();
    world.Frames(1);
  }
  /// Builds as `Build`, with balls colouring each other from the start as if a pin had been pulled.
  void BuildIdle(const LevelData& level) {
    Build(level, 5, [] { GameManager::Instance->isIdle = false; });
  }
  void Pull(int pin) {
    auto* go = GameObject::Find("Pin_" + std::to_string(pin));
    ASSERT_NE(go, nullptr);
    auto* pc = go->GetComponent<PinController_Ovaro>();
    pc->OnMouseDown();
    pc->OnMouseUp();
  }
  GameManager& gm() { return *GameManager::Instance; }

  PinLevelTest() { world.engine().RegisterScene(0, "Level", [] {}); }
  TestWorld world{false};
};
