#include "game/rewards/WalletTranscationManager_Ovaro.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/rewards/TransactionRecord.h"
#include "game/rewards/WalletManager_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"

namespace {

struct Detail {
  const char* status;
  const char* description;
  bool note;
};

constexpr Detail kDetails[] = {
    {"Pending", "Awaiting confirmation", false},
    {"In progress", "Your zuvo exchange is processing and confirmation is pending", false},
    {"Processing", "Your request is currently being reviewed and processed", false},
    {"Processed", "We're waiting for your recipient wallet address to be confirmed.", false},
    {"Success",
     "Hooray! Your Zuvo coin has been successfully transferred to your recipient wallet address. If it's not "
     "showing up, please get in touch with your recipient address exchange.",
     false},
    {"Failed",
     "We apologize, but the recipient address you provided is not valid. Please update the information and try again",
     true},
};

// Cut by characters, so a letter of two or more bytes is never cut in half.
std::string Shortened(const std::string& address) { return Utf8Head(address, 7) + "..." + Utf8Tail(address, 7); }

}  // namespace

void WalletTranscationManager_Ovaro::setData(const std::string& address, const std::string& coins,
                                             const std::string& date) {
  using namespace transaction_record;
  addressTxt->text = Shortened(address);
  zuvoTxt->text = coins + " <sprite name=\"zuvo\">";
  if (date.empty()) return;
  double age = 0;
  try {
    age = AgeInDays(date);
  } catch (const std::exception& e) {
    // One unreadable record must not cost the rows after it; it is shown like one without a date.
    Log::Warning("wallet: record " + std::to_string(ID) + ": " + e.what());
    return;
  }
  const std::string status = StatusByAge(age, PlayerPrefs::GetString(Key("FinalStatus_", ID)));
  PlayerPrefs::SetString(Key("Status_", ID), status);
  statusTxt->text = status;
  statusTxt->color = StatusColor(status);
  if (IsFinalAge(age) && PlayerPrefs::GetInt(Key("FinalNotification_", ID), 0) == 0)
    PlayerPrefs::SetInt(Key("FinalNotification_", ID), 1);
}

void WalletTranscationManager_Ovaro::openHistory() {
  using namespace transaction_record;
  AdManager_Ovaro::instance->ConfirmInter();
  auto& wallet = *WalletManager_Ovaro::Instance;
  wallet.HistoryScreen->SetActive(true);
  if (wallet.detailRows) wallet.detailRows->SetActive(true);
  const std::string from = PlayerPrefs::GetString("UserAddress");
  const std::string to = PlayerPrefs::GetString(Key("Address_", ID));
  const std::string amount = PlayerPrefs::GetString(Key("Amount_", ID));
  const std::string status = PlayerPrefs::GetString(Key("Status_", ID));
  wallet.historyFromTxt->text = from;
  wallet.historyToTxt->text = to;
  wallet.zuvoAmtTxt->text = amount;
  wallet.statusTxt->text = status;
  AppMetEvents_Ovaro::Instance->HistoryEvent(from, to, amount, status);
  for (const auto& d : kDetails) {
    if (status != d.status) continue;
    wallet.statusTxt->color = StatusColor(status);
    wallet.descriptionTxt->text = d.description;
    wallet.noteTxt->SetActive(d.note);
  }
}
