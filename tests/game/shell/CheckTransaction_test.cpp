/*
 * Runs the controller's transaction pass over records planted in the preferences and checks the
 * status, final status and refund it writes back. Record stores one entry, and the test then sets
 * TransactionID to the number of records before calling CheckTransaction, since the pass takes its
 * range from that count. Pass supplies the world, the notification manager and the coin text that
 * the pass works with.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/prefs/PlayerPrefs.h"
#include "game/shell/RecordDate.h"
#include "game/services/NewNotificationManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "support/TestWorld.h"

namespace {

void Record(int i, std::chrono::seconds age, const std::string& status, const std::string& amount = "1",
            const std::string& finalStatus = "") {
  const std::string id = std::to_string(i);
  PlayerPrefs::SetString("Date_" + id, RecordDateText(WallClock::Now() - age));
  PlayerPrefs::SetString("Status_" + id, status);
  PlayerPrefs::SetString("Amount_" + id, amount);
  // An empty argument leaves the key unset, which is how a record whose outcome is still undecided
  // looks to the pass.
  if (!finalStatus.empty()) PlayerPrefs::SetString("FinalStatus_" + id, finalStatus);
}

constexpr std::chrono::seconds kDay{86400};

struct Pass {
  TestWorld w;
  GameManager* gm;
  Pass() {
    Engine::BuildScope scope(w.engine());
    GameObject::Create("NotificationManager")->AddComponent<NewNotificationManager>();
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->coinTxt = GameObject::Create("coinTxt")->AddComponent<Text>();
  }
};

}  // namespace

TEST(CheckTransaction, StatusFollowsTheAgeInDays) {
  Pass p;
  // The limit after two days is exclusive: exactly 2 days is still Pending and one second more is
  // In progress. These cases therefore need the test clock to stand still between Record and the
  // pass.
  struct Case { std::chrono::seconds age; const char* status; } cases[] = {
      {kDay * 2, "Pending"}, {kDay * 2 + std::chrono::seconds(1), "In progress"}, {kDay * 3, "In progress"},
      {kDay * 7, "Processing"}, {kDay * 14, "Processed"}, {std::chrono::seconds(61 * 60), "Pending"}};
  int i = 0;
  for (auto& c : cases) Record(i++, c.age, "Pending");
  PlayerPrefs::SetInt("TransactionID", i);
  p.gm->CheckTransaction();
  for (int k = 0; k < i; ++k) EXPECT_EQ(PlayerPrefs::GetString("Status_" + std::to_string(k)), cases[k].status) << k;
}

TEST(CheckTransaction, FailedRecordIsRefundedOnceAndKeepsItsFinalStatus) {
  Pass p;
  GlobalValues_Ovaro::SetCoins(10);
  // The amount is in display units worth 100 coins each, so 1.05 refunds 105 and the balance goes
  // from 10 to 115.
  Record(0, kDay * 16, "Failed", "1.05", "Failed");
  PlayerPrefs::SetInt("TransactionID", 1);
  p.gm->CheckTransaction();
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 115);
  EXPECT_EQ(p.gm->coinTxt->text, "115");
  EXPECT_EQ(PlayerPrefs::GetInt("Is_Refund0", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetString("FinalStatus_0"), "Failed");
  EXPECT_EQ(PlayerPrefs::GetInt("FinalNotification_0", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Status_0"), "Failed");  // untouched past 15 days
  // Is_Refund0 is now 1, so a second pass must not pay the 105 coins again.
  p.gm->CheckTransaction();
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 115);
}

TEST(CheckTransaction, OldRecordWithoutFinalStatusGetsOneAndSuccessStays) {
  Pass p;
  Record(0, kDay * 16, "Processed");
  Record(1, kDay * 20, "Processed", "2", "Success");
  PlayerPrefs::SetInt("TransactionID", 2);
  // Repeated passes give a stored Success several chances to be overwritten. Record 0 may end
  // either way, because its outcome is drawn at random.
  for (int run = 0; run < 5; ++run) p.gm->CheckTransaction();
  const std::string drawn = PlayerPrefs::GetString("FinalStatus_0");
  EXPECT_TRUE(drawn == "Success" || drawn == "Failed") << drawn;
  EXPECT_EQ(PlayerPrefs::GetString("FinalStatus_1"), "Success");
}

TEST(CheckTransaction, UnreadableAmountRefundsNothingAndBadDateEndsThePass) {
  Pass p;
  Record(0, kDay * 3, "Pending");
  PlayerPrefs::SetString("Status_1", "Failed");
  PlayerPrefs::SetString("Amount_1", "abc");
  PlayerPrefs::SetString("Date_1", "not a date");
  PlayerPrefs::SetInt("TransactionID", 2);
  EXPECT_THROW(p.gm->CheckTransaction(), std::exception);
  // 100 is the balance of a new player, so nothing was paid for "abc".
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 100);
  // The refund mark is set even though the amount could not be read, and before the bad date
  // throws.
  EXPECT_EQ(PlayerPrefs::GetInt("Is_Refund1", 0), 1);
  // Record 1 comes first because the pass counts down. Had record 0 been reached, its three days
  // would have made it In progress.
  EXPECT_EQ(PlayerPrefs::GetString("Status_0"), "Pending");  // the pass stopped before it
}

TEST(CheckTransaction, NoRecordsDoNothing) {
  Pass p;
  p.gm->CheckTransaction();
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 100);
}
