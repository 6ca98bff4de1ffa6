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

TEST_F(WalletTest, TheAmountIsDigitsAsTypedShownInHundredthsAndAnythingElseIsRefused) {
  Load();
  GlobalValues_Ovaro::SetCoins(5000);
  Open();
  auto& send = SendScreen();
  send.zuvoAmt->SetText("250");
  EXPECT_EQ(send.zuvoAmountTxt->text, "2.5");
  send.zuvoAmt->SetText("");
  EXPECT_EQ(send.zuvoAmountTxt->text, "0");
  // Nothing is taken out of what was typed (that would send another amount): it is no amount at all.
  for (const char* typed : {"101.5", "-200", "2a5", " 500", "500 ", "\xd9\xa5\xd9\xa0\xd9\xa0"}) {
    SCOPED_TRACE(typed);
    Type(send, "ABCDEFGHIJKLMN", typed);
    EXPECT_EQ(send.zuvoAmt->text(), typed);
    EXPECT_EQ(send.zuvoAmountTxt->text, "0");
    send.SendZuvoBtn();
    EXPECT_EQ(LastToast().text, "The transfer amount must be over 100 coins. Please update your amount and try again");
    EXPECT_EQ(LastReason(), "Amount_Less_100");
    EXPECT_FALSE(send.confirmScreen->activeSelf());
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("Address_0"));
}

TEST_F(WalletTest, AddressesAreCountedInCharactersAndTheOwnOneIsKnownThroughSpacesAndInvisibleCharacters) {
  Load();
  GlobalValues_Ovaro::SetCoins(5000);
  Open();
  auto& send = SendScreen();
  const std::string own = PlayerPrefs::GetString("UserAddress");
  const std::string zwsp = "\xe2\x80\x8b", bom = "\xef\xbb\xbf", nbsp = "\xc2\xa0";
  struct Case { std::string address, reason; } cases[] = {
      {"\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80", "Invalid_Address"},  // 4 characters, 16 bytes
      {"\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4", "Invalid_Address"},  // 7 characters, 14 bytes
      {" " + own, "Same_Address"},
      {own + "  ", "Same_Address"},
      {zwsp + own, "Same_Address"},
      {own.substr(0, 10) + zwsp + own.substr(10), "Same_Address"},
      {nbsp + own + bom, "Same_Address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    Type(send, c.address, "500");
    send.SendZuvoBtn();
    EXPECT_EQ(LastReason(), c.reason);
    EXPECT_FALSE(send.confirmScreen->activeSelf());
  }
  // Fourteen characters of two bytes each pass the length rule.
  Type(send, "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4", "500");
  send.SendZuvoBtn();
  EXPECT_TRUE(send.confirmScreen->activeSelf());
}

TEST_F(WalletTest, ASendRefusedWhileTheConfirmationShowsLeavesTheAmountItShows) {
  Load();
  GlobalValues_Ovaro::SetCoins(5000);
  Open();
  auto& send = SendScreen();
  Type(send, "ABCDEFGHIJKLMN", "101");
  send.SendZuvoBtn();
  ASSERT_TRUE(send.confirmScreen->activeSelf());
  // Another amount, refused: more than the balance, then not an amount, then too small.
  for (const char* other : {"480000", "-5", "50"}) {
    send.zuvoAmt->SetText(other);
    send.SendZuvoBtn();
  }
  EXPECT_EQ(send.amtAddressTxt->text, "1.01");
  send.ConfirmTransactiion();
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 4899);
  EXPECT_EQ(PlayerPrefs::GetString("Amount_0"), "1.01");
}

TEST_F(WalletTest, HistoryRowsCutAddressesAtCharacters) {
  // Two-byte letters and a four-byte emoji: the row shows seven whole characters at each end.
  Record(0, "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4XYZ\xf0\x9f\x98\x80" "abcdef", "5", kDay);
  PlayerPrefs::SetInt("TransactionID", 1);
  Load();
  Open();
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0]->addressTxt->text,
            "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4...\xf0\x9f\x98\x80" "abcdef");
}

TEST_F(WalletTest, AStoredCountFarBeyondTheRecordsBuildsOnlyTheRowsShown) {
  for (int i = 0; i < 3; ++i) Record(i, "ABCDEFGHIJKLM" + std::to_string(i), "2", kDay);
  for (const int seeded : {100000000, 2147483647}) {
    SCOPED_TRACE(seeded);
    PlayerPrefs::SetInt("TransactionID", seeded);
    Load();  // the transaction pass at the scene's start visits the three records only
    GlobalValues_Ovaro::SetCoins(5000);
    Open();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->ID, 2);
    EXPECT_FALSE(WalletManager_Ovaro::Instance->noHistoryTxt->activeSelf());
    // The next send takes the index after the records held, and the count is mended with it.
    auto& send = SendScreen();
    Type(send, "ZYXWVUTSRQPONM", "250");
    send.SendZuvoBtn();
    send.ConfirmTransactiion();
    EXPECT_EQ(PlayerPrefs::GetString("Address_3"), "ZYXWVUTSRQPONM");
    EXPECT_EQ(PlayerPrefs::GetInt("TransactionID"), 4);
    EXPECT_EQ(Rows().size(), 4u);
    for (const char* k : {"Address_", "Amount_", "Date_", "FinalStatus_", "Status_"}) PlayerPrefs::DeleteKey(Key(k, 3));
  }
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
  // Six rows at a time, newest first: only the page shown is built; the arrows page through the rest.
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 6u);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(rows[k]->ID, 9 - k);
  EXPECT_EQ(rows[0]->addressTxt->text, "ABCDEFG...0000009");
  EXPECT_EQ(rows[0]->zuvoTxt->text, "10 <sprite name=\"zuvo\">");
  EXPECT_EQ(rows[0]->statusTxt->text, "Pending");
  EXPECT_TRUE(Shown("pageDownBtn"));
  Click("pageDownBtn");
  w.Frames(1);
  rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(rows[k]->ID, 3 - k);
  EXPECT_EQ(rows[3]->statusTxt->text, "Failed");
  EXPECT_EQ(glm::ivec3(glm::round(glm::vec3(rows[3]->statusTxt->color) * 255.0f)), glm::ivec3(221, 51, 51));
  EXPECT_EQ(PlayerPrefs::GetString("Status_0"), "Failed");
  EXPECT_EQ(PlayerPrefs::GetInt("FinalNotification_0"), 1);
  EXPECT_EQ(rows[2]->statusTxt->text, "Success");
  EXPECT_FALSE(PlayerPrefs::HasKey("Status_2"));
  Click("pageDownBtn");  // the last page: nothing further
  EXPECT_EQ(Rows().size(), 4u);
  // The second page's rows by their record.
  rows = Rows();
  std::vector<WalletTranscationManager_Ovaro*> byId(10, nullptr);
  for (auto* r : rows) byId[static_cast<std::size_t>(r->ID)] = r;

  auto& wallet = *WalletManager_Ovaro::Instance;
  byId[0]->openHistory();
  EXPECT_TRUE(wallet.HistoryScreen->activeSelf());
  EXPECT_EQ(wallet.historyFromTxt->text, PlayerPrefs::GetString("UserAddress"));
  EXPECT_EQ(wallet.historyToTxt->text, "ABCDEFG0000000");
  EXPECT_EQ(wallet.statusTxt->text, "Failed");
  EXPECT_EQ(wallet.descriptionTxt->text,
            "We apologize, but the recipient address you provided is not valid. Please update the information and try again");
  EXPECT_TRUE(wallet.noteTxt->activeSelf());
  const glm::vec4 red = wallet.statusTxt->color;
  // A record without a date has no status: the panel keeps what it showed.
  byId[2]->openHistory();
  EXPECT_EQ(wallet.statusTxt->text, "");
  EXPECT_EQ(wallet.statusTxt->color, red);
  EXPECT_TRUE(wallet.noteTxt->activeSelf());
  byId[1]->openHistory();
  EXPECT_FALSE(wallet.noteTxt->activeSelf());
  EXPECT_EQ(w.Events("History_Open").size(), 3u);

  // The same panel is the maintenance message: a failed send's detail seen just before must not show in it.
  byId[0]->openHistory();
  wallet.CloseHistoryScreen();
  GlobalValues_Ovaro::SetCoins(25001);
  wallet.DepositWithdraw("Deposit_Coin");
  EXPECT_EQ(wallet.descriptionTxt->text, "Deposits and withdrawals are under maintenance. Please check back later.");
  EXPECT_FALSE(wallet.detailRows->activeSelf());
  EXPECT_FALSE(wallet.noteTxt->activeSelf());
  wallet.CloseHistoryScreen();
  byId[0]->openHistory();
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
