#pragma once
// game/ads: the ad facade and its dispatch here; one folder per network's adapter (google, audience,
// yandex) and the audio ads (audio). Uses engine/, platform/ads and platform/analytics, and the game's
// shell, levels, rewards and services it reports to.
//
// AdManager_Ovaro: the ad facade. Screens call ConfirmInter for an interstitial and Reward for a
// rewarded ad; the backend's text switches decide whether a network is asked and in which order, the
// facade keeps the pause between interstitials and the pending-reward state a rewarded ad carries.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/analytics/AnalyticsService.h"

class AdManager_Ovaro : public Behaviour {
 public:
  /// The one facade; its object outlives scene loads.
  static inline Ref<AdManager_Ovaro> instance;
  /// Parameters of the "AdsCheck" event; each request sets its own key, so later events carry both.
  static inline EventParameters eventParameters;
  /// True while a VPN connection is up (the last check's answer).
  static inline bool VapnIsOn = false;

  // Switches from the backend answer: texts compared exactly with "true", "false", "1", "2", "3".
  std::string showaAd;
  std::string PreLoad;
  /// "1": Google, then Audience Network; "2": Audience Network, then Google; "3": Audience Network, then Yandex.
  std::string Adtype;
  std::string appopenshow;
  std::string WalletShow;
  std::string Winfailads;
  std::string Wingetbutton;
  std::string AudiomobAd;
  std::string AudiomobAdShowType;
  std::string audiomobAdRewad;
  std::string audioMobtime;
  std::string PrivacyPolicy;
  std::string ReviewPopup;
  std::string ReviewType;
  std::string AppPopUp;
  /// Scene value: "false" prices the player's currency by country, anything else in dollars.
  std::string dollarSine = "false";

  // Interstitial pause.
  float intervalTime = 0;  ///< seconds
  float timer = 0;         ///< seconds left
  bool canshowInter = false;

  // Pending-reward flags: a requester clears them with resetBools and sets exactly one.
  bool isSkipLevel = false;
  bool isUnlockPuzzle = false;
  bool isLevelMultiplier = false;
  bool isSpecialPinMultiplier = false;
  bool isGiftCoins = false;
  bool isSurpriseCoins = false;
  bool isAddSeconds = false;

  int coinReward = 0;
  int hardLevelTime = 0;  ///< seconds
  bool isSecondsActive = false;

  bool isLevelLoad = false;
  int sceneNumber = 0;
  bool isRandomSurprise = false;
  bool isRandomSurpriseClaim = false;
  bool isLevelShow = false;
  std::vector<int> intlist;
  int iconIndex = 0;
  int minVal = 0;
  int maxVal = 16;

  /// The pop-up a rewarded request shows when no ad is ready.
  Ref<GameObject> PopupShow;
  std::vector<std::function<void()>> InvokeSdkAction;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ConfirmInter();
  /// `rt` is the placement text handed to the network's show call.
  void Reward(const std::string& rt);
  void resetBools();
  /// The reward-dispatch task; the caller starts it on the facade. After 0.1 s of game time it pays the
  /// first pending-reward flag that is set. A request pays at most once however often its ad reports.
  Task DelayCompleteRewardedVideo();
  void CompleteRewardedVideo();
  /// Appends minVal..maxVal-1 to intlist, then shuffles the whole list.
  void generateNo();
  void ResetTimer();
  void updatewatsh();
  void AdsCounter();
  void InvokeIrs();

 private:
  void ReportAdsCheck(const std::string& key);
  // The branches of the reward dispatch, one per pending-reward flag.
  void SkipLevel();
  void UnlockPuzzle();
  void LevelMultiplier();
  void SpecialPinMultiplier();
  void GiftCoins();
  void SurpriseCoins();
  void AddSeconds();
  /// Closes the Google app-open window for the scene reload that follows.
  static void HoldAppOpen();

  /// Set by each rewarded request, spent by the dispatch that pays it: one ad watched, one reward.
  bool rewardOwed_ = false;
};
