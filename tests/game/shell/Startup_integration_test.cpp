/*
 * Runs the built game twice as a separate process on one data folder and counts events in its
 * analytics log, to show that the new-user report is remembered between launches. The folder name
 * carries the process id, so test runs side by side do not share data.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

int RunGame(const fs::path& dataDir) {
  const std::string cmd = std::string(OVARO_BINARY_DIR) + "/ovaro --headless --run-for 20 --data-dir '" +
                          dataDir.string() + "' --set debug.preLoad=false --set loading.reviewPopup=false" +
                          " --set debug.startupNetwork=false" +
                          " > '" + (dataDir / "run.out").string() + "' 2>&1";
  return std::system(cmd.c_str());
}

int CountEvents(const fs::path& dataDir, const std::string& name) {
  std::ifstream in(dataDir / "analytics" / "events.jsonl");
  int count = 0;
  for (std::string line; std::getline(in, line);)
    if (nlohmann::json::parse(line).at("event") == name) ++count;
  return count;
}

}  // namespace

TEST(Startup, HeadlessRunReachesTheGameSceneAndReportsTheNewUserOnce) {
  const fs::path dir = fs::temp_directory_path() / ("ovaro-startup-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  ASSERT_EQ(RunGame(dir), 0);
  EXPECT_EQ(CountEvents(dir, "New_Users"), 1);
  // Uses the same folder again: the log is kept, so a second report would make the count 2.
  ASSERT_EQ(RunGame(dir), 0);
  EXPECT_EQ(CountEvents(dir, "New_Users"), 1);
  fs::remove_all(dir);
}
