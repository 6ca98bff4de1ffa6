#pragma once
// WalletManager_Ovaro: the wallet screen. Shows the balance, the player's wallet address and the
// history of sends, and leads to the send and receive screens and to a send's detail. Sending stays
// locked until the balance first reaches 25000 coins; deposit and withdraw only ever answer with the
// lock or the maintenance message.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class WalletManager_Ovaro : public Behaviour {
 public:
  std::string myAddress;
  Ref<GameObject> lockScreen;
  Ref<GameObject> lockObj, titleObj, closeBtnObj;
  /// The send's detail panel; also shown as the maintenance message.
  Ref<GameObject> HistoryScreen;
  Ref<Text> historyToTxt, historyFromTxt, zuvoAmtTxt, statusTxt, descriptionTxt;
  /// Shown in the detail only for a failed send.
  Ref<GameObject> noteTxt;
  /// The detail's From, To, Amount and Status rows: hidden while the panel is the maintenance message.
  Ref<GameObject> detailRows;
  /// What the panel says as the maintenance message.
  std::string maintenanceText;
  Ref<GameObject> sendCoinScreen, recieveCoinScreen;
  /// Parent of the history rows, newest first.
  Ref<GameObject> transcationHolder;
  Ref<GameObject> noHistoryTxt;
  /// Builds one history row (an object carrying WalletTranscationManager_Ovaro).
  Prefab contentPrefab;
  /// The short address: five characters, "...", the last five.
  Ref<Text> addressTxt;
  Ref<Text> balanceTxt, availBalanceTxt;
  static inline Ref<WalletManager_Ovaro> Instance;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  /// Balance labels, the coin counter and the history rows, built again from the store (from the newest).
  void CheckTransaction();

  /// Rows the history builds at a time, newest first (0: one per record); the scene sets its page.
  int historyPageRows = 0;
  /// Builds the history rows of the page that starts `first` rows below the newest (held within the
  /// records); only the rows shown are built, however many records the store holds.
  void ShowHistoryFrom(int first);
  [[nodiscard]] int historyFirst() const { return historyFirst_; }
  /// The records the history pages through.
  [[nodiscard]] int historyCount() const { return historyCount_; }

  // Buttons.
  void SendCoins();
  void RecieveCoins();
  void CopyAddress();
  /// Deposit and withdraw; each button gives its own event name.
  void DepositWithdraw(const std::string& EventName);
  void backButton();
  void OpenLockScreen();
  void OpenMaintenanceScreen();
  void CloseLockScreen();
  void CloseHistoryScreen();

  /// The balance as the wallet writes it: coins, a space and the coin icon.
  [[nodiscard]] static std::string BalanceText();
  /// 27 characters drawn from capital letters and digits.
  [[nodiscard]] static std::string NewAddress();
  /// Whether the send button opens the send screen: from 25000 coins, and for good once it has.
  [[nodiscard]] static bool SendingUnlocked();

 private:
  int historyFirst_ = 0;
  int historyCount_ = 0;
};
