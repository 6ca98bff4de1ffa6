#include <gtest/gtest.h>

#include <algorithm>

#include "game/rewards/TransactionRecord.h"
#include "game/shell/RecordDate.h"
#include "game/rewards/WalletManager_Ovaro.h"
#include "game/rewards/WalletSendManager_Ovaro.h"
#include "game/rewards/WalletTranscationManager_Ovaro.h"
#include "platform/clipboard/SystemClipboard.h"
#include "tests/game/rewards/RewardsScene.h"

namespace {

using namespace transaction_record;

class WalletTest : public RewardsScene {
 protected:
  WalletManager_Ovaro& Open() {
    gm().showWallet();
    w.Step(0.6);
    return *WalletManager_Ovaro::Instance;
  }
  WalletSendManager_Ovaro& SendScreen() {
    auto& wallet = *WalletManager_Ovaro::Instance;
    PlayerPrefs::SetInt("UnlockSendFeature", 1);
    wallet.SendCoins();
    w.Frames(1);
    return *wallet.sendCoinScreen->GetComponent<WalletSendManager_Ovaro>();
  }
  void Type(WalletSendManager_Ovaro& send, const std::string& address, const std::string& amount) {
    send.recipientAddress->SetText(address);
    send.zuvoAmt->SetText(amount);
  }
  std::vector<WalletTranscationManager_Ovaro*> Rows() {
    std::vector<WalletTranscationManager_Ovaro*> rows;
    for (Transform* t : WalletManager_Ovaro::Instance->transcationHolder->transform()->children())
      rows.push_back(t->gameObject()->GetComponent<WalletTranscationManager_Ovaro>());
    return rows;
  }
  std::string LastReason() {
    auto e = w.Events("Wallet_ToastStatus");
    return e.empty() ? "" : std::get<std::string>(e.back().params.at(0).second);
  }
  /// A stored send made `age` ago.
  static void Record(int i, const std::string& address, const std::string& amount, std::chrono::seconds age,
                     const std::string& finalStatus = "") {
    PlayerPrefs::SetString(Key("Address_", i), address);
    PlayerPrefs::SetString(Key("Amount_", i), amount);
    PlayerPrefs::SetString(Key("Date_", i), RecordDateText(WallClock::Now() - age));
    if (!finalStatus.empty()) PlayerPrefs::SetString(Key("FinalStatus_", i), finalStatus);
  }
};

constexpr std::chrono::seconds kDay{86400};

TEST_F(WalletTest, FirstOpeningMakesTheAddressOnceAndTheBackButtonPutsTheWalletAway) {
  Load();
  auto& wallet = Open();
  const std::string address = PlayerPrefs::GetString("UserAddress");
  ASSERT_EQ(address.size(), 27u);
  EXPECT_TRUE(std::all_of(address.begin(), address.end(), [](char c) { return std::isupper(c) || std::isdigit(c); }));
  EXPECT_EQ(wallet.addressTxt->text, address.substr(0, 5) + "..." + address.substr(22, 5));
  EXPECT_EQ(wallet.balanceTxt->text, "100 <sprite name=\"zuvo\">");
  EXPECT_TRUE(wallet.noHistoryTxt->activeSelf());
  EXPECT_TRUE(gm().isPopUp);

  wallet.CopyAddress();
  EXPECT_EQ(SystemClipboard::GetText(), address);
  EXPECT_EQ(LastToast().text, "Your wallet address has been copied!");
  EXPECT_EQ(LastToast().style, Toast::Style::Success);

  Click("walletBackBtn");
  EXPECT_FALSE(gm().isPopUp);
  w.Step(0.6);
  EXPECT_FALSE(gm().walletScreen->activeSelf());
  // Coins won meanwhile show at the next opening; the address stays.
  GlobalValues_Ovaro::SetCoins(350);
  Open();
  EXPECT_EQ(wallet.balanceTxt->text, "350 <sprite name=\"zuvo\">");
  EXPECT_EQ(PlayerPrefs::GetString("UserAddress"), address);
}

TEST_F(WalletTest, EverySubScreenClosesWithItsOwnButton) {
  Load();
  auto& wallet = Open();
  struct Case { const char* open; Ref<GameObject> WalletManager_Ovaro::*screen; const char* close; } cases[] = {
      {"sendBtn", &WalletManager_Ovaro::lockScreen, "closeBtnObj"},
      {"depositBtn", &WalletManager_Ovaro::lockScreen, "closeBtnObj"},
      {"withdrawBtn", &WalletManager_Ovaro::lockScreen, "closeBtnObj"},
      {"recieveBtn", &WalletManager_Ovaro::recieveCoinScreen, "recieveBackBtn"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.open);
    Click(c.open);
    w.Frames(1);
    EXPECT_TRUE((wallet.*c.screen)->activeSelf());
    Click(c.close);
    EXPECT_FALSE((wallet.*c.screen)->activeSelf());
  }
  PlayerPrefs::SetInt("UnlockSendFeature", 1);
  Click("sendBtn");
  w.Frames(1);
  Click("sendBackBtn");
  EXPECT_FALSE(wallet.sendCoinScreen->activeSelf());
  EXPECT_TRUE(gm().isPopUp);
  Click("walletBackBtn");
  EXPECT_FALSE(gm().isPopUp);
}

TEST_F(WalletTest, SendingOpensFrom25000AndDepositFrom25001) {
  Load();
  auto& wallet = Open();
  struct Case { int coins; bool unlocked; bool sendOpens; bool maintenance; } cases[] = {
      {24999, false, false, false}, {25000, false, true, false}, {25001, false, true, true}, {24999, true, true, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.coins);
    GlobalValues_Ovaro::SetCoins(c.coins);
    if (c.unlocked) PlayerPrefs::SetInt("UnlockSendFeature", 1);
    else PlayerPrefs::DeleteKey("UnlockSendFeature");
    wallet.SendCoins();
    EXPECT_EQ(wallet.sendCoinScreen->activeSelf(), c.sendOpens);
    EXPECT_EQ(wallet.lockScreen->activeSelf(), !c.sendOpens);
    EXPECT_EQ(PlayerPrefs::HasKey("UnlockSendFeature"), c.sendOpens);
    wallet.sendCoinScreen->SetActive(false);
    wallet.lockScreen->SetActive(false);
    wallet.DepositWithdraw("Deposit_Coin");
    EXPECT_EQ(wallet.HistoryScreen->activeSelf(), c.maintenance);
    EXPECT_EQ(wallet.lockScreen->activeSelf(), !c.maintenance);
    wallet.CloseLockScreen();
    wallet.CloseHistoryScreen();
  }
}

TEST_F(WalletTest, ARefusedSendShowsTheFirstFailingCheckAndStoresNothing) {
  Load();
  GlobalValues_Ovaro::SetCoins(5000);
  Open();
  auto& send = SendScreen();
  const std::string own = PlayerPrefs::GetString("UserAddress");
  std::string ownSmall = own;
  std::transform(ownSmall.begin(), ownSmall.end(), ownSmall.begin(), [](unsigned char c) { return std::tolower(c); });
  struct Case { bool online; std::string address, amount, toast, reason; float seconds; } cases[] = {
      {false, "ABCDEFGHIJKLM", "500", "You are not connected to the internet. Check your network then try again!", "No_Internet", 2},
      {true, "ABCDEFGHIJKLM", "500", "Invalid address... Please check recipient address !", "Invalid_Address", 2},
      {true, ownSmall, "500", "You can not send coins in your own wallet!", "Same_Address", 2},
      {true, "ABCDEFGHIJKLMN", "100", "The transfer amount must be over 100 coins. Please update your amount and try again", "Amount_Less_100", 4},
      {true, "ABCDEFGHIJKLMN", "5001", "Insufficient coins in your wallet to initiate the transfer. Please collect more coins to proceed.", "Insufficient_Coins", 4},
      // Past 32 bits: refused like any amount above the balance, never read as a wrapped number.
      {true, "ABCDEFGHIJKLMN", "9999999999", "Insufficient coins in your wallet to initiate the transfer. Please collect more coins to proceed.", "Insufficient_Coins", 4},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.reason + " " + c.amount);
    online = c.online;
    Type(send, c.address, c.amount);
    const std::size_t toasts = Toast::Recorded().size();
    send.SendZuvoBtn();
    ASSERT_EQ(Toast::Recorded().size(), toasts + 1);
    EXPECT_EQ(LastToast().text, c.toast);
    EXPECT_EQ(LastToast().style, Toast::Style::Error);
    EXPECT_EQ(LastToast().seconds, c.seconds);
    EXPECT_EQ(LastReason(), c.reason);
    EXPECT_FALSE(send.confirmScreen->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey("Address_0"));
  }
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 5000);
}

TEST_F(WalletTest, TheAmountFieldKeepsDigitsAndShowsHundredths) {
  Load();
  GlobalValues_Ovaro::SetCoins(5000);
  Open();
  auto& send = SendScreen();
  send.zuvoAmt->SetText("-2a5.0");
  EXPECT_EQ(send.zuvoAmt->text(), "250");
  EXPECT_EQ(send.zuvoAmountTxt->text, "2.5");
  send.zuvoAmt->SetText("");
  EXPECT_EQ(send.zuvoAmountTxt->text, "0");
}

TEST_F(WalletTest, AConfirmedSendTakesTheCoinsAndACancelledOneIsOverwritten) {
  Load();
  GlobalValues_Ovaro::SetCoins(5000);
  Open();
  auto& send = SendScreen();
  const std::string own = PlayerPrefs::GetString("UserAddress");
  Type(send, "abcdefghijklmn", "101");
  send.SendZuvoBtn();
  ASSERT_TRUE(send.confirmScreen->activeSelf());
  EXPECT_EQ(send.fromAddressTxt->text, own);
  EXPECT_EQ(send.toAddressTxt->text, "ABCDEFGHIJKLMN");
  EXPECT_EQ(send.amtAddressTxt->text, "1.01");
  EXPECT_EQ(PlayerPrefs::GetString("Date_0"), RecordDateText(WallClock::Now()));
  send.CancelTransactiion();
  EXPECT_FALSE(send.confirmScreen->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("TransactionID", 0), 0);

  // The next accepted send takes the same index: no gap in the numbering.
  Type(send, "ZYXWVUTSRQPONM", "250");
  send.SendZuvoBtn();
  send.ConfirmTransactiion();
  EXPECT_EQ(PlayerPrefs::GetInt("TransactionID", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Address_0"), "ZYXWVUTSRQPONM");
  EXPECT_EQ(PlayerPrefs::GetString("Amount_0"), "2.5");
  const std::string outcome = PlayerPrefs::GetString("FinalStatus_0");
  EXPECT_TRUE(outcome == "Success" || outcome == "Failed") << outcome;
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 4750);
  EXPECT_EQ(gm().coinTxt->text, "4750");
  EXPECT_EQ(LastToast().text, "Your request to send 2.5 coins has been successful. A confirmation message will be sent shortly.");
  EXPECT_EQ(LastToast().style, Toast::Style::Success);
  EXPECT_EQ(LastToast().seconds, 4.0f);
  EXPECT_FALSE(send.gameObject()->activeSelf());
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0]->statusTxt->text, "Pending");
  EXPECT_FALSE(WalletManager_Ovaro::Instance->noHistoryTxt->activeSelf());
  auto tx = w.Events("Coin_Transaction");
  ASSERT_EQ(tx.size(), 1u);
  EXPECT_EQ(std::get<int>(tx[0].params.back().second), 1);

  // The whole balance may go.
  auto& again = SendScreen();
  Type(again, "ZYXWVUTSRQPONM", "4750");
  again.SendZuvoBtn();
  again.ConfirmTransactiion();
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 0);
  EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(WalletTest, HistoryListsNewestFirstWithStatusesByAgeAndTheirDetails) {
  for (int i = 0; i < 10; ++i) Record(i, "ABCDEFG000000" + std::to_string(i), std::to_string(i + 1), kDay);
  Record(0, "ABCDEFG0000000", "1", kDay * 16, "Failed");
  Record(1, "ABCDEFG0000001", "2", kDay * 16);
  PlayerPrefs::DeleteKey("Date_2");
  PlayerPrefs::SetInt("TransactionID", 10);
  Load();
  // The pass at the scene's start draws an outcome for an old record without one; the row's own rule
  // for a missing outcome is what is shown here.
  PlayerPrefs::DeleteKey("FinalStatus_1");
  Open();
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 10u);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(rows[k]->ID, 9 - k);
  EXPECT_EQ(rows[0]->addressTxt->text, "ABCDEFG...0000009");
  EXPECT_EQ(rows[0]->zuvoTxt->text, "10 <sprite name=\"zuvo\">");
  EXPECT_EQ(rows[0]->statusTxt->text, "Pending");
  EXPECT_EQ(rows[9]->statusTxt->text, "Failed");
  EXPECT_EQ(glm::ivec3(glm::round(glm::vec3(rows[9]->statusTxt->color) * 255.0f)), glm::ivec3(221, 51, 51));
  EXPECT_EQ(PlayerPrefs::GetString("Status_0"), "Failed");
  EXPECT_EQ(PlayerPrefs::GetInt("FinalNotification_0"), 1);
  EXPECT_EQ(rows[8]->statusTxt->text, "Success");
  EXPECT_FALSE(PlayerPrefs::HasKey("Status_2"));
  // Six rows at a time; the arrows page through the rest.
  EXPECT_TRUE(rows[5]->gameObject()->activeSelf());
  EXPECT_FALSE(rows[6]->gameObject()->activeSelf());
  Click("pageDownBtn");
  EXPECT_FALSE(rows[0]->gameObject()->activeSelf());
  EXPECT_TRUE(rows[9]->gameObject()->activeSelf());

  auto& wallet = *WalletManager_Ovaro::Instance;
  rows[9]->openHistory();
  EXPECT_TRUE(wallet.HistoryScreen->activeSelf());
  EXPECT_EQ(wallet.historyFromTxt->text, PlayerPrefs::GetString("UserAddress"));
  EXPECT_EQ(wallet.historyToTxt->text, "ABCDEFG0000000");
  EXPECT_EQ(wallet.statusTxt->text, "Failed");
  EXPECT_EQ(wallet.descriptionTxt->text,
            "We apologize, but the recipient address you provided is not valid. Please update the information and try again");
  EXPECT_TRUE(wallet.noteTxt->activeSelf());
  const glm::vec4 red = wallet.statusTxt->color;
  // A record without a date has no status: the panel keeps what it showed.
  rows[7]->openHistory();
  EXPECT_EQ(wallet.statusTxt->text, "");
  EXPECT_EQ(wallet.statusTxt->color, red);
  EXPECT_TRUE(wallet.noteTxt->activeSelf());
  rows[8]->openHistory();
  EXPECT_FALSE(wallet.noteTxt->activeSelf());
  EXPECT_EQ(w.Events("History_Open").size(), 3u);

  // The same panel is the maintenance message: a failed send's detail seen just before must not show in it.
  rows[9]->openHistory();
  wallet.CloseHistoryScreen();
  GlobalValues_Ovaro::SetCoins(25001);
  wallet.DepositWithdraw("Deposit_Coin");
  EXPECT_EQ(wallet.descriptionTxt->text, "Deposits and withdrawals are under maintenance. Please check back later.");
  EXPECT_FALSE(wallet.detailRows->activeSelf());
  EXPECT_FALSE(wallet.noteTxt->activeSelf());
  wallet.CloseHistoryScreen();
  rows[9]->openHistory();
  EXPECT_TRUE(wallet.detailRows->activeSelf());
  EXPECT_EQ(wallet.statusTxt->text, "Failed");
}

TEST_F(WalletTest, AFailedSendShownAsFailedIsRefundedOnceAcrossSceneLoads) {
  Record(0, "ABCDEFGHIJKLMN", "2.5", kDay * 16, "Failed");
  PlayerPrefs::SetInt("TransactionID", 1);
  GlobalValues_Ovaro::SetCoins(1000);
  Load();
  // The pass at the scene's start leaves "Status_" alone after 15 days; the history row marks it failed.
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 1000);
  Open();
  EXPECT_EQ(PlayerPrefs::GetString("Status_0"), "Failed");
  for (int load = 0; load < 2; ++load) {
    w.LoadScene(1);
    EXPECT_EQ(GlobalValues_Ovaro::Coins(), 1250) << load;
    EXPECT_EQ(gm().coinTxt->text, "1250");
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Is_Refund0"), 1);
}

}  // namespace
