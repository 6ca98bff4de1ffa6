#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "scenes/SceneUi.h"
#include "scenes/game/RewardScreens.h"

using namespace ui_palette;

RewardManager_Ovaro* BuildCoinPile(const std::string& name, Transform* canvas, GameManager* gm, glm::vec2 at, int coins) {
  auto* pile = MakeRect(name, canvas, {0, 0}, {720, 1280});
  auto* presenter = pile->AddComponent<RewardManager_Ovaro>();
  auto* parent = MakeRect("PilesCoinParent", pile->transform(), at, {720, 1280});
  presenter->PilesCoinParent = parent;
  if (gm->coinHolder)
    if (Transform* icon = gm->coinHolder->transform()->Find("CoinIcon")) presenter->targetCoinPos = icon->gameObject();
  pile->SetActive(false);
  // Most piles never fly in a level (the scene has thirteen): their coins are made when one first does.
  // The presenter reads them when it wakes, after they are made.
  parent->MakeChildrenOnFirstShow([coins](Transform* heap) {
    // A loose spiral, so the coins lift off one after another from a heap rather than a line.
    for (int i = 0; i < coins; ++i) {
      const float a = static_cast<float>(i) * 0.628f;
      auto* coin = MakePanel("Coin", heap, {std::cos(a) * (60.0f + 9.0f * i), -20.0f + std::sin(a) * (50.0f + 6.0f * i)},
                             {56, 56}, kGold, 28);
      MakePanel("Shine", coin->transform(), {-8, 8}, {18, 18}, {1, 1, 1, 0.6f}, 9);
    }
  });
  return presenter;
}

GameObject* BuildRibbonWindow(const std::string& name, Transform* parent, const std::string& title, glm::vec4 ribbon,
                              glm::vec2 size) {
  auto* screen = MakeFullScreen(name, parent, kShade);
  auto* window = MakePanel("Window", screen->transform(), {0, 0}, size, kPanel, 44);
  auto* band = MakePanel("Ribbon", window->transform(), {0, size.y * 0.5f - 10}, {size.x - 100, 104}, ribbon, 40);
  MakeLabel("Title", band->transform(), {0, 0}, {size.x - 120, 90}, title, 46, kWhite, true);
  screen->SetActive(false);
  return screen;
}

Transform* WindowIn(GameObject* screen) { return screen->transform()->Find("Window"); }

GameObject* AdTag(Transform* button, glm::vec2 at, glm::vec4 ink) {
  auto* tag = MakePanel("AdTag", button, at, {60, 38}, kWhite, 12);
  MakeLabel("Glyph", tag->transform(), {0, 0}, {60, 38}, "AD", 22, ink, true);
  return tag;
}

void AdTagBesideLabel(Transform* button, glm::vec4 ink) {
  const float width = static_cast<RectTransform*>(button)->sizeDelta.x;
  AdTag(button, {-width * 0.5f + 46, 0}, ink);
  if (Transform* label = button->Find("Label")) label->localPosition.x += 30;
}
