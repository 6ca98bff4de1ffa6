/*
 * Routes interstitial and rewarded requests to a network adapter that has an ad ready, and pays
 * the reward once an ad is reported as watched. A requester sets one pending-reward flag and calls
 * Reward; the payment comes back later through DelayCompleteRewardedVideo, which reads that flag
 * and runs the matching branch. The text switches and the adapters' ready flags are read at each
 * request, so a changed value applies from the next one. Update counts down the pause between
 * interstitials, and ConfirmInter and ResetTimer restart it.
 */
#include "game/ads/AdManager_Ovaro.h"

#include "game/ads/RandomIconAd_Ovaro.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/RandomIconAd_Ovaro.h"
#include "game/ads/audience/FBAdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsInterstitial_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsRewardedAd_Ovaro.h"
#include "game/levels/bonus/CoinMultiplier_Ovaro.h"
#include "game/levels/collection/PlayerRace_Ovaro.h"
#include "game/levels/collection/PuzzleManager_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/rewards/GiftManager_Ovaro.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/LevelManager_Ovaro.h"
#include "game/shell/WinScreen_Ovaro.h"

namespace {
// Read from the stored preferences on each call, so a change applies to the next request; an
// absent key counts as 0, which leaves ads on.
bool NoAds() { return PlayerPrefs::GetInt("GmNoAd", 0) != 0; }

/// The adapter behind `ref` when it is there and its ad is ready.
template <class T>
T* Ready(const Ref<T>& ref, bool T::*flag) {
  // The pointer is tested before the flag, so an adapter that is absent gives the same null as one
  // with no ad loaded, and callers need a single check.
  T* adapter = ref.get();
  return adapter && adapter->*flag ? adapter : nullptr;
}
}  // namespace

void AdManager_Ovaro::Awake() {
  // A second copy, such as one brought in by a scene load, removes itself and returns before it
  // can replace the instance or add its hook.
  if (instance && instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
  Ref<AdManager_Ovaro> self = this;
  InvokeSdkAction.push_back([self] {
    if (self) self->InvokeIrs();
  });
}

void AdManager_Ovaro::Start() { Application::targetFrameRate = 60; }

void AdManager_Ovaro::Update() {
  // The frame that takes the timer to zero or below still leaves canshowInter false. With 0.01 s
  // left and a 0.016 s frame, the timer becomes -0.006 now and the flag turns true on the next
  // Update.
  if (timer > 0) {
    timer -= Time::deltaTime;
    canshowInter = false;
  } else {
    canshowInter = true;
  }
}

void AdManager_Ovaro::ReportAdsCheck(const std::string& key) {
  eventParameters.Set(key, std::string("Click"));
  AnalyticsService::ReportEvent("AdsCheck", eventParameters);
}

void AdManager_Ovaro::ConfirmInter() {
  if (NoAds()) return;
  Log::Info("adstest");
  if (showaAd != "true") return;
  // Reported ahead of the PreLoad and pause checks, so the event counts requests made with ads
  // switched on, not interstitials shown.
  ReportAdsCheck("InterButtonClick");
  if (PreLoad != "true") return;
  if (!canshowInter) return;

  auto* google = Ready(GoogleAdMob_Ovaro::Instash, &GoogleAdMob_Ovaro::InterReady);
  auto* audience = Ready(FBAdManager_Ovaro::Instash, &FBAdManager_Ovaro::FBInterLoaded);
  // The order matters only when both networks are ready. Under "1" with no Google ad, google is
  // null and a ready Audience Network ad is shown instead.
  if (Adtype == "1") {
    if (google)
      google->ShowInterstitialAd();
    else if (audience)
      audience->ShowInterstitial();
  } else if (Adtype == "2") {
    if (audience)
      audience->ShowInterstitial();
    else if (google)
      google->ShowInterstitialAd();
  } else if (Adtype == "3") {
    // Yandex is looked up in this order only, and Google is no candidate here even when it has an
    // ad.
    auto* yandex = Ready(YandexMobileAdsInterstitial_Ovaro::Instash, &YandexMobileAdsInterstitial_Ovaro::YandexInterLoad);
    if (audience)
      audience->ShowInterstitial();
    else if (yandex)
      yandex->ShowInterstitial();
  } else {
    // Any other Adtype leaves before the pause is restarted, so the next call is not held back by
    // this one.
    return;
  }
  // The pause starts again whether or not a network had an ad to show.
  canshowInter = false;
  timer = intervalTime;
}

void AdManager_Ovaro::Reward(const std::string& rt) {
  // Arms one payment; the dispatch refuses to pay without it. It is set ahead of the no-ads branch
  // because that branch is paid through the same dispatch.
  rewardOwed_ = true;
  if (NoAds()) {
    StartCoroutine(DelayCompleteRewardedVideo());
    return;
  }
  if (showaAd == "true") {
    ReportAdsCheck("RewadButtonClick");
    if (PreLoad != "true") return;
    auto* google = Ready(GoogleAdMob_Ovaro::Instash, &GoogleAdMob_Ovaro::RewadReady);
    auto* audience = Ready(FBAdManager_Ovaro::Instash, &FBAdManager_Ovaro::FBRewadLoaded);
    if (Adtype == "1") {
      // The first adapter that takes the request ends the method. Falling out of the chain means
      // that no adapter in the order was ready or that Adtype is unknown, and leads to the pop-up
      // below.
      if (google) return google->ShowRewardedAd(rt);
      if (audience) return audience->ShowRewardedVideo(rt);
    } else if (Adtype == "2") {
      if (audience) return audience->ShowRewardedVideo(rt);
      if (google) return google->ShowRewardedAd(rt);
    } else if (Adtype == "3") {
      auto* yandex = Ready(YandexMobileAdsRewardedAd_Ovaro::Inasth, &YandexMobileAdsRewardedAd_Ovaro::YandexRewadLoad);
      if (audience) return audience->ShowRewardedVideo(rt);
      // This show call takes no placement text, so rt goes unused on the Yandex route.
      if (yandex) return yandex->ShowRewardedAd();
    }
  }
  if (PopupShow) PopupShow->SetActive(true);
}

// Has to run before a requester sets its own flag, as WatchAds does. The dispatch pays the first
// set flag in its chain, so a leftover isSkipLevel would be paid in place of a new
// isSurpriseCoins. rewardOwed_ is not touched, since it belongs to Reward and the dispatch.
void AdManager_Ovaro::resetBools() {
  isSkipLevel = false;
  isGiftCoins = false;
  isAddSeconds = false;
  isUnlockPuzzle = false;
  isSpecialPinMultiplier = false;
  isLevelMultiplier = false;
  isSurpriseCoins = false;
}

Task AdManager_Ovaro::DelayCompleteRewardedVideo() {
  co_await Wait(0.1);
  // A network may report one ad's reward twice; the skip, puzzle and level-multiplier flags stay set
  // after they pay, so a second report would pay again. Only a request not yet paid is paid.
  const bool any = isSkipLevel || isUnlockPuzzle || isLevelMultiplier || isSpecialPinMultiplier || isGiftCoins ||
                   isSurpriseCoins || isAddSeconds;
  if (!any) co_return;
  if (!rewardOwed_) {
    Log::Warning("ads: a reward was reported again for a request that has been paid; nothing more is paid");
    co_return;
  }
  // Spent before the branch runs, so even a branch that throws is not paid again. With two reports
  // for one level skip, the first clears this and skips; the second finds isSkipLevel still set
  // but nothing owed, and only logs.
  rewardOwed_ = false;
  if (isSkipLevel)
    SkipLevel();
  else if (isUnlockPuzzle)
    UnlockPuzzle();
  else if (isLevelMultiplier)
    LevelMultiplier();
  else if (isSpecialPinMultiplier)
    SpecialPinMultiplier();
  else if (isGiftCoins)
    GiftCoins();
  else if (isSurpriseCoins)
    SurpriseCoins();
  else if (isAddSeconds)
    AddSeconds();
}

// Needs a live Google adapter whichever network showed the ad, because the reference is taken
// without a check.
void AdManager_Ovaro::HoldAppOpen() {
  auto& google = *GoogleAdMob_Ovaro::Instash;
  google.AppShow = false;
  google.StartCoroutine(google.callappopentrue2());
}

void AdManager_Ovaro::SkipLevel() {
  HoldAppOpen();
  auto& events = *AppMetEvents_Ovaro::Instance;
  events.VideoAdsWatch("Skip_Level");
  auto& level = *GameLevel_Ovaro::Instance;
  const int gameLevel = GlobalValues_Ovaro::GameLevel();
  // Sent before the stored index moves, so the event names the level being left. The index counts
  // from 0 and the event from 1: index 4 is reported as level 5.
  events.Level_Failed(gameLevel + 1, level.isHardLevel, false, true, false, isRandomSurprise, isRandomSurpriseClaim,
                      level.levelTotalTime);
  // On the last level the player stays where they are and the surprise-icon order does not move.
  if (gameLevel < LevelManager_Ovaro::Instance->totalLevels() - 1) {
    // With 10 levels, index 8 moves on to 9, while index 9 fails the test above and stays.
    GlobalValues_Ovaro::SetGameLevel(gameLevel + 1);
    isLevelLoad = false;
    isRandomSurprise = false;
    // The size is cast to int before the subtraction, so an empty list gives -1 and takes the
    // refill branch; unsigned arithmetic would give a huge bound instead.
    if (iconIndex < static_cast<int>(intlist.size()) - 1) {
      ++iconIndex;
    } else {
      iconIndex = 0;
      generateNo();
    }
  }
  auto& game = *GameManager::Instance;
  if (game.raceIndicator && game.raceIndicator->activeInHierarchy())
    PlayerRace_Ovaro::Instance->pushRank();
  else
    SceneManager::LoadSceneAsync(SceneManager::GetActiveSceneIndex());
}

void AdManager_Ovaro::UnlockPuzzle() {
  AppMetEvents_Ovaro::Instance->VideoAdsWatch("Unlock_Puzzle");
  PuzzleManager_Ovaro::Instance->setPuzzlePiece();
  // Asked after setPuzzlePiece, so the answer takes in whatever that call changed. On false, the
  // level's flag and its visible piece are switched off together.
  if (!GameManager::Instance->checkPuzzle()) {
    auto& level = *GameLevel_Ovaro::Instance;
    level.isPuzzlePiece = false;
    level.puzzlePiece->SetActive(false);
  }
}

void AdManager_Ovaro::LevelMultiplier() {
  AppMetEvents_Ovaro::Instance->VideoAdsWatch("Level_Coin_Multiplier");
  auto& game = *GameManager::Instance;
  // Only displays coinReward, so the requester must have stored the amount before the reward
  // arrives.
  game.winScreenInstance->winCoinTxt->text = std::to_string(coinReward);
  game.winMultiplier->rewardBtn->SetInteractable(false);
  game.winCoinAnim->isRewardAdCoin = true;
}

void AdManager_Ovaro::SpecialPinMultiplier() {
  AppMetEvents_Ovaro::Instance->VideoAdsWatch("Pin_Coin_Multiplier");
  isSpecialPinMultiplier = false;
  // The special pin screen is its own component; until the game has it, the branch ends here as it
  // does whenever the screen is missing.
  throw std::runtime_error("the special pin screen (SpecialPinManager_Ovaro) is not in this scene");
}

void AdManager_Ovaro::GiftCoins() {
  AppMetEvents_Ovaro::Instance->VideoAdsWatch("Gift_Coin_Claim");
  isGiftCoins = false;
  auto& gift = *GiftManager_Ovaro::Instance;
  gift.setCoins();
  gift.claimBtn->SetActive(true);
  gift.giftClaimBtnObj->SetActive(false);
  gift.coinTxt->text = std::to_string(gift.coinRewards);
}

void AdManager_Ovaro::SurpriseCoins() {
  isRandomSurpriseClaim = true;
  // WatchAds raised this flag when it asked for the ad. It is lowered before PaySurprise, which
  // can throw, so a failure there does not leave the level held under a pop-up.
  GameManager::Instance->isPopUp = false;
  // Draws the amount, shows the surprise pile and hides the icon; a missing icon ends the branch here.
  RandomIconAd_Ovaro::Instance->PaySurprise();
  AppMetEvents_Ovaro::Instance->VideoAdsWatch("Surprise_Random_Coins");
  isSurpriseCoins = false;
}

void AdManager_Ovaro::AddSeconds() {
  HoldAppOpen();
  auto& level = *GameLevel_Ovaro::Instance;
  hardLevelTime = level.levelTotalTime;
  auto& events = *AppMetEvents_Ovaro::Instance;
  events.VideoAdsWatch("Add_Level_Seconds");
  isAddSeconds = false;
  isSecondsActive = true;
  // The extended time lives on the facade, which survives the scene load below, so the reloaded
  // level can read it: a total of 30 s becomes 32.
  hardLevelTime += 2;
  events.Level_Failed(GlobalValues_Ovaro::GameLevel() + 1, level.isHardLevel, false, false, true, isRandomSurprise,
                      isRandomSurpriseClaim, level.levelTotalTime);
  SceneManager::LoadSceneAsync(SceneManager::GetActiveSceneIndex());
  events.VideoAdsStarted("Add_Level_Seconds");
}

// Takes the same route as an adapter's report, so it pays only when a flag is set and a request is
// still owed.
void AdManager_Ovaro::CompleteRewardedVideo() { StartCoroutine(DelayCompleteRewardedVideo()); }

void AdManager_Ovaro::generateNo() {
  for (int i = minVal; i < maxVal; ++i) intlist.push_back(i);
  // Each value is paired with a new GUID and the pairs are sorted by that text, which leaves the
  // values in an arbitrary order. The value itself would decide only between two equal GUIDs.
  std::vector<std::pair<std::string, int>> keyed;
  keyed.reserve(intlist.size());
  for (int v : intlist) keyed.emplace_back(Guid::NewGuid(), v);
  std::sort(keyed.begin(), keyed.end());
  intlist.clear();
  for (auto& [guid, v] : keyed) intlist.push_back(v);
}

// Clears canshowInter as well as setting the timer, so an interstitial asked for before the next
// Update is refused too.
void AdManager_Ovaro::ResetTimer() {
  canshowInter = false;
  timer = intervalTime;
}

void AdManager_Ovaro::updatewatsh() { PlayerPrefs::SetInt("Watchads", PlayerPrefs::GetInt("Watchads", 0) + 1); }

void AdManager_Ovaro::AdsCounter() {}

void AdManager_Ovaro::InvokeIrs() { Log::Info("Hello"); }
