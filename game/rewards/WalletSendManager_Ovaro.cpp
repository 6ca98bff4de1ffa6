#include "game/rewards/WalletSendManager_Ovaro.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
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

/// The text when it is digits and nothing else, "" otherwise.
std::string DigitsOnly(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }) ? text : "";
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
  // The field keeps what was typed: a sign, a point or a letter is not taken out (which would send
  // another amount than the one typed) but makes the amount none, refused by the send button.
  zuvoAmountTxt->text = transaction_record::DisplayAmount(ReadCoins<long long>(DigitsOnly(zuvoAmt->text())).value_or(0));
}

void WalletSendManager_Ovaro::TextToUpper(InputField& field) { field.SetText(Upper(field.text())); }

void WalletSendManager_Ovaro::Refuse(const std::string& toast, float seconds, const std::string& reason,
                                     bool reportFirst) {
  if (reportFirst) Events().WalletToastStatus(reason);
  Toast::Error(toast, seconds);
  if (!reportFirst) Events().WalletToastStatus(reason);
}

void WalletSendManager_Ovaro::SendZuvoBtn() {
  // The amount is read into `coins` and becomes `zuvoCoin` only once every check passes: a refused
  // send (one made while the confirmation shows, say) leaves the amount that panel shows and pays.
  // An empty field keeps the amount accepted before. Digits only, as typed: "101.5" or "-200" is no
  // amount. A number too large for the balance's 32 bits can never be covered by it: it is refused as
  // an amount above the balance, after the checks that come before that one.
  const std::string& typed = zuvoAmt->text();
  int coins = zuvoCoin;
  bool notAnAmount = false, tooLarge = false;
  if (!typed.empty()) {
    if (DigitsOnly(typed).empty()) notAnAmount = true;
    else if (auto read = ReadCoins<int>(typed)) coins = *read;
    else tooLarge = true;
  }
  const std::string recipient = recipientAddress->text();
  if (Application::internetReachability() == NetworkReachability::NotReachable)
    return Refuse("You are not connected to the internet. Check your network then try again!", 2.0f, "No_Internet");
  // Counted in characters as a player counts them; an address with a space or an invisible character
  // around or inside the player's own is still the player's own.
  if (Utf8Length(recipient) <= 13)
    return Refuse("Invalid address... Please check recipient address !", 2.0f, "Invalid_Address");
  if (Upper(Utf8Visible(recipient)) == Upper(Utf8Visible(PlayerPrefs::GetString("UserAddress"))))
    return Refuse("You can not send coins in your own wallet!", 2.0f, "Same_Address");
  if (notAnAmount || (!tooLarge && coins <= 100))
    return Refuse("The transfer amount must be over 100 coins. Please update your amount and try again", 4.0f,
                  "Amount_Less_100");
  if (tooLarge || coins > GlobalValues_Ovaro::Coins())
    return Refuse("Insufficient coins in your wallet to initiate the transfer. Please collect more coins to proceed.",
                  4.0f, "Insufficient_Coins", true);
  zuvoCoin = coins;

  const int i = transaction_record::NextRecordIndex();
  sendIndex_ = i;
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
  // The record the send button wrote, whose texts the panel shows.
  const int i = sendIndex_;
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
