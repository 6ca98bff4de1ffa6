#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

// The game program plays level 1 by its script: the win screen opens, the claim pays the level's coins
// through the pile, and the next level is the stored one.
TEST(Level1Script, PlaysToTheWinClaimsTheCoinsAndAdvances) {
  const fs::path dir = fs::temp_directory_path() / ("ovaro-level1-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string cmd = std::string(OVARO_BINARY_DIR) + "/ovaro --headless --seed 7 --run-for 30 --data-dir '" +
                          dir.string() + "' --set debug.preLoad=false --set loading.reviewPopup=false --set debug.startupNetwork=false --script '" +
                          OVARO_SOURCE_DIR + "/content/scripts/level1.txt' > '" + (dir / "run.out").string() +
                          "' 2>&1";
  const int code = std::system(cmd.c_str());
  std::ifstream outFile(dir / "run.out");
  const std::string out((std::istreambuf_iterator<char>(outFile)), {});
  ASSERT_EQ(code, 0) << out;

  std::ifstream events(dir / "analytics" / "events.jsonl");
  bool winScreen = false, claim = false;
  for (std::string line; std::getline(events, line);) {
    const auto e = nlohmann::json::parse(line);
    winScreen |= line.find("Win_Screen") != std::string::npos;
    claim |= line.find("Level_Win_Claim") != std::string::npos;
    (void)e;
  }
  EXPECT_TRUE(winScreen);
  EXPECT_TRUE(claim);

  ASSERT_TRUE(PlayerPrefs::Open(dir));
  EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 1);
  // 100 to start with, and level 1 pays 20 to 30 coins.
  const int coins = PlayerPrefs::GetInt("Coins", -1);
  EXPECT_GE(coins, 120);
  EXPECT_LE(coins, 130);
  PlayerPrefs::Close();
  fs::remove_all(dir);
}
