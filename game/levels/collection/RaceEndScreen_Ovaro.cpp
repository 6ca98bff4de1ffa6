#include "game/levels/collection/RaceEndScreen_Ovaro.h"

#include <array>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/shell/GameManager.h"

void RaceEndScreen_Ovaro::Awake() {
  if (!Instance) Instance = this;
}

void RaceEndScreen_Ovaro::setPlayerPlace(int no, int playerReward) {
  AppMetEvents_Ovaro::Instance->Race_Result(no, playerReward);
  static constexpr std::array<const char*, 3> kPlaces = {"You came in 1st place!", "You came in 2nd place!",
                                                          "You came in 3rd place!"};
  // Fourth and fifth place have no trophy or text: the screen keeps what it showed.
  if (no < 0 || no > 2) return;
  rankTrophy->sprite = rankTrophySprites.at(static_cast<std::size_t>(no));
  // Printed in one go: the optimised build takes "+" + to_string for an overlapping copy.
  char reward[16];
  std::snprintf(reward, sizeof reward, "+%d", playerReward);
  rewardTxt->text = reward;
  playerPlaceTxt->text = kPlaces[static_cast<std::size_t>(no)];
}

void RaceEndScreen_Ovaro::ClaimReward() { StartCoroutine(Claim()); }

Task RaceEndScreen_Ovaro::Claim() {
  AppMetEvents_Ovaro::Instance->ButtonEvent("Race_Result_Claim");
  auto& gm = *GameManager::Instance;
  gm.coinHolder->SetActive(true);
  {
    // The race ends in the same commit that owes its reward: a kill cannot end it unpaid.
    PlayerPrefs::Transaction claim;
    winCoinEffect->SetActive(true);
    PlayerPrefs::DeleteKey("RaceData");
    PlayerPrefs::DeleteKey("RaceLevel");
    claim.Commit();
  }
  gm.isRaceResult = false;
  gm.raceIndicator->SetActive(false);
  co_await Delay(2200);
  auto& ads = *AdManager_Ovaro::instance;
  if (ads.isSkipLevel) {
    ads.isSkipLevel = false;
    SceneManager::LoadSceneAsync(SceneManager::GetActiveSceneIndex());
  } else {
    GameManager::Instance->showWinScreen();
    gameObject()->SetActive(false);
  }
}
