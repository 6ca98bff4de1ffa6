#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

// The run command plays level 1 by its script from a fresh data folder with nothing else given: the
// stand-in backend answers the start-up, the script closes the review prompt of a first run, the win
// screen opens, the claim pays the level's coins through the pile, and the next level is the stored one.
TEST(Level1Script, RunCommandPlaysToTheWinClaimsTheCoinsAndAdvances) {
  const fs::path dir = fs::temp_directory_path() / ("ovaro-level1-" + std::to_string(::getpid()));
  const fs::path outPath = fs::temp_directory_path() / ("ovaro-level1-" + std::to_string(::getpid()) + ".out");
  fs::remove_all(dir);
  const std::string cmd = "cd '" + std::string(OVARO_SOURCE_DIR) + "' && OVARO_BUILD_DIR='" + OVARO_BINARY_DIR +
                          "' OVARO_DATA_DIR='" + dir.string() +
                          "' bash scripts/run.sh --headless --script content/scripts/level1.txt > '" + outPath.string() + "' 2>&1";
  const int code = std::system(cmd.c_str());
  std::ifstream outFile(outPath);
  const std::string out((std::istreambuf_iterator<char>(outFile)), {});
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("data folder " + dir.string()), std::string::npos) << out;
  EXPECT_NE(out.find(dir.string() + "/logs/ovaro.log"), std::string::npos) << out;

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
  EXPECT_EQ(PlayerPrefs::GetInt("Reviewpopshow"), 1) << "the prompt came and was closed";
  PlayerPrefs::Close();
  fs::remove_all(dir);
  fs::remove(outPath);
}

// In the program as shipped, a press on the round handle of level 1's pin (not on its stick) pulls it
// and the level is won.
TEST(Level1Script, APressOnThePinsHandleWinsTheLevel) {
  const fs::path dir = fs::temp_directory_path() / ("ovaro-handle-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "handle.txt") << "waitfor Pin_1 60\nwaitreal 0.5\nclickif closeDailyBtn\npress Ring\nwaitfor claimBtn 20\n";
  const std::string cmd = std::string(OVARO_BINARY_DIR) + "/ovaro --headless --data-dir '" + dir.string() +
                          "' --set debug.preLoad=false --set loading.reviewPopup=false --set debug.startupNetwork=false"
                          " --script '" + (dir / "handle.txt").string() + "' > '" + (dir / "run.out").string() + "' 2>&1";
  const int code = std::system(cmd.c_str());
  std::ifstream outFile(dir / "run.out");
  const std::string out((std::istreambuf_iterator<char>(outFile)), {});
  EXPECT_EQ(code, 0) << out;
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 1);
  PlayerPrefs::Close();
  fs::remove_all(dir);
}
