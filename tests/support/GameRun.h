#pragma once
// GameRun: plays the real game program headless in a data folder of its own, with a script, and reads
// back what it left: its output, the usage events and the preference store.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class GameRun {
 public:
  explicit GameRun(const std::string& name);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  /// Writes preferences before the run (the store is closed again afterwards).
  void Prefs(const std::function<void()>& write);
  /// Runs `ovaro --headless` with the script for `seconds` of game time, with `extra` options (each with
  /// a leading space); returns its exit code.
  int Play(const std::string& script, double seconds, const std::string& extra = "");
  /// Reads preferences after the run.
  void ReadPrefs(const std::function<void()>& read);

  [[nodiscard]] const std::string& output() const { return output_; }
  /// The run's data folder (its store is prefs.sqlite there).
  [[nodiscard]] const std::filesystem::path& dir() const { return dir_; }
  /// Every recorded event, oldest first, its parameters in the order they were reported.
  [[nodiscard]] std::vector<nlohmann::ordered_json> Events() const;
  /// Whether an event named `name` carried the key `key`.
  [[nodiscard]] bool HasEvent(const std::string& name, const std::string& key) const;

  /// Stores today's daily reward as claimed, so no calendar opens over the board; call it inside Prefs.
  static void ClaimTodaysDailyReward();
  /// Script lines that pull a level's pins by the solution in its level file, `level` counted from 1.
  static std::string SolutionSteps(int level);

 private:
  std::filesystem::path dir_;
  std::string output_;
};
