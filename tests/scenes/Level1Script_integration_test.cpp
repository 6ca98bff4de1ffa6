#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "support/GameRun.h"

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

// Another program holds the store (BEGIN EXCLUSIVE) while level 1 is played and won: the game waits
// for no write, the win screen opens and its claim pays, and the level and coins it kept in memory
// reach the file once the other program lets go.
TEST(Level1Script, ALevelWonWhileAnotherProgramHoldsTheStoreIsKeptUntilItFrees) {
  GameRun run("store-lock");
  run.Prefs([] { PlayerPrefs::SetInt("FirstTimeUser", 1); });
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((run.dir() / "prefs.sqlite").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  int code = -1;
  std::thread play([&] {
    code = run.Play("waitfor Pin_1 60\nwaitreal 0.5\nclickif closeDailyBtn\npress Ring\nwaitfor claimBtn 20\n"
                    "wait 0.5\nclick claimBtn\nwaitfor Pin_1 20\n",
                    40);
  });
  // The lock is let go once the game says it keeps its writes, long after a write would have waited.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  std::string out;
  while (out.find("kept in memory") == std::string::npos && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(run.dir() / "run.out");
    out.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  play.join();
  EXPECT_EQ(code, 0) << run.output();
  std::ifstream logFile(run.dir() / "logs" / "ovaro.log");
  const std::string log((std::istreambuf_iterator<char>(logFile)), {});
  EXPECT_NE(log.find("is free again"), std::string::npos) << log;
  EXPECT_EQ(log.find("could not write"), std::string::npos) << log;
  run.ReadPrefs([] {
    EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 1);
    EXPECT_GE(PlayerPrefs::GetInt("Coins", -1), 120);
    EXPECT_FALSE(PlayerPrefs::HasKey("PileCoinsOwed"));
  });
}
