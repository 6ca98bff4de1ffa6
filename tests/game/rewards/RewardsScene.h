#pragma once
// The game scene as shipped, loaded in the test world for the reward and wallet screens: the wallet is
// switched on, the network is there, and today's daily reward is already claimed unless a test asks.
#include <chrono>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "platform/toast/Toast.h"
#include "support/TestWorld.h"

class RewardsScene : public ::testing::Test {
 protected:
  RewardsScene() {
    w.MakePersistentServices();
    AdManager_Ovaro::instance->WalletShow = "true";
    Application::SetReachabilityProvider([this] {
      return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    });
    Toast::ClearRecorded();
  }
  ~RewardsScene() override { Application::SetReachabilityProvider(nullptr); }

  /// Loads the game scene; with `dailyWaiting` a day of the calendar can be claimed.
  void Load(bool dailyWaiting = false) {
    if (dailyWaiting) PlayerPrefs::DeleteKey("DailyRewardsLastTime");
    else ClaimedDailyAgo(std::chrono::hours(1));
    w.LoadScene(1);
  }
  /// The last daily claim was `ago` before now.
  static void ClaimedDailyAgo(std::chrono::seconds ago) {
    const auto at = std::chrono::duration_cast<std::chrono::seconds>((WallClock::Now() - ago).time_since_epoch());
    PlayerPrefs::SetString("DailyRewardsLastTime", std::to_string(at.count()));
  }

  GameManager& gm() { return *GameManager::Instance; }
  /// Presses a shown button by object name (or label) as the player would.
  void Click(const std::string& name) {
    auto& ui = w.engine().GetSystem<UiSystem>();
    Button* b = ui.FindButtonByName(name);
    if (!b) b = ui.FindButtonByLabel(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(UiSystem::Click(b)) << name;
  }
  bool Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }
  const Toast::Shown& LastToast() { return Toast::Recorded().back(); }

  TestWorld w;
  bool online = true;
};
