#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/shell/RecordDate.h"
#include "support/GameRun.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshFolder(const std::string& tag) {
  const fs::path dir = fs::temp_directory_path() / ("ovaro-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

/// Runs a shipped script headless in `dir`; returns the exit code, with the program's output in `out`.
int RunScript(const fs::path& dir, const std::string& script, std::string& out) {
  const std::string cmd = std::string(OVARO_BINARY_DIR) + "/ovaro --headless --seed 7 --run-for 40 --data-dir '" +
                          dir.string() +
                          "' --set debug.preLoad=false --set loading.reviewPopup=false --set debug.startupNetwork=false"
                          " --set debug.walletShow=true --script '" +
                          OVARO_SOURCE_DIR + "/content/scripts/" + script + "' > '" + (dir / "run.out").string() + "' 2>&1";
  const int code = std::system(cmd.c_str());
  std::ifstream outFile(dir / "run.out");
  out.assign(std::istreambuf_iterator<char>(outFile), {});
  return code;
}

}  // namespace

// A new player claims day 1 of the daily calendar and plays on.
TEST(DailyScript, TheFirstDayIsPaidThroughItsPile) {
  const fs::path dir = FreshFolder("daily");
  std::string out;
  ASSERT_EQ(RunScript(dir, "daily.txt", out), 0) << out;
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  EXPECT_EQ(PlayerPrefs::GetInt("DailyRewardsLastDay"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 1);
  // 100 to start with, 50 for day 1, and level 1 pays 20 to 30 coins.
  const int coins = PlayerPrefs::GetInt("Coins", -1);
  EXPECT_GE(coins, 170);
  EXPECT_LE(coins, 180);
  PlayerPrefs::Close();
  fs::remove_all(dir);
}

// The game program runs the wallet script on a seeded store: the send is kept as its record, the
// coins leave the balance, the gift pays through its pile, and the level after it is played and paid.
TEST(WalletScript, SendsCoinsReadsTheHistoryClaimsTheGiftAndPlaysOn) {
  const fs::path dir = FreshFolder("wallet");
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  PlayerPrefs::SetInt("Coins", 5000);
  PlayerPrefs::SetInt("UnlockSendFeature", 1);
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  PlayerPrefs::SetString("DailyRewardsLastTime", std::to_string(now.count()));
  PlayerPrefs::SetInt("GmNoAd", 1);
  PlayerPrefs::Close();

  std::string out;
  ASSERT_EQ(RunScript(dir, "wallet.txt", out), 0) << out;
  std::ifstream events(dir / "analytics" / "events.jsonl");
  const std::string log((std::istreambuf_iterator<char>(events)), {});
  EXPECT_NE(log.find("\"Gift_Coin_Claim\""), std::string::npos);
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  EXPECT_EQ(PlayerPrefs::GetInt("TransactionID"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Address_0"), "ABCDEFGHIJKLMN");
  EXPECT_EQ(PlayerPrefs::GetString("Amount_0"), "1.01");
  const auto sent = ParseRecordDate(PlayerPrefs::GetString("Date_0"));
  EXPECT_LT(std::chrono::abs(std::chrono::system_clock::now() - sent), std::chrono::minutes(5));
  EXPECT_EQ(PlayerPrefs::GetString("Status_0"), "Pending");
  EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 1);
  // 5000 - 101, a gift of 200 to 400 (below the coin limit), then level 1 pays 10 to 19 (above it).
  const int coins = PlayerPrefs::GetInt("Coins", -1);
  EXPECT_GE(coins, 4899 + 200 + 10);
  EXPECT_LE(coins, 4899 + 400 + 19);
  PlayerPrefs::Close();
  fs::remove_all(dir);
}

// The wallet's locked and closed doors, on either side of the deposit threshold: below the unlock amount
// Send and Deposit show the lock and the receive screen shows the full address; above it Deposit and
// Withdraw show the maintenance message. Every sub-screen is closed before the next button is pressed.
TEST(WalletScript, LockMaintenanceAndReceiveScreensOnEitherSideOfTheThreshold) {
  const std::string address = "ABCDE12345FGHIJ67890KLMNOPQ";
  const std::string locked = "wait 1\nexpect lockScreen/titleObj \"Wallet Locked\"\nclick closeBtnObj\n";
  const std::string maintenance =
      "wait 0.5\nexpect HistoryScreen/descriptionTxt \"Deposits and withdrawals are under maintenance. Please check "
      "back later.\"\nclick historyCloseBtn\n";
  struct Case {
    int coins;
    std::string steps;
    std::vector<std::string> popUps;  // the wallet's pop-ups reported, in order
  } cases[] = {
      {24999,
       "click sendBtn\n" + locked + "click depositBtn\n" + locked + "click recieveBtn\nwait 0.5\nexpect recieveCoinScreen/addressTxt " +
           address + "\nclick recieveBackBtn\n",
       {"Wallet_LockScreen", "Recieve_Coin_Screen"}},
      {25001, "click depositBtn\n" + maintenance + "click withdrawBtn\n" + maintenance,
       {"Wallet_Maintenance", "Wallet_Maintenance"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    GameRun run("walletlock" + std::to_string(c.coins));
    run.Prefs([&] {
      PlayerPrefs::SetInt("Coins", c.coins);
      PlayerPrefs::SetString("UserAddress", address);
      GameRun::ClaimTodaysDailyReward();
    });
    const std::string script = "waitfor walletBtn 60\nwait 0.5\nclick walletBtn\nwait 1\n" + c.steps + "click walletBackBtn\nwait 1\n";
    ASSERT_EQ(run.Play(script, 40, " --set debug.walletShow=true"), 0) << run.output();

    std::vector<std::string> popUps;
    for (const auto& e : run.Events())
      if (e["event"] == "PopUp_Open")
        for (const auto& [key, value] : e["params"].items())
          if (key.starts_with("Wallet_") || key.ends_with("_Coin_Screen")) popUps.push_back(key);
    EXPECT_EQ(popUps, c.popUps);
    run.ReadPrefs([&] {
      EXPECT_FALSE(PlayerPrefs::HasKey("UnlockSendFeature")) << "the send screen never opened";
      EXPECT_EQ(PlayerPrefs::GetInt("Coins"), c.coins);
    });
  }
}
