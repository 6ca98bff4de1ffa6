#pragma once
// StartupWorld: the smallest world the start-up network components need: an engine, the repository's
// settings, a preference store in a temp folder, recorded analytics events and log lines, and the
// class-wide state of the components put back to its start-of-run values.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/audience/FBAdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/config/Checker_Ovaro.h"
#include "platform/analytics/AnalyticsService.h"
#include "tools/devbackend/DevBackendProcess.h"

inline void ResetStartupStatics() {
  Time::Reset();
  Checker_Ovaro::des = 0;
  Checker_Ovaro::eventParameters.Clear();
  Checker_Ovaro::javaClass.reset();
  AdManager_Ovaro::eventParameters.Clear();
  GoogleAdMob_Ovaro::eventParameters.Clear();
  FBAdManager_Ovaro::eventParameters.Clear();
  AdManager_Ovaro::VapnIsOn = false;
  Application::SetPlatform(RuntimePlatform::LinuxPlayer);
  Application::SetReachabilityProvider({});
  AnalyticsService::ClearRecorded();
}

class StartupWorld {
 public:
  StartupWorld() : folder_("startup") {
    Settings::SetCurrent(Settings::LoadDefaults(std::string(OVARO_SOURCE_DIR) + "/settings.json"));
    Application::SetPersistentDataPath(folder_.path().string());
    auto opened = PlayerPrefs::Open(folder_.path());
    EXPECT_TRUE(opened) << opened.error();
    ResetStartupStatics();
    engine_ = std::make_unique<Engine>();
  }
  ~StartupWorld() {
    engine_.reset();
    PlayerPrefs::Close();
    ResetStartupStatics();
  }

  template <class T>
  T* Add(const std::string& name) {
    return GameObject::Create(name)->AddComponent<T>();
  }
  Engine& engine() { return *engine_; }
  void Run(double seconds) { engine_->RunFor(seconds); }
  /// Runs 1/60 s frames, a millisecond of real time apart so requests can finish, until `done` answers
  /// true or `wallSeconds` of real time have passed; false on time-out.
  template <class F>
  bool RunUntil(F done, double wallSeconds = 20) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
      engine_->Frame(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  int Events(const std::string& name) const {
    int n = 0;
    for (const auto& e : AnalyticsService::Recorded()) n += e.name == name;
    return n;
  }
  RecordingLogSink& log() { return *log_; }
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  TempFolder folder_;
  ScopedLogRecorder log_;
  std::unique_ptr<Engine> engine_;
};
