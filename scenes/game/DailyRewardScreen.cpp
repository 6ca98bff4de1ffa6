/*
 * Builds the daily reward window from the coin amounts in the settings and wires it to the reward
 * logic. DailyRewards holds the amounts and takes the claim, the view on the panel keeps the tiles
 * and ticks, and the screen component keeps the coin piles. These lists follow the order of the
 * amounts, so one index means the same day in each. A refresh travels back from the calendar to
 * the view through onRefresh.
 */
#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Image.h"
#include "game/rewards/DailyRewardScreen_Ovaro.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "platform/dailyrewards/DailyRewards.h"
#include "scenes/SceneUi.h"
#include "scenes/game/DailyCalendarView.h"
#include "scenes/game/RewardScreens.h"

using namespace ui_palette;

namespace {

/// Where day `i` (from 0) sits in the window: four days on the first row, three on the second.
glm::vec2 TileAt(int i) {
  // Both rows are centred on x = 0 for exactly seven days. Day 0 lands at (-1.5 * 140, 150) =
  // (-210, 150), and day 4 starts the second row at (-140, -30). An index of 7 would go to x =
  // 280, past the edge of the 640-wide window.
  const int row = i < 4 ? 0 : 1;
  const int inRow = row == 0 ? i : i - 4;
  const int count = row == 0 ? 4 : 3;
  return {(static_cast<float>(inRow) - (count - 1) * 0.5f) * 140.0f, 150.0f - row * 180.0f};
}

}  // namespace

void BuildDailyRewardScreen(Transform* canvas, GameManager* gm) {
  const Settings& settings = Settings::Current();
  auto* root = GameObject::Create("DailyRewards");
  auto* calendar = root->AddComponent<DailyRewards>();
  // Filled before anything is drawn: both loops below take their number of days from this list.
  for (const auto& coins : settings.At("dailyRewards.rewards")) calendar->rewards.push_back(coins.get<int>());
  calendar->keepOpen = settings.GetBool("dailyRewards.keepOpen");

  auto* panel = BuildRibbonWindow("DailyRewardPanel", canvas, "Daily Reward", kOrange, {640, 760});
  Transform* window = WindowIn(panel);
  auto* view = panel->AddComponent<DailyCalendarView>();
  view->calendar = calendar;
  Ref<DailyRewards> c(calendar);
  for (int i = 0; i < static_cast<int>(calendar->rewards.size()); ++i) {
    auto* tile = MakePanel("Day" + std::to_string(i + 1), window, TileAt(i), {124, 160}, kBlue, 26);
    MakeLabel("Caption", tile->transform(), {0, 52}, {120, 36}, "Day " + std::to_string(i + 1), 24, kWhite, true);
    MakePanel("CoinIcon", tile->transform(), {0, 2}, {50, 50}, kGold, 25);
    MakeLabel("Amount", tile->transform(), {0, -50}, {120, 40}, std::to_string(calendar->rewards[i]), 28, kWhite, true);
    // Beside the coin, clear of the day's name and its amount.
    auto* tick = MakePanel("Tick", tile->transform(), {44, 2}, {36, 36}, kWhite, 18);
    MakeLabel("Glyph", tick->transform(), {0, 0}, {36, 36}, "\u2713", 26, kGreen, true);
    view->tiles.emplace_back(tile->GetComponent<Image>());
    view->ticks.emplace_back(tick);
  }
  view->claimBtn = MakeButton("claimDailyBtn", window, {0, -190}, {300, 96}, kGreen, "Claim", [c] {
    if (c) c->ClaimPrize();
  }, 40);
  // Shares the claim button's centre, so the two would overlap if both were shown.
  view->nextTxt = MakeLabel("nextRewardTxt", window, {0, -190}, {540, 60}, "", 30, kPurple, true);

  auto* screen = root->AddComponent<DailyRewardScreen_Ovaro>();
  Ref<DailyRewardScreen_Ovaro> s(screen);
  MakeButton("closeDailyBtn", window, {0, -300}, {240, 80}, kBlue, "Close", [s] { if (s) s->Close(); });
  // Each day's coins rise from its own entry.
  const glm::vec2 windowCentre{0, 0};
  for (int i = 0; i < static_cast<int>(calendar->rewards.size()); ++i) {
    // The pile's parent is the canvas, not the window, so the tile's place in the window is added
    // to the window's own centre.
    auto* pile = BuildCoinPile("coinFx" + std::to_string(i + 1), canvas, gm, windowCentre + TileAt(i), 6);
    pile->isDailyRewad = true;
    screen->coinFx.emplace_back(pile->gameObject());
  }
  screen->panel = panel;
  screen->dailyRewards = calendar;
  Ref<DailyCalendarView> v(view);
  calendar->onRefresh = [v] { if (v) v->Refresh(); };
  // The calendar is given the panel of this window here, not the canvas passed in.
  calendar->canvas = panel;
}
