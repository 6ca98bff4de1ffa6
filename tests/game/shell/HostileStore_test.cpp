// Hostile values planted in the store (balances, refund amounts, claim times, record dates, race data):
// each is read back as its key's default or paid within the balance's range, with a warning naming the
// key, and none overflows (this runs under the sanitizers) or takes the balance below 0.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <climits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/levels/collection/PlayerRace_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/RecordDate.h"
#include "platform/dailyrewards/DailyRewards.h"
#include "support/TestWorld.h"

namespace {

/// Writes one row behind the store's back, as another program (or a damaged file) would.
void Plant(TestWorld& w, const std::string& key, const std::string& kind, const std::string& valueSql) {
  PlayerPrefs::Close();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((w.dataDir() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
  const std::string sql =
      "INSERT OR REPLACE INTO prefs VALUES('" + key + "', '" + kind + "', " + valueSql + ");";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
  ASSERT_TRUE(PlayerPrefs::Open(w.dataDir()));
}

/// A failed send of `amount` (display units), seen as failed, 16 days old.
void FailedSend(const std::string& amount) {
  PlayerPrefs::SetString("Amount_0", amount);
  PlayerPrefs::SetString("Date_0", RecordDateText(WallClock::Now() - std::chrono::hours(24 * 16)));
  PlayerPrefs::SetString("Status_0", "Failed");
  PlayerPrefs::SetString("FinalStatus_0", "Failed");
  PlayerPrefs::SetInt("TransactionID", 1);
}

}  // namespace

TEST(HostileStore, BalancesOutsideTheIntRangeReadAsTheNewPlayersHundred) {
  for (const char* planted : {"9999999999", "1e300", "-9999999999", "'lots'"}) {
    SCOPED_TRACE(planted);
    TestWorld w;
    Plant(w, "Coins", "int", planted);
    EXPECT_EQ(GlobalValues_Ovaro::Coins(), 100);
    EXPECT_TRUE(w.log().Contains("prefs: stored \"Coins\"", LogLevel::Warning));
    GlobalValues_Ovaro::AddCoins(25);
    EXPECT_EQ(GlobalValues_Ovaro::Coins(), 125);
  }
}

TEST(HostileStore, RefundsAndRewardsStayBetweenZeroAndTheCap) {
  struct Case {
    const char* amount;
    int coins;     // before the pass
    int expected;  // after it
    bool warned;   // the amount is named in a warning
  };
  const Case cases[] = {
      {"30000000", 1000, 1000, true},  // 3e9 coins: no send can have been that large
      {"-5", 1000, 1000, true},        // would take 500 coins
      {"1e300", 1000, 1000, true},
      {"nan", 1000, 1000, true},
      {"inf", 1000, 1000, true},
      {"5", INT_MAX - 10, INT_MAX, false},  // a real refund stops at the cap
      {"21474836.47", 0, INT_MAX, false},    // the largest send there can be
      {"five", 1000, 1000, false},           // no number: refunds nothing, as ever
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    TestWorld w;
    w.MakePersistentServices();
    GlobalValues_Ovaro::SetCoins(c.coins);
    FailedSend(c.amount);
    w.LoadScene(1);
    EXPECT_EQ(GlobalValues_Ovaro::Coins(), c.expected);
    EXPECT_EQ(PlayerPrefs::GetInt("Is_Refund0"), 1);
    EXPECT_EQ(w.log().Contains("transactions: stored \"Amount_0\"", LogLevel::Warning), c.warned);
  }
  TestWorld w;
  GlobalValues_Ovaro::SetCoins(1000);
  GlobalValues_Ovaro::AddCoins(-500);
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 1000);
  EXPECT_TRUE(w.log().Contains("coins: a payment of -500 coins was refused", LogLevel::Warning));
}

TEST(HostileStore, AClaimTimeNoClaimCouldHaveNeverLocksTheCalendar) {
  struct Case {
    std::string stored;
    int available;  // the day that can be claimed; 0 when none
    bool warned;
  };
  const long long now =
      std::chrono::floor<std::chrono::seconds>(TestWorld::DefaultNow()).time_since_epoch().count();
  const Case cases[] = {
      {"-100000000000", 1, true},  // far in the past: claimable, and no overflow on the way
      {"100000000000", 1, true},   // far ahead
      {"99999999999999999999", 1, true},
      {"-9223372036854775808", 1, true},
      {"yesterday", 1, true},
      {std::to_string(now - 25 * 3600), 1, false},
      {std::to_string(now - 3600), 0, false},  // claimed an hour ago: locked, as it should be
      {std::to_string(now + 3600), 0, false},  // a clock put back an hour: still within a day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    TestWorld w;
    w.MakePersistentServices();
    PlayerPrefs::SetString("DailyRewardsLastTime", c.stored);
    w.LoadScene(1);
    ASSERT_TRUE(DailyRewards::instance);
    EXPECT_EQ(DailyRewards::instance->availableReward(), c.available);
    EXPECT_LE(DailyRewards::instance->timeLeft(), std::chrono::hours(48));
    EXPECT_EQ(w.log().Contains("dailyrewards: stored DailyRewardsLastTime", LogLevel::Warning), c.warned);
  }
}

TEST(HostileStore, RecordDatesOfAnyYearGiveAnAgeWithoutOverflow) {
  struct Case {
    const char* date;
    const char* status;       // what the pass stores, "" when it stores none (past 15 days)
    const char* finalStatus;  // the outcome the pass stores
  };
  const Case cases[] = {
      {"01/01/0001 00:00:00", "", "Success"},
      {"06/15/1600 12:00:00", "", "Success"},
      {"06/15/2300 12:00:00", "Pending", ""},
      {"12/31/9999 23:59:59", "Pending", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    TestWorld w;
    w.MakePersistentServices();
    PlayerPrefs::SetString("Amount_0", "2");
    PlayerPrefs::SetString("Date_0", c.date);
    PlayerPrefs::SetString("Status_0", "Success");
    PlayerPrefs::SetInt("TransactionID", 1);
    w.LoadScene(1);
    EXPECT_EQ(PlayerPrefs::GetString("Status_0"), *c.status ? c.status : "Success");
    EXPECT_EQ(PlayerPrefs::GetString("FinalStatus_0"), c.finalStatus);
    const auto age = RecordAge(c.date, WallClock::Now());
    EXPECT_EQ(age.count() > 0, *c.status == '\0');
  }
}

TEST(HostileStore, RaceDataOutOfRangeStartsTheRaceAgainAndItMovesOn) {
  struct Case {
    int raceData, raceLevel;
    const char* warnedKey;
  };
  const Case cases[] = {{99, 3, "RaceData"}, {-1, 3, "RaceData"}, {0, 99, "RaceLevel"}, {0, -1, "RaceLevel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.warnedKey) + " " + std::to_string(c.raceData) + "/" + std::to_string(c.raceLevel));
    TestWorld w;
    w.MakePersistentServices();
    GlobalValues_Ovaro::SetGameLevel(13);
    PlayerPrefs::SetInt("RaceData", c.raceData);
    PlayerPrefs::SetInt("RaceLevel", c.raceLevel);
    w.LoadScene(1);
    ASSERT_TRUE(PlayerRace_Ovaro::Instance);
    auto& race = *PlayerRace_Ovaro::Instance;
    // The panel opens again on the store as planted, as at the start of a race level.
    race.gameObject()->SetActive(false);
    race.gameObject()->SetActive(true);
    const int scripts = static_cast<int>(race.ranksData.size());
    race.pushRank();
    w.Step(0.6);
    EXPECT_FALSE(w.log().Contains("out_of_range", LogLevel::Error));
    EXPECT_FALSE(w.log().Contains("vector", LogLevel::Error));
    EXPECT_TRUE(w.log().Contains(std::string("stored \"") + c.warnedKey + "\"", LogLevel::Warning));
    const int stored = PlayerPrefs::GetInt("RaceData", -1);
    EXPECT_GE(stored, 0);
    EXPECT_LT(stored, scripts);
    const int level = PlayerPrefs::GetInt("RaceLevel", -1);
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 9);
  }
}
