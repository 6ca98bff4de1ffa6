#include "scenes/game/DailyCalendarView.h"

#include <cstdio>

#include "game/shell/GameManager.h"
#include "platform/dailyrewards/DailyRewards.h"
#include "scenes/SceneUi.h"

void DailyCalendarView::Refresh() {
  if (!calendar) return;
  const int available = calendar->availableReward();
  // Days before the one on offer are the ones already claimed in this round of the calendar.
  const int claimedUpTo = available > 0 ? available - 1 : calendar->lastReward();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const int day = static_cast<int>(i) + 1;
    tiles[i]->color = day == available ? ui_palette::kOrange : day <= claimedUpTo ? ui_palette::kGreen : ui_palette::kBlue;
    if (i < ticks.size()) ticks[i]->SetActive(day <= claimedUpTo);
  }
  if (claimBtn) claimBtn->SetActive(available > 0);
  if (nextTxt) nextTxt->gameObject()->SetActive(available <= 0);
}

void DailyCalendarView::Update() {
  // The level waits while the calendar is up, also once a screen opened over it has closed and let go
  // of the level (the wallet that a tapped transaction reminder opens): a tap on the calendar never
  // pulls a pin under it.
  if (GameManager::Instance) GameManager::Instance->isPopUp = true;
  if (!calendar || !nextTxt || !nextTxt->gameObject()->activeSelf()) return;
  const long long left = std::max<long long>(0, calendar->timeLeft().count());
  char text[48];
  std::snprintf(text, sizeof text, "Next reward in %02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
  nextTxt->text = text;
}
