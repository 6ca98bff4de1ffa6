#include "game/rewards/WalletRecieveManager_Ovaro.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/rewards/WalletManager_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"

void WalletRecieveManager_Ovaro::OnEnable() {
  AppMetEvents_Ovaro::Instance->PopUpOpenEvent("Recieve_Coin_Screen");
  availBalanceTxt->text = WalletManager_Ovaro::BalanceText();
  addressTxt->text = PlayerPrefs::GetString("UserAddress");
}

void WalletRecieveManager_Ovaro::Back() {
  AppMetEvents_Ovaro::Instance->ButtonEvent("Recieve_Coin_Screen_Back");
  gameObject()->SetActive(false);
}
