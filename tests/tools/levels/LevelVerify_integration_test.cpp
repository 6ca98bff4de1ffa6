#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

struct Run {
  int code;
  std::string output;
};

Run Levels(const std::string& args) {
  const std::string cmd = std::string(OVARO_BINARY_DIR) + "/tools/levels/ovaro-levels " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  const int status = p ? pclose(p) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Every shipped level is won by its solution, each level played in its own child process.
TEST(LevelVerify, EveryShippedLevelIsWonByItsSolution) {
  const unsigned jobs = std::max(2u, std::thread::hardware_concurrency());
  auto run = Levels("verify --jobs " + std::to_string(jobs));
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("260 levels, 0 lost by their solution"), std::string::npos) << run.output;
}

// With --orders every other order is played too, and the reasons of the losses are named.
TEST(LevelVerify, OtherOrdersOfAPuzzleLoseForNamedReasons) {
  auto run = Levels("verify --orders --verbose --only 2-3 --jobs 2");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("level 2 (balls+balls): win"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("1 of 2 orders win"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("a grey ball reached the cup"), std::string::npos) << run.output;
}

}  // namespace
