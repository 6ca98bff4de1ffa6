// The game killed at every write its store makes while a send is confirmed, a refund is paid and a
// daily reward is claimed: each run is a child process stopped by SIGKILL at write N (N = 1, 2, … until
// a run gets through), then the game starts again on what the kill left. No coin may be lost or paid
// twice, the file must be whole, and the start after the kill must settle what was left half done.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/rewards/TransactionRecord.h"
#include "game/rewards/WalletManager_Ovaro.h"
#include "game/rewards/WalletSendManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/RecordDate.h"
#include "platform/toast/Toast.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

/// The game as a player has it, on the store in `dir` (the folder every run of a sweep shares).
struct Game {
  explicit Game(const fs::path& dir) {
    w.MakePersistentServices();
    AdManager_Ovaro::instance->WalletShow = "true";
    Application::SetReachabilityProvider([] { return NetworkReachability::ReachableViaLocalAreaNetwork; });
    Toast::ClearRecorded();
    if (!PlayerPrefs::Open(dir)) throw std::runtime_error("cannot open the swept store");
  }
  ~Game() { Application::SetReachabilityProvider(nullptr); }
  void Start() { w.LoadScene(1); }
  void Click(const std::string& name) {
    auto& ui = w.engine().GetSystem<UiSystem>();
    Button* b = ui.FindButtonByName(name);
    if (!b || !UiSystem::Click(b)) throw std::runtime_error("no button " + name);
  }
  TestWorld w;
};

/// The store left a day's claim older than 24 hours ago behind, or none.
void ClaimedDailyAgo(std::chrono::hours ago) {
  const auto at = std::chrono::floor<std::chrono::seconds>(WallClock::Now() - ago);
  PlayerPrefs::SetString("DailyRewardsLastTime", std::to_string(at.time_since_epoch().count()));
}

/// What a store holds after the first start of a player who has seen the wallet.
void Played() {
  PlayerPrefs::SetInt("FirstTimeUser", 1);
  PlayerPrefs::SetInt("collectPuzzle", 1);
  PlayerPrefs::SetString("UserAddress", "OWNADDRESS0000000000000000A");
  PlayerPrefs::SetInt("UnlockSendFeature", 1);
}

bool StoreIsWhole(const fs::path& dir) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((dir / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* st = nullptr;
  bool ok = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok;
}

struct SweepResult {
  int runs = 0;     // kill points tried, the run that got through included
  int killed = 0;   // runs that a kill stopped
  int before = 0;   // runs whose kill left the old state after the restart
  int after = 0;    // runs whose kill left the new state
};

/// Runs `act` in a child killed at store write N for N = 1, 2, …; after each kill the game starts
/// again on the store and `settled` tells whether it shows the old state (false) or the new (true),
/// failing the test on anything else.
SweepResult Sweep(const std::function<void()>& seed, const std::function<void(Game&)>& act,
                  const std::function<bool()>& settled) {
  SweepResult result;
  for (int killAt = 1; killAt <= 500; ++killAt) {
    SCOPED_TRACE("killed at store write " + std::to_string(killAt));
    std::string pattern = (fs::temp_directory_path() / "ovaro-kill-sweep-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
    const fs::path dir = pattern;
    {
      // Seeded on the clock the game runs on.
      WallClock::Set(TestWorld::DefaultNow());
      if (!PlayerPrefs::Open(dir)) ADD_FAILURE() << "cannot seed the store";
      seed();
      PlayerPrefs::Close();
      WallClock::Set(std::nullopt);
    }

    const pid_t child = fork();
    if (child == 0) {
      // Counts only the writes of what the player does: the start before it is not swept here.
      auto armed = std::make_shared<bool>(false);
      auto writes = std::make_shared<int>(0);
      PlayerPrefs::SetFileWriteHook([armed, writes, killAt] {
        if (*armed && ++*writes == killAt) raise(SIGKILL);
      });
      try {
        Game game(dir);
        *armed = true;
        act(game);
        *armed = false;
      } catch (...) {
        _exit(3);
      }
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ++result.runs;
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!killed) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run failed: " << status;
    }
    result.killed += killed;

    EXPECT_TRUE(StoreIsWhole(dir));
    bool isNew = false;
    {
      Game restart(dir);
      restart.Start();
      restart.w.Step(3.0);  // long enough for a pile to land, were one to run
      isNew = settled();
      EXPECT_FALSE(PlayerPrefs::HasKey("PileCoinsOwed")) << "the start left coins owed";
      // What the start settled stays settled: a second start pays nothing more.
      restart.Start();
      restart.w.Step(1.0);
      EXPECT_EQ(settled(), isNew);
    }
    (isNew ? result.after : result.before) += 1;
    fs::remove_all(dir);
    if (!killed || ::testing::Test::HasFailure()) break;
  }
  std::printf("kill sweep: %d runs, %d killed, %d left the old state, %d the new\n", result.runs, result.killed,
              result.before, result.after);
  return result;
}

}  // namespace

// A send of 101 coins from 5000, confirmed: afterwards the balance and the history agree whatever the
// write the kill came at.
TEST(StoreKillSweep, ASendIsWholeOrNotMadeAtEveryKill) {
  const SweepResult r = Sweep(
      [] {
        Played();
        ClaimedDailyAgo(std::chrono::hours(1));
        PlayerPrefs::SetInt("Coins", 5000);
      },
      [](Game& game) {
        game.Start();
        GameManager::Instance->showWallet();
        game.w.Step(0.6);
        auto& wallet = *WalletManager_Ovaro::Instance;
        wallet.SendCoins();
        game.w.Frames(1);
        auto& send = *wallet.sendCoinScreen->GetComponent<WalletSendManager_Ovaro>();
        send.recipientAddress->SetText("abcdefghijklmn");
        send.zuvoAmt->SetText("101");
        send.SendZuvoBtn();
        send.ConfirmTransactiion();
        game.w.Step(1.0);
      },
      [] {
        const int sends = PlayerPrefs::GetInt("TransactionID", 0);
        const int coins = GlobalValues_Ovaro::Coins();
        EXPECT_TRUE(sends == 0 || sends == 1) << sends;
        EXPECT_EQ(coins + 101 * sends, 5000) << "coins lost or made: " << coins << " with " << sends << " sends";
        if (sends == 1) {
          EXPECT_EQ(PlayerPrefs::GetString("Amount_0"), "1.01");
          EXPECT_EQ(PlayerPrefs::GetString("Address_0"), "ABCDEFGHIJKLMN");
          const std::string outcome = PlayerPrefs::GetString("FinalStatus_0");
          EXPECT_TRUE(outcome == "Success" || outcome == "Failed") << outcome;
        }
        return sends == 1;
      });
  EXPECT_GT(r.killed, 0);
  EXPECT_GT(r.before, 0);
  EXPECT_GT(r.after, 0);
}

// A failed send of 5 (500 coins) seen as failed: the start that refunds it is killed at every write;
// the refund is paid exactly once.
TEST(StoreKillSweep, ARefundIsPaidOnceAtEveryKill) {
  const SweepResult r = Sweep(
      [] {
        Played();
        ClaimedDailyAgo(std::chrono::hours(1));
        PlayerPrefs::SetInt("Coins", 1000);
        PlayerPrefs::SetString("Address_0", "ABCDEFGHIJKLMN");
        PlayerPrefs::SetString("Amount_0", "5");
        PlayerPrefs::SetString("Date_0", RecordDateText(WallClock::Now() - std::chrono::hours(24 * 16)));
        PlayerPrefs::SetString("Status_0", "Failed");
        PlayerPrefs::SetString("FinalStatus_0", "Failed");
        PlayerPrefs::SetInt("TransactionID", 1);
      },
      [](Game& game) {
        game.Start();
        game.w.Step(0.5);
      },
      [] {
        EXPECT_EQ(GlobalValues_Ovaro::Coins(), 1500);
        EXPECT_EQ(PlayerPrefs::GetInt("Is_Refund0"), 1);
        return true;
      });
  EXPECT_GT(r.killed, 0);
}

// Day 1 of the calendar (50 coins) claimed from 1000 coins and paid by its pile: claimed and paid,
// or neither, at every kill.
TEST(StoreKillSweep, ADailyClaimIsPaidWithItsDayAtEveryKill) {
  const SweepResult r = Sweep(
      [] {
        Played();
        PlayerPrefs::SetInt("Coins", 1000);
      },
      [](Game& game) {
        game.Start();
        game.w.Step(0.5);
        game.Click("claimDailyBtn");
        game.w.Step(3.0);
      },
      [] {
        const bool claimed = PlayerPrefs::GetInt("DailyRewardsLastDay", 0) == 1;
        EXPECT_EQ(GlobalValues_Ovaro::Coins(), claimed ? 1050 : 1000);
        return claimed;
      });
  EXPECT_GT(r.killed, 0);
  EXPECT_GT(r.before, 0);
  EXPECT_GT(r.after, 0);
}
