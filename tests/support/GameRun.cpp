/*
 * Runs the game as a child process through the shell, so a test and the game exchange data only
 * through files in the run's folder. Preferences and the script go in before the run; the output,
 * the event log and the changed store are read afterwards. That fixes the order of calls: Prefs,
 * Play, then Events, HasEvent or ReadPrefs, all before the destructor deletes the folder.
 */
#include "support/GameRun.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

GameRun::GameRun(const std::string& name)
    : dir_(fs::temp_directory_path() / ("ovaro-" + name + "-" + std::to_string(::getpid()))) {
  fs::remove_all(dir_);
  fs::create_directories(dir_);
}

GameRun::~GameRun() { fs::remove_all(dir_); }

void GameRun::Prefs(const std::function<void()>& write) {
  if (!PlayerPrefs::Open(dir_)) return;
  write();
  PlayerPrefs::Close();
}

void GameRun::ReadPrefs(const std::function<void()>& read) { Prefs(read); }

int GameRun::Play(const std::string& script, double seconds, const std::string& extra) {
  const fs::path scriptFile = dir_ / "script.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before the game opens it.
  std::ofstream(scriptFile) << script;
  const std::string cmd = std::string(OVARO_BINARY_DIR) + "/ovaro --headless --seed 7 --run-for " +
                          std::to_string(seconds) + " --data-dir '" + dir_.string() +
                          "' --set debug.preLoad=false --set loading.reviewPopup=false --set debug.startupNetwork=false" +
                          extra + " --script '" + scriptFile.string() + "' > '" + (dir_ / "run.out").string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  std::ifstream out(dir_ / "run.out");
  output_.assign(std::istreambuf_iterator<char>(out), {});
  // std::system returns a wait status, not an exit code, so it has to be unpacked; -1 means the
  // shell did not exit normally.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<nlohmann::ordered_json> GameRun::Events() const {
  std::vector<nlohmann::ordered_json> events;
  std::ifstream in(dir_ / "analytics" / "events.jsonl");
  // A run that left no event file gives an empty list, because the first getline fails.
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) events.push_back(nlohmann::ordered_json::parse(line));
  return events;
}

bool GameRun::HasEvent(const std::string& name, const std::string& key) const {
  for (const auto& e : Events())
    if (e.value("event", "") == name && e.contains("params") && e["params"].contains(key)) return true;
  return false;
}

void GameRun::ClaimTodaysDailyReward() {
  PlayerPrefs::SetInt("DailyRewardsLastDay", 1);
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  PlayerPrefs::SetString("DailyRewardsLastTime", std::to_string(now.count()));
}

std::string GameRun::SolutionSteps(int level) {
  char file[32];
  std::snprintf(file, sizeof file, "%03d.json", level);
  std::ifstream in(fs::path(OVARO_SOURCE_DIR) / "content" / "levels" / file);
  const auto doc = nlohmann::json::parse(in);
  std::ostringstream steps;
  double now = 0;
  for (const auto& pull : doc.at("solution")) {
    // Solution times are absolute while script waits are relative: pulls at 0.5 and 1.25 become
    // "wait 0.5" and "wait 0.75", and pulls at the same time get no wait between them.
    const double at = pull.at("at").get<double>();
    if (at > now) steps << "wait " << (at - now) << "\n";
    now = std::max(now, at);
    // Pins count from 0 in the level file and from 1 in object names, so pin 0 is pressed as
    // Pin_1.
    steps << "press Pin_" << pull.at("pin").get<int>() + 1 << "\n";
  }
  return steps.str();
}
