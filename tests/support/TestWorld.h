#pragma once
// TestWorld: the shared fixture of the game tests. Builds an Engine, opens the preference store in a
// temporary data folder, loads the default settings, fixes the wall clock and the random seed, and
// records analytics events, log lines and opened URLs. Scenes are registered but not loaded; a test
// builds the objects it needs or loads a scene.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/analytics/AnalyticsService.h"

class TestWorld {
 public:
  /// The wall clock starts at this local time unless the test moves it.
  static WallClock::TimePoint DefaultNow() { return WallClock::FromLocal(2025, 3, 5, 13, 5, 9); }

  explicit TestWorld(bool registerScenes = true);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  Engine& engine() { return engine_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  /// The objects that live for the whole run: ad facade and adapters, usage events, push listener.
  void MakePersistentServices();
  /// Loads a scene now (at once, not at the end of a frame) and runs one frame so Start has run.
  void LoadScene(int buildIndex);

  /// Runs frames of 1/60 s for `seconds` of frames (game time scales with Time::timeScale).
  void Step(double seconds) { engine_.RunFor(seconds); }
  void Frames(int count) { engine_.RunFrames(count); }

  /// Every recorded event named `name`, oldest first.
  std::vector<AnalyticsEvent> Events(const std::string& name) const;
  const std::vector<AnalyticsEvent>& AllEvents() const { return AnalyticsService::Recorded(); }
  /// Parameter keys of an event, in order.
  static std::vector<std::string> Keys(const AnalyticsEvent& e);

  RecordingLogSink& log() { return *log_; }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

 private:
  std::filesystem::path dataDir_;
  ScopedLogRecorder log_;
  std::vector<std::string> openedUrls_;
  Engine engine_;
};
