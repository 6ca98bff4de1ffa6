#pragma once
// WalletRecieveManager_Ovaro: the wallet's receive screen: the player's full address and balance.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class WalletRecieveManager_Ovaro : public Behaviour {
 public:
  Ref<Text> availBalanceTxt;
  Ref<Text> addressTxt;

  void OnEnable() override;
  void Back();
};
