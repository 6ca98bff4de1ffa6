#include "game/services/AppMetEvents_Ovaro.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturating.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/FirebaseNotificationController.h"
#include "game/shell/GlobalValues_Ovaro.h"

void AppMetEvents_Ovaro::Awake() {
  if (Instance) return;
  Instance = this;
  // The network window reports from the first scene and the notification flags must outlive every
  // reload of the game scene, so the facade that serves stays for the whole run.
  DontDestroyOnLoad(gameObject());
}

std::string AppMetEvents_Ovaro::DateText() {
  std::tm t = WallClock::Local(WallClock::Now());
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
  return buf;
}

std::string AppMetEvents_Ovaro::TimeText() {
  std::tm t = WallClock::Local(WallClock::Now());
  int hour = t.tm_hour % 12;
  if (hour == 0) hour = 12;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour, t.tm_min, t.tm_sec);
  return buf;
}

void AppMetEvents_Ovaro::Report(const std::string& eventName) {
  AnalyticsService::ReportEvent(eventName, eventParameters);
  eventParameters.Clear();
}

void AppMetEvents_Ovaro::PutCounts() {
  eventParameters.Set("Random_Show_Count", PlayerPrefs::GetInt("RandomShowCount", 0));
  eventParameters.Set("Random_Icon_Click_Count", PlayerPrefs::GetInt("RandomClickCount", 0));
}

void AppMetEvents_Ovaro::ButtonEvent(const std::string& type) {
  eventParameters.Set(type, "Click");
  Report("Button_Click");
}

void AppMetEvents_Ovaro::PopUpOpenEvent(const std::string& type) {
  eventParameters.Set(type, "Open");
  Report("PopUp_Open");
}

void AppMetEvents_Ovaro::VideoAdsStarted(const std::string& placement) {
  eventParameters.Set("Placement", placement);
  Report("RewardAds_Started");
}

void AppMetEvents_Ovaro::VideoAdsWatch(const std::string& placement) {
  eventParameters.Set("Placement", placement);
  Report("RewardAds_Watch");
}

void AppMetEvents_Ovaro::RewardAdsClick(const std::string& placement) {
  eventParameters.Set("Placement", placement);
  Report("Rewarded_Click");
}

void AppMetEvents_Ovaro::InterstitalAdsWatch(const std::string& placement) {
  eventParameters.Set("Placement", placement);
  Report("Interatital_Watch");
}

void AppMetEvents_Ovaro::InterstitalAdsClick(const std::string& placement) {
  eventParameters.Set("Placement", placement);
  Report("Interatital_Click");
}

void AppMetEvents_Ovaro::AppOpenWatch(const std::string& placement) {
  eventParameters.Set("Placement", placement);
  Report("AppOpen_Watch");
}

void AppMetEvents_Ovaro::BannerAdsTap(const std::string& type) {
  eventParameters.Set("Banner_Type", type);
  Report("Banner_Ad_Tap");
}

void AppMetEvents_Ovaro::BannerAdsTap() {
  eventParameters.Set("Banner_Show", true);
  Report("Banner_Ad_Tap");
}

void AppMetEvents_Ovaro::NotificationOpen(const std::string& type) {
  eventParameters.Set("Type", type);
  Report("Notification_Open");
}

void AppMetEvents_Ovaro::WalletToastStatus(const std::string& reason) {
  eventParameters.Set("StatusReason", reason);
  Report("Wallet_ToastStatus");
}

void AppMetEvents_Ovaro::HistoryEvent(const std::string& senderAddress, const std::string& recipeintAddress,
                                      const std::string& amount, const std::string& status) {
  eventParameters.Set("Sender_Address", senderAddress);
  eventParameters.Set("Recipient_Address", recipeintAddress);
  eventParameters.Set("Zuvo_Amount", amount);
  eventParameters.Set("Status", status);
  Report("History_Open");
}

void AppMetEvents_Ovaro::TransactionEvent(const std::string& senderAddress, const std::string& recipeintAddress,
                                          const std::string& amount, const std::string& date,
                                          int transactionNo) {
  eventParameters.Set("Sender_Address", senderAddress);
  eventParameters.Set("Recipient_Address", recipeintAddress);
  eventParameters.Set("Zuvo_Amount", amount);
  eventParameters.Set("Date", date);
  eventParameters.Set("Transaction_No", transactionNo);
  Report("Coin_Transaction");
}

void AppMetEvents_Ovaro::Race_Result(int racePosition, int raceReward) {
  eventParameters.Set("Player_Rank", racePosition);
  eventParameters.Set("Race_Reward", raceReward);
  Report("Race_Result");
}

void AppMetEvents_Ovaro::Puzzle_Unlock(int puzzleID, int puzzlePieceNo, int puzzleLeft, bool isUnlockByAds) {
  eventParameters.Set("Puzzle_ID", puzzleID);
  eventParameters.Set("Puzzle_Piece_No", puzzlePieceNo);
  eventParameters.Set("Puzzle_Left", puzzleLeft);
  if (isUnlockByAds) {
    eventParameters.Set("isUnlockByAds", true);
    Report("Puzzle_Unlock");
  }
  eventParameters.Clear();
}

void AppMetEvents_Ovaro::ClaimDailyRewards(int dayNo, int dayReward) {
  eventParameters.Set("Day_No", dayNo);
  eventParameters.Set("Day_Rewards", dayReward);
  eventParameters.Set("Total_Coins", SaturatingAdd(GlobalValues_Ovaro::Coins(), dayReward));
  eventParameters.Set("Date", DateText());
  eventParameters.Set("Time", TimeText());
  eventParameters.Set("Game_Version", Application::version());
  Report("Daily_Reward_Tap");
}

void AppMetEvents_Ovaro::FirstTimeUser() {
  eventParameters.Set("NewUser_Count", 1);
  eventParameters.Set("Device_ID", Application::deviceUniqueIdentifier());
  AnalyticsValue token;  // no value until the push service has delivered one
  if (auto controller = FirebaseNotificationController::Instance; controller && controller->tokenID)
    token = *controller->tokenID;
  eventParameters.Set("FCM_Token", token);
  eventParameters.Set("Total_Coins", GlobalValues_Ovaro::Coins());
  eventParameters.Set("Date", DateText());
  eventParameters.Set("Time", TimeText());
  eventParameters.Set("Game_Version", Application::version());
  Report("New_Users");
}

void AppMetEvents_Ovaro::Level_Failed(int levelNo, bool isMasterLevel, bool isRetryPress, bool isSkipLevel,
                                      bool isAddSeconds, bool isRandomIcon, bool isRandomIconClick,
                                      int levelTime) {
  eventParameters.Set("Level_No", levelNo);
  eventParameters.Set("Master_Level", isMasterLevel);
  if (isMasterLevel) {
    eventParameters.Set("LevelTime_Seconds", levelTime);
    eventParameters.Set("Add_More_Seconds", isAddSeconds);
  }
  eventParameters.Set("Total_Coins", GlobalValues_Ovaro::Coins());
  eventParameters.Set("Level_Retry", isRetryPress);
  eventParameters.Set("Skip_Level", isSkipLevel);
  eventParameters.Set("Random_Icon", isRandomIcon);
  eventParameters.Set("Random_Is_Click", isRandomIconClick);
  PutCounts();
  eventParameters.Set("Time", TimeText());
  eventParameters.Set("Game_Version", Application::version());
  Report("Level_Failed");
}

void AppMetEvents_Ovaro::Level_Win(int levelNo, bool isMasterLevel, bool isAddSeconds, bool isDoubleCoin,
                                   int rewardCoin, int levelCoins, int levelTime, bool isRandomIcon,
                                   bool isRandomIconClick) {
  eventParameters.Set("Level_No", levelNo);
  eventParameters.Set("Master_Level", isMasterLevel);
  if (isMasterLevel) eventParameters.Set("LevelTime_Seconds", levelTime);
  eventParameters.Set("Level_Coin", levelCoins);
  if (isDoubleCoin) {
    eventParameters.Set("Multiplier_Use", true);
    eventParameters.Set("Rewarded_Coin", rewardCoin);
  }
  eventParameters.Set("Total_Coins", rewardCoin + levelCoins + GlobalValues_Ovaro::Coins());
  eventParameters.Set("Add_More_Seconds", isAddSeconds);
  eventParameters.Set("Random_Icon", isRandomIcon);
  eventParameters.Set("Random_Is_Click", isRandomIconClick);
  PutCounts();
  eventParameters.Set("Time", TimeText());
  eventParameters.Set("Game_Version", Application::version());
  Report("Level_Win");
}
