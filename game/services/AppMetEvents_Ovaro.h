#pragma once
// AppMetEvents_Ovaro: turns what happens in the game into usage events for the analytics service, one
// method per event. The shared map is filled, reported and emptied inside each call.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/analytics/AnalyticsService.h"

class AppMetEvents_Ovaro : public Behaviour {
 public:
  static inline Ref<AppMetEvents_Ovaro> Instance;

  EventParameters eventParameters;
  bool isOpenByTransNoti = false;
  bool isOpenByDailyNoti = false;

  void Awake() override;

  void ButtonEvent(const std::string& type);
  void PopUpOpenEvent(const std::string& type);
  void VideoAdsStarted(const std::string& placement);
  void VideoAdsWatch(const std::string& placement);
  void RewardAdsClick(const std::string& placement);
  void InterstitalAdsWatch(const std::string& placement);
  void InterstitalAdsClick(const std::string& placement);
  void AppOpenWatch(const std::string& placement);
  void BannerAdsTap(const std::string& type);
  void BannerAdsTap();
  void NotificationOpen(const std::string& type);
  void WalletToastStatus(const std::string& reason);
  void HistoryEvent(const std::string& senderAddress, const std::string& recipeintAddress,
                    const std::string& amount, const std::string& status);
  void TransactionEvent(const std::string& senderAddress, const std::string& recipeintAddress,
                        const std::string& amount, const std::string& date, int transactionNo);
  void Race_Result(int racePosition, int raceReward);
  void Puzzle_Unlock(int puzzleID, int puzzlePieceNo, int puzzleLeft, bool isUnlockByAds);
  /// `dayReward` is also the amount the daily-rewards screen presents, added to the balance shown.
  void ClaimDailyRewards(int dayNo, int dayReward);
  void FirstTimeUser();
  void Level_Failed(int levelNo, bool isMasterLevel, bool isRetryPress, bool isSkipLevel, bool isAddSeconds,
                    bool isRandomIcon, bool isRandomIconClick, int levelTime);
  void Level_Win(int levelNo, bool isMasterLevel, bool isAddSeconds, bool isDoubleCoin, int rewardCoin,
                 int levelCoins, int levelTime, bool isRandomIcon, bool isRandomIconClick);

  /// The local date of the wall clock as "dd/MM/yyyy".
  static std::string DateText();
  /// The local time of the wall clock as "hh:mm:ss" on the 12-hour clock, without a marker.
  static std::string TimeText();

 private:
  void Report(const std::string& eventName);
  void PutCounts();
};
