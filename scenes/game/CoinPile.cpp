#include "scenes/game/CoinPile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "scenes/SceneUi.h"

using namespace ui_palette;

RewardManager_Ovaro* MakeCoinPile(const std::string& name, Transform* canvas, GameManager* gm, int coins) {
  auto* pile = MakeRect(name, canvas, {0, 0}, {720, 1280});
  auto* presenter = pile->AddComponent<RewardManager_Ovaro>();
  auto* parent = MakeRect("PilesCoinParent", pile->transform(), {0, 0}, {720, 1280});
  for (int i = 0; i < coins; ++i) {
    const float a = static_cast<float>(i) * 0.628f;
    auto* coin = MakePanel("Coin", parent->transform(),
                           {std::cos(a) * (60.0f + 9.0f * i), -20.0f + std::sin(a) * (50.0f + 6.0f * i)}, {56, 56}, kGold, 28);
    MakePanel("Shine", coin->transform(), {-8, 8}, {18, 18}, {1, 1, 1, 0.6f}, 9);
  }
  presenter->PilesCoinParent = parent;
  if (gm->targetTransform) presenter->targetCoinPos = gm->targetTransform->gameObject();
  pile->SetActive(false);
  return presenter;
}
