#pragma once
// WalletTranscationManager_Ovaro: one row of the wallet's history. Shows the shortened recipient, the
// amount and the status by the record's age (storing that status), and opens the send's detail.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class WalletTranscationManager_Ovaro : public Behaviour {
 public:
  /// Index of the record the row shows; set before setData.
  int ID = 0;
  Ref<Text> addressTxt;
  Ref<Text> zuvoTxt;
  Ref<Text> statusTxt;

  /// Fills the row from the record's address, amount and date texts.
  void setData(const std::string& address, const std::string& coins, const std::string& date);
  /// The row's button: the detail panel of the wallet screen.
  void openHistory();
};
