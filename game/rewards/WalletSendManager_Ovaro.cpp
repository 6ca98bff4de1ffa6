#include "game/rewards/WalletSendManager_Ovaro.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/rewards/TransactionRecord.h"
#include "game/shell/RecordDate.h"
#include "game/rewards/WalletManager_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/services/NewNotificationManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "platform/toast/Toast.h"

namespace {

AppMetEvents_Ovaro& Events() { return *AppMetEvents_Ovaro::Instance; }

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

/// The amount field as a whole number of type T; std::nullopt when it is none or does not fit.
template <class T>
std::optional<T> ReadCoins(const std::string& text) {
  T value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

void WalletSendManager_Ovaro::OnEnable() {
  Events().PopUpOpenEvent("Send_Coin_Screen");
  availBalanceTxt->text = WalletManager_Ovaro::BalanceText();
  recipientAddress->SetText("");
  zuvoAmt->SetText("");
  confirmScreen->SetActive(false);
  zuvoCoin = 0;
}

void WalletSendManager_Ovaro::ConvertZuvo() {
  // Digits only: a sign, a point or a pasted letter is taken out again as it is typed.
  const std::string& typed = zuvoAmt->text();
  std::string digits;
  std::copy_if(typed.begin(), typed.end(), std::back_inserter(digits), [](unsigned char c) { return std::isdigit(c); });
  if (digits != typed) return zuvoAmt->SetText(digits);  // comes back here with the digits
  zuvoAmountTxt->text = transaction_record::DisplayAmount(ReadCoins<long long>(digits).value_or(0));
}

void WalletSendManager_Ovaro::TextToUpper(InputField& field) { field.SetText(Upper(field.text())); }

void WalletSendManager_Ovaro::Refuse(const std::string& toast, float seconds, const std::string& reason,
                                     bool reportFirst) {
  if (reportFirst) Events().WalletToastStatus(reason);
  Toast::Error(toast, seconds);
  if (!reportFirst) Events().WalletToastStatus(reason);
}

void WalletSendManager_Ovaro::SendZuvoBtn() {
  // A number too large for the balance's 32 bits can never be covered by it: it is refused as an
  // amount above the balance, after the checks that come before that one.
  bool tooLarge = false;
  if (!zuvoAmt->text().empty()) {
    if (auto coins = ReadCoins<int>(zuvoAmt->text())) zuvoCoin = *coins;
    else tooLarge = true;
  }
  const std::string recipient = recipientAddress->text();
  if (Application::internetReachability() == NetworkReachability::NotReachable)
    return Refuse("You are not connected to the internet. Check your network then try again!", 2.0f, "No_Internet");
  if (recipient.size() <= 13) return Refuse("Invalid address... Please check recipient address !", 2.0f, "Invalid_Address");
  if (Upper(recipient) == Upper(PlayerPrefs::GetString("UserAddress")))
    return Refuse("You can not send coins in your own wallet!", 2.0f, "Same_Address");
  if (!tooLarge && zuvoCoin <= 100)
    return Refuse("The transfer amount must be over 100 coins. Please update your amount and try again", 4.0f,
                  "Amount_Less_100");
  if (tooLarge || zuvoCoin > GlobalValues_Ovaro::Coins())
    return Refuse("Insufficient coins in your wallet to initiate the transfer. Please collect more coins to proceed.",
                  4.0f, "Insufficient_Coins", true);

  const int i = PlayerPrefs::GetInt("TransactionID", 0);
  const std::string address = Upper(recipient);
  PlayerPrefs::Transaction draft;
  PlayerPrefs::SetString(transaction_record::Key("Address_", i), address);
  PlayerPrefs::SetString(transaction_record::Key("Amount_", i), transaction_record::DisplayAmount(zuvoCoin));
  PlayerPrefs::SetString(transaction_record::Key("Date_", i), RecordDateText(WallClock::Now()));
  draft.Commit();
  fromAddressTxt->text = PlayerPrefs::GetString("UserAddress");
  toAddressTxt->text = Upper(PlayerPrefs::GetString(transaction_record::Key("Address_", i)));
  amtAddressTxt->text = transaction_record::DisplayAmount(zuvoCoin);
  // Shown, laid out, and shown again, so the panel opens with its texts in place.
  confirmScreen->SetActive(true);
  Canvas::ForceUpdateCanvases();
  confirmScreen->SetActive(false);
  confirmScreen->SetActive(true);
}

void WalletSendManager_Ovaro::ConfirmTransactiion() {
  const int i = PlayerPrefs::GetInt("TransactionID", 0);
  const std::string amount = transaction_record::DisplayAmount(zuvoCoin);
  // The coins leave the balance in the same commit that makes the record part of the history: a kill
  // at any moment leaves the send whole or not made.
  PlayerPrefs::Transaction send;
  GlobalValues_Ovaro::SetCoins(GlobalValues_Ovaro::Coins() - zuvoCoin);
  PlayerPrefs::SetString(transaction_record::Key("FinalStatus_", i), Random::Range(0, 2) == 1 ? "Success" : "Failed");
  const bool remind = PlayerPrefs::GetInt(transaction_record::Key("FinalNotification_", i), 0) == 0;
  PlayerPrefs::SetInt("TransactionID", SaturatingAdd(i, 1));
  send.Commit();
  availBalanceTxt->text = WalletManager_Ovaro::BalanceText();
  Events().TransactionEvent(PlayerPrefs::GetString("UserAddress"), PlayerPrefs::GetString(transaction_record::Key("Address_", i)),
                            amount, PlayerPrefs::GetString(transaction_record::Key("Date_", i)), SaturatingAdd(i, 1));
  // Reminders live outside the store; a run that ends before they are set gets them from the next
  // start's transaction pass.
  if (remind) NewNotificationManager::Instance->CalculateNotifications(i);
  Events().WalletToastStatus("Success");
  Events().ButtonEvent("ConfrimTransaction");
  WalletManager_Ovaro::Instance->CheckTransaction();
  Toast::Success("Your request to send " + amount +
                     " coins has been successful. A confirmation message will be sent shortly.",
                 4.0f);
  confirmScreen->SetActive(false);
  gameObject()->SetActive(false);
}

void WalletSendManager_Ovaro::CancelTransactiion() {
  Events().ButtonEvent("CancelTransactiion");
  confirmScreen->SetActive(false);
}

void WalletSendManager_Ovaro::Back() {
  Events().ButtonEvent("Send_Coin_Screen_Back");
  gameObject()->SetActive(false);
}
