#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "scenes/game/level/LevelData.h"

namespace {

struct Run {
  int code;
  std::string output;
};

Run Levels(const std::string& args, const std::string& tool = std::string(OVARO_BINARY_DIR) + "/tools/levels/ovaro-levels") {
  const std::string cmd = tool + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  const int status = p ? pclose(p) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// As many children as the cap the test is given (OVARO_JOBS: on a shared machine, and for each shipped
// level part the slots it holds of the suite's run, tests/cmake/TestCosts.cmake), else one per core.
std::string Jobs() {
  if (const char* cap = std::getenv("OVARO_JOBS"); cap && std::atoi(cap) > 0) return std::to_string(std::max(2, std::atoi(cap)));
  return std::to_string(std::max(2u, std::thread::hardware_concurrency()));
}

// Every shipped level is won by its solution at its exact times, its build is sound (room in the cup,
// an entry that counts resting balls, no gap in the walls but its doors, a spike under every balloon),
// and the orders it is tried in all end, won or lost. The stored order is played at every pace a person
// plays at, the fixed rules, the boards alike and balls left resting out of a pocket are checked too.
// Each level is played in a child process; the levels come in four parts so that the parts run beside
// the rest of the suite. OVARO_SHIPPED_LEVELS_TOOL names the ovaro-levels that plays them: the test
// script runs them in the sanitized suite's own run with the Release build's, as players run the levels
// (under the sanitizers they cost four times as much).
class LevelVerifyPart : public ::testing::TestWithParam<int> {};

TEST_P(LevelVerifyPart, EveryShippedLevelIsWonByItsSolutionAndEveryOrderEnds) {
  const int first = GetParam() * 65 + 1, last = first + 64;
  const char* tool = std::getenv("OVARO_SHIPPED_LEVELS_TOOL");
  auto run = Levels("verify --jobs " + Jobs() + " --only " + std::to_string(first) + "-" + std::to_string(last),
                    tool && *tool ? tool : std::string(OVARO_BINARY_DIR) + "/tools/levels/ovaro-levels");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("65 levels, 0 lost by their solution, 0 unsound, "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(" 0 lost at a person's pace, 0 orders unended, "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(" 0 near-duplicates, 0 rules winning over a third"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelVerifyPart, ::testing::Values(0, 1, 2, 3));

// With --orders a level's orders are drawn at random and spread over the jobs, the reasons of the losses
// named and the share that wins reported. Level 2 has two orders: colour first wins, grey first loses.
// A level with six pins or more loses some of its orders and wins some, and its losing orders start
// with more than one pin.
TEST(LevelVerify, RandomOrdersAreSpreadOverTheJobsAndTheirLossesNamed) {
  auto small = Levels("verify --orders --verbose --only 2 --jobs " + Jobs());
  EXPECT_NE(small.output.find("1 of 2 random orders win"), std::string::npos) << small.output;
  EXPECT_NE(small.output.find("a grey ball reached the cup"), std::string::npos) << small.output;

  std::string error;
  const auto levels = LoadLevelFolder(LevelFolder(), error);
  int big = -1;
  for (std::size_t i = 0; i < levels.size() && big < 0; ++i)
    if (levels[i].solution.size() >= 6) big = static_cast<int>(i) + 1;
  ASSERT_GT(big, 0) << "no level with six pins to pull";
  auto run = Levels("verify --orders --order-count 40 --verbose --only " + std::to_string(big) + " --jobs " + Jobs());
  const auto share = run.output.find(" of 40 random orders win");
  ASSERT_NE(share, std::string::npos) << run.output;
  const int won = std::stoi(run.output.substr(run.output.rfind(' ', share - 1) + 1));
  EXPECT_GT(won, 0) << run.output;
  EXPECT_LT(won, 40) << run.output;
  // The losing orders listed ("lost: 2,1,3: why; 3,1,2: why") start with more than one pin.
  std::set<std::string> starts;
  const auto lost = run.output.find("lost: ");
  ASSERT_NE(lost, std::string::npos) << run.output;
  std::istringstream list(run.output.substr(lost + 6, run.output.find('\n', lost) - lost - 6));
  for (std::string order; std::getline(list, order, ';');) {
    const auto from = order.find_first_not_of(' ');
    starts.insert(order.substr(from, order.find(',') - from));
  }
  EXPECT_GT(starts.size(), 1u) << run.output;
}

// A level that loses at a pace fails verify with the pace named, balls left standing on a spike's tip
// are named with the place, and a board that repeats another's is told: the fixture of a grey balloon
// bursting on a spike's tip, twice.
TEST(LevelVerify, ALevelLostAtAPaceJammedOrRepeatedFailsWithWhatAndWhereNamed) {
  const auto dir = std::filesystem::temp_directory_path() / ("ovaro-verify-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto fixture = std::filesystem::path(OVARO_SOURCE_DIR) / "tests/scenes/fixtures/spike-column.json";
  for (const char* name : {"001.json", "002.json"}) std::filesystem::copy_file(fixture, dir / name);
  auto run = Levels("verify --jobs " + Jobs() + " --dir " + dir.string());
  std::filesystem::remove_all(dir);
  EXPECT_EQ(run.code, 1) << run.output;
  EXPECT_NE(run.output.find("paces: steady 0.4 s, first pull at 0.5 s: "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("JAMMED: the solution at its own times: 4 balls at rest on a spike's tip at (-1.5, 3.5)"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("NEAR-DUPLICATE: level 2 repeats the board of level 1 "), std::string::npos) << run.output;
}

}  // namespace
