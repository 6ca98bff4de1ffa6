#pragma once
// RandomIconAd_Ovaro: the surprise-coins icon on the game screen. It shows the picture the ad facade's
// icon order points at, pulses, and on a tap asks for a rewarded ad; when the reward is granted it
// draws an even amount of coins that the surprise pile pays.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class RewardManager_Ovaro;
class Sprite;

class RandomIconAd_Ovaro : public Behaviour {
 public:
  static inline Ref<RandomIconAd_Ovaro> Instance;
  /// The icon pulses between these two scales of its size.
  static constexpr float kPulseSmallest = 0.7f, kPulseLargest = 1.15f;

  /// The presenter whose surprise pile pays the amount.
  Ref<RewardManager_Ovaro> rewadPileHolder;
  Ref<Image> icon;
  std::vector<std::shared_ptr<Sprite>> iconSprites;
  /// Bounds of the amount: minCoin inclusive, maxCoin exclusive before the rounding up to even.
  int minCoin = 0, maxCoin = 0;
  /// The amount of the current surprise, in coins.
  int coinRewards = 50;

  void Awake() override;
  void Start() override;

  /// The icon's button: counts the tap and asks for the rewarded ad.
  void WatchAds();
  /// Draws the amount once the ad's reward is granted.
  void setCoins();
  [[nodiscard]] int GetCoins() const { return coinRewards; }
  /// The reward dispatch's surprise branch once the ad paid: draws the amount, shows the pile, hides the icon.
  void PaySurprise();
  /// The request's no-ad window was closed: the level takes the player's hands again.
  void RequestEndedWithoutAd();

 private:
  bool awaitingReward_ = false;
};

/// Closes the pop-up it sits on (the facade's no-ad window).
class pupOff_Ovaro : public Behaviour {
 public:
  void Off();
};
