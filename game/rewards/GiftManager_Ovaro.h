#pragma once
// GiftManager_Ovaro: the gift screen. A rewarded ad unwraps a gift of coins; the claim pays it through
// the gift pile of coins, and the gift can be won again at once.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class GiftManager_Ovaro : public Behaviour {
 public:
  /// The gift in coins, drawn by setCoins; the gift pile pays it.
  int coinRewards = 0;
  /// The gift pile of coins.
  Ref<GameObject> giftCoinFx;
  /// Shown once the gift is paid for by an ad.
  Ref<GameObject> claimBtn;
  Ref<Text> coinTxt;
  Ref<GameObject> giftObj, giftTitleObj, giftSubTitleObj;
  /// The button that starts the ad.
  Ref<GameObject> giftClaimBtnObj;
  static inline Ref<GiftManager_Ovaro> Instance;

  void Awake() override;
  void OnEnable() override;

  // Buttons.
  void watchGiftCoin();
  void claimCoins();
  void backGiftScreen();

  /// Draws an even gift: 200..400 below the coin limit, 50..100 from it on.
  void setCoins();
  void coinDemo();
};
