#include "game/rewards/WalletManager_Ovaro.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/rewards/TransactionRecord.h"
#include "game/rewards/WalletTranscationManager_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "platform/clipboard/SystemClipboard.h"
#include "platform/toast/Toast.h"

namespace {

AppMetEvents_Ovaro& Events() { return *AppMetEvents_Ovaro::Instance; }

void PopIn(Transform* t, float delay) {
  tween::Scale(t, 1.0f, 0.3f).SetDelay(delay).SetEase(tween::Ease::OutBack);
}

}  // namespace

std::string WalletManager_Ovaro::BalanceText() {
  return std::to_string(GlobalValues_Ovaro::Coins()) + " <sprite name=\"zuvo\">";
}

std::string WalletManager_Ovaro::NewAddress() {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string address;
  for (int i = 0; i < 27; ++i) address += kAlphabet[Random::Range(0, 36)];
  return address;
}

void WalletManager_Ovaro::Awake() {
  if (!Instance) Instance = this;
}

void WalletManager_Ovaro::OnEnable() { CheckTransaction(); }

void WalletManager_Ovaro::Start() {
  lockScreen->SetActive(false);
  HistoryScreen->SetActive(false);
  sendCoinScreen->SetActive(false);
  recieveCoinScreen->SetActive(false);
  if (PlayerPrefs::HasKey("UserAddress")) {
    myAddress = PlayerPrefs::GetString("UserAddress");
  } else {
    myAddress = NewAddress();
    PlayerPrefs::SetString("UserAddress", myAddress);
  }
  balanceTxt->text = availBalanceTxt->text = BalanceText();
  // By characters: a stored address need not be the 27 letters and digits the game makes.
  const std::size_t length = Utf8Length(myAddress);
  addressTxt->text = Utf8Head(myAddress, 5) + "..." + (length > 22 ? Utf8Head(Utf8Tail(myAddress, length - 22), 5) : "");
}

void WalletManager_Ovaro::CheckTransaction() {
  balanceTxt->text = availBalanceTxt->text = BalanceText();
  GameManager::Instance->coinTxt->text = std::to_string(GlobalValues_Ovaro::Coins());
  ShowHistoryFrom(0);
}

void WalletManager_Ovaro::ShowHistoryFrom(int first) {
  Transform* holder = transcationHolder->transform();
  // Taken off the holder at once, so the new rows are its only children from here on.
  while (!holder->children().empty()) {
    Transform* row = holder->children().back();
    row->SetParent(nullptr);
    Destroy(row->gameObject());
  }
  const auto held = transaction_record::HeldRecords();
  historyCount_ = static_cast<int>(held.size());
  const int page = historyPageRows > 0 ? historyPageRows : std::max(1, historyCount_);
  historyFirst_ = std::clamp(first, 0, std::max(0, (historyCount_ - 1) / page * page));
  for (int k = historyFirst_; k < std::min(historyCount_, historyFirst_ + page); ++k) {
    const int i = held[static_cast<std::size_t>(k)];
    auto* row = Instantiate(contentPrefab, holder)->GetComponent<WalletTranscationManager_Ovaro>();
    row->ID = i;
    row->setData(PlayerPrefs::GetString(transaction_record::Key("Address_", i)),
                 PlayerPrefs::GetString(transaction_record::Key("Amount_", i)),
                 PlayerPrefs::GetString(transaction_record::Key("Date_", i)));
  }
  noHistoryTxt->SetActive(historyCount_ == 0);
}

void WalletManager_Ovaro::backButton() {
  Events().ButtonEvent("Back_Wallet");
  auto& gm = *GameManager::Instance;
  // Once it is out of sight the wallet is put away, so the next opening shows today's balance and
  // history rather than what it held when it slid out. An opening meanwhile stops this slide.
  tween::LocalMove(gm.walletScreen->transform(), {684, 0, 0}, 0.5f).OnComplete([screen = gm.walletScreen] {
    if (screen) screen->SetActive(false);
  });
  gm.isPopUp = false;
}

void WalletManager_Ovaro::SendCoins() {
  Events().ButtonEvent("Send_Coin");
  AdManager_Ovaro::instance->ConfirmInter();
  if (!SendingUnlocked()) {
    lockScreen->SetActive(true);
    return;
  }
  PlayerPrefs::SetInt("UnlockSendFeature", 1);
  recieveCoinScreen->SetActive(false);
  sendCoinScreen->SetActive(true);
}

bool WalletManager_Ovaro::SendingUnlocked() {
  return GlobalValues_Ovaro::Coins() > 24999 || PlayerPrefs::HasKey("UnlockSendFeature");
}

void WalletManager_Ovaro::RecieveCoins() {
  AdManager_Ovaro::instance->ConfirmInter();
  Events().ButtonEvent("Recieve_Coin");
  sendCoinScreen->SetActive(false);
  recieveCoinScreen->SetActive(true);
}

void WalletManager_Ovaro::DepositWithdraw(const std::string& EventName) {
  Events().ButtonEvent(EventName);
  if (GlobalValues_Ovaro::Coins() < 25001) OpenLockScreen();
  else OpenMaintenanceScreen();
}

void WalletManager_Ovaro::OpenLockScreen() {
  Events().PopUpOpenEvent("Wallet_LockScreen");
  for (auto* part : {&lockObj, &titleObj, &closeBtnObj}) (*part)->transform()->localScale = glm::vec3(0.0f);
  PopIn(lockObj->transform(), 0.0f);
  PopIn(titleObj->transform(), 0.2f);
  PopIn(closeBtnObj->transform(), 0.4f);
  lockScreen->SetActive(true);
}

void WalletManager_Ovaro::OpenMaintenanceScreen() {
  Events().PopUpOpenEvent("Wallet_Maintenance");
  // The panel is shared with a send's detail: a detail opened earlier must not show through the message.
  if (detailRows) detailRows->SetActive(false);
  noteTxt->SetActive(false);
  descriptionTxt->text = maintenanceText;
  HistoryScreen->SetActive(true);
}

void WalletManager_Ovaro::CloseLockScreen() {
  Events().ButtonEvent("Close_Wallet_LockScreen");
  lockScreen->SetActive(false);
}

void WalletManager_Ovaro::CloseHistoryScreen() {
  Events().ButtonEvent("Close_Wallet_History");
  HistoryScreen->SetActive(false);
}

void WalletManager_Ovaro::CopyAddress() {
  Events().ButtonEvent("Copy_Wallet_Address");
  SystemClipboard::SetText(myAddress);
  Toast::Success("Your wallet address has been copied!", 2.0f);
}
