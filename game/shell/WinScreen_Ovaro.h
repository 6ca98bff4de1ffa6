#pragma once
// WinScreen_Ovaro: the screen that ends a won level: a random emoji, the level's coins, and after 1.5 s
// the claim button that pays the pile of coins and plays the next level.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class WinScreen_Ovaro : public Behaviour {
 public:
  Ref<GameObject> winCoinEffect;
  Ref<GameObject> claimBtn;
  std::vector<Ref<GameObject>> emojis;
  Ref<Text> winCoinTxt;

  void OnEnable() override;
  void nextGame();
  Task showDelayClaimBtn();
};
