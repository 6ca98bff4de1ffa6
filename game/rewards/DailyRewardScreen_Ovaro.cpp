/*
 * Connects the rewards calendar to the level through callbacks set in Awake. Opening raises
 * isPopUp, which pauses the countdown and blocks the pins, and Close lowers it again.
 */
#include "game/rewards/DailyRewardScreen_Ovaro.h"

#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/services/NewNotificationManager.h"
#include "game/shell/GameManager.h"
#include "platform/dailyrewards/DailyRewards.h"

void DailyRewardScreen_Ovaro::Awake() {
  if (!Instance) Instance = this;
  // A hard level holds its countdown while a day waits to be claimed.
  GameLevel_Ovaro::dailyRewardsAvailable = [] {
    return DailyRewards::instance ? DailyRewards::instance->availableReward() : 0;
  };
  if (!dailyRewards) return;
  // The calendar keeps these callbacks, so they hold a Ref and do nothing once this screen is
  // gone.
  Ref<DailyRewardScreen_Ovaro> self(this);
  dailyRewards->onOpen = [self] { if (self) self->OnOpen(); };
  dailyRewards->onClaimPrize = [self](int day) { if (self) self->OnClaimPrize(day); };
}

void DailyRewardScreen_Ovaro::OnOpen() {
  AppMetEvents_Ovaro::Instance->PopUpOpenEvent("Daily_Reward_Screen");
  auto& gm = *GameManager::Instance;
  gm.isPopUp = true;
  gm.coinHolder->SetActive(false);
}

void DailyRewardScreen_Ovaro::OnClaimPrize(int day) {
  const int reward = dailyRewards->rewardOf(day);
  currentReward = reward;
  GameManager::Instance->coinHolder->SetActive(true);
  // Days count from 1, so day 1 shows pile 0; a day beyond the list shows none.
  if (day - 1 < static_cast<int>(coinFx.size())) coinFx[day - 1]->SetActive(true);
  AppMetEvents_Ovaro::Instance->ClaimDailyRewards(day, reward);
  NewNotificationManager::Instance->DailyRewards(24);
}

void DailyRewardScreen_Ovaro::Close() {
  const bool heldCountdown = dailyRewards && dailyRewards->availableReward() > 0;
  panel->SetActive(false);
  auto& gm = *GameManager::Instance;
  gm.isPopUp = false;
  gm.coinHolder->SetActive(true);
  // Only a countdown that was held is started: without a waiting reward the level began its own,
  // and a second would run alongside it.
  if (auto level = GameLevel_Ovaro::Instance; heldCountdown && level && level->isHardLevel) level->startCorotine();
}
