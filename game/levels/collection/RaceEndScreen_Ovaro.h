#pragma once
// RaceEndScreen_Ovaro: the screen that ends a race: the player's place with its trophy and the coins the
// race announced; the claim pays through its pile of coins, ends the race and returns to the win screen.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RaceEndScreen_Ovaro : public Behaviour {
 public:
  static inline Ref<RaceEndScreen_Ovaro> Instance;

  Ref<Image> rankTrophy;
  std::vector<std::shared_ptr<Sprite>> rankTrophySprites;  ///< first, second, third place
  Ref<GameObject> winCoinEffect;
  Ref<Text> rewardTxt;
  Ref<Text> playerPlaceTxt;

  void Awake() override;
  /// `no`: the player's place from 0; `playerReward`: the coins the race script announces.
  void setPlayerPlace(int no, int playerReward);
  /// The claim button (runs on as a task of the screen).
  void ClaimReward();

 private:
  Task Claim();
};
