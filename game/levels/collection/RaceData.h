#pragma once
// The race scripts and the racers' shared state: a script fixes every racer's position after each won
// race level and the coins the result announces; the shared records keep the bars across scene loads.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

/// The position of each racer after one won race level; entry 0 is the player.
struct PlayerPosData {
  std::vector<float> playerPose = std::vector<float>(5, 0.0f);
};

/// One race script: the standings after race levels 0 to 9 and the announced reward.
struct RankData {
  std::vector<PlayerPosData> playerPosData = std::vector<PlayerPosData>(10);
  int playerReward = 0;
};

/// One racer's last shown state, shared by every scene load within one run of the game.
struct PlayerRaceScriptableObject {
  float positionData = 0.0f;  ///< 0: nothing pushed yet
  std::shared_ptr<Sprite> rankSprite;
  int playerSibling = 0;
};
