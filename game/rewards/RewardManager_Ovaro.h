#pragma once
// game/rewards: coins paid out (coin piles, gifts, the daily reward, the added seconds) and the wallet
// (send, receive, transactions). Uses engine/, platform/ (clipboard, daily rewards, toast) and the game's
// shell, levels, ads and services.
//
// RewardManager_Ovaro: a pile of coins that pops up, flies to the coin counter and pays its reward into
// the balance coin by coin. Each presenter in the scene pays one kind of reward, chosen by its flag,
// and tidies up the screen it belongs to when it ends.
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class RewardManager_Ovaro : public Behaviour {
 public:
  Ref<GameObject> PilesCoinParent;
  bool isLevelCoin = false;
  bool isPuzzleCoin = false;
  bool isSurpriseCoin = false;
  bool isGiftCoin = false;
  bool isDailyRewad = false;
  bool isSpecialPin = false;
  Ref<GameObject> targetCoinPos;
  std::vector<glm::vec3> InitialPos;
  std::vector<glm::quat> InitialRotation;
  /// The reward was multiplied by a rewarded ad; cleared at the end of every run.
  bool isRewardAdCoin = false;

  void Awake() override;
  void OnEnable() override;

  // One pile per kind of reward; `noCoin` is not used, the pile always has its children's number.
  /// The level reward: levelCoins, or the facade's coinReward after a multiplier ad.
  void RewardPileOfCoin(int noCoin);
  /// The puzzle completion: 20 coins per coin of the pile.
  void RewardPuzzlePileOfCoin(int noCoin);
  /// The gift screen's coinRewards.
  void RewardGiftPileOfCoin(int noCoin);
  /// The surprise icon's coinRewards.
  void SurpriseRewardPileOfCoin(int noCoin);
  /// The daily reward just claimed.
  void DailyRewardPileOfCoin(int noCoin);
  /// The golden-pin bonus: rewardCoin / 10 per coin, or coinReward / n after a multiplier ad.
  void SpecialPinPileOfCoin(int noCoin);

  void Reset();
  Task hideEffect();

 private:
  /// Every coin adds share(n); with a total, the last coin also adds what the shares left of it.
  void RunPile(std::function<int(int n)> share, std::function<int()> total);
  /// A pile that pays amount() in all: amount() / n per coin and the remainder on the last.
  void RunPileOf(std::function<int()> amount);
};
