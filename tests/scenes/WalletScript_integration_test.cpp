#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/rewards/TransactionRecord.h"
#include "game/shell/RecordDate.h"

namespace fs = std::filesystem;

// The game program runs the wallet script on a seeded store: the send is kept as its record, the
// coins leave the balance and the level after it is played and paid as usual.
TEST(WalletScript, SendsCoinsReadsTheHistoryAndPlaysOn) {
  const fs::path dir = fs::temp_directory_path() / ("ovaro-wallet-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  PlayerPrefs::SetInt("Coins", 5000);
  PlayerPrefs::SetInt("UnlockSendFeature", 1);
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  PlayerPrefs::SetString("DailyRewardsLastTime", std::to_string(now.count()));
  PlayerPrefs::Close();

  const std::string cmd = std::string(OVARO_BINARY_DIR) + "/ovaro --headless --seed 7 --run-for 40 --data-dir '" +
                          dir.string() +
                          "' --set debug.preLoad=false --set loading.reviewPopup=false --set debug.startupNetwork=false"
                          " --set debug.walletShow=true --script '" +
                          OVARO_SOURCE_DIR + "/content/scripts/wallet.txt' > '" + (dir / "run.out").string() + "' 2>&1";
  const int code = std::system(cmd.c_str());
  std::ifstream outFile(dir / "run.out");
  const std::string out((std::istreambuf_iterator<char>(outFile)), {});
  ASSERT_EQ(code, 0) << out;

  ASSERT_TRUE(PlayerPrefs::Open(dir));
  EXPECT_EQ(PlayerPrefs::GetInt("TransactionID"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Address_0"), "ABCDEFGHIJKLMN");
  EXPECT_EQ(PlayerPrefs::GetString("Amount_0"), "1.01");
  const auto sent = ParseRecordDate(PlayerPrefs::GetString("Date_0"));
  EXPECT_LT(std::chrono::abs(std::chrono::system_clock::now() - sent), std::chrono::minutes(5));
  EXPECT_EQ(PlayerPrefs::GetString("Status_0"), "Pending");
  EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 1);
  // 5000 - 101, and level 1 pays 20 to 30 coins.
  const int coins = PlayerPrefs::GetInt("Coins", -1);
  EXPECT_GE(coins, 4899 + 20);
  EXPECT_LE(coins, 4899 + 30);
  PlayerPrefs::Close();
  fs::remove_all(dir);
}
