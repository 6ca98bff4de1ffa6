#pragma once
// WalletSendManager_Ovaro: the wallet's send screen. Takes a recipient address and an amount in coins,
// checks them, asks for confirmation and, once confirmed, takes the coins and keeps the send as a
// transaction record. Nothing leaves the device: the record's progress follows its age.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class WalletSendManager_Ovaro : public Behaviour {
 public:
  Ref<InputField> recipientAddress;
  /// Whole coins, digits only.
  Ref<InputField> zuvoAmt;
  Ref<Text> availBalanceTxt;
  /// The typed amount in display units (coins / 100).
  Ref<Text> zuvoAmountTxt;
  Ref<GameObject> confirmScreen;
  Ref<Text> fromAddressTxt, toAddressTxt, amtAddressTxt;
  /// The amount in coins the send button accepted.
  int zuvoCoin = 0;

  void OnEnable() override;

  // Buttons and fields.
  void SendZuvoBtn();
  void ConfirmTransactiion();
  void CancelTransactiion();
  void Back();
  /// Follows the typing: the amount field's number in display units.
  void ConvertZuvo();
  /// Replaces the field's text by its capitals.
  void TextToUpper(InputField& field);

 private:
  /// The index the send button wrote its record at ("TransactionID" bounded by the records held).
  int sendIndex_ = 0;
  /// Shows the toast of a refused send and reports why; `reportFirst` for the balance check.
  void Refuse(const std::string& toast, float seconds, const std::string& reason, bool reportFirst = false);
};
