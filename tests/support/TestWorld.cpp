/*
 * Puts the engine's shared state, which is reached through static calls, into a known condition
 * for one test and takes it down again afterwards. The constructor resets time, seed, clock,
 * settings and recorded events and opens a store in a new folder; the destructor closes that store
 * and deletes the folder. Because the state is shared, two worlds must not be alive at once in a
 * program.
 */
#include "support/TestWorld.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsWriter.h"
#include "scenes/Scenes.h"
#include "scenes/loading/LoadingScene.h"

namespace fs = std::filesystem;

namespace {
fs::path MakeTempDir() {
  // mkdtemp overwrites the X characters in place, so it needs this writable string; the finished
  // name is then returned from the same buffer.
  std::string pattern = (fs::temp_directory_path() / "ovaro-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("TestWorld: cannot make a temporary folder");
  return pattern;
}
}  // namespace

TestWorld::TestWorld(bool registerScenes) : dataDir_(MakeTempDir()) {
  Time::Reset();
  Random::InitState(1);
  WallClock::Set(DefaultNow());
  // Loading replaces the current settings as a whole, so the override below has to follow it.
  Settings::SetCurrent(Settings::LoadDefaults(std::string(OVARO_SOURCE_DIR) + "/settings.json"));
  // No backend runs for these tests: leave the start-up downloads and connectivity checks out of the loading scene.
  Settings::Current().Set("debug.startupNetwork", false);
  Application::SetPersistentDataPath(dataDir_.string());
  Application::SetIdentity("com.ovarostudio.pinpull", "1.0.0", "test-device-id");
  Application::SetUrlOpener([this](const std::string& url) { openedUrls_.push_back(url); });
  if (auto r = PlayerPrefs::Open(dataDir_); !r)
    throw std::runtime_error("TestWorld: cannot open the preference store: " + r.error());
  // The recorded list outlives a single world; without this, events of an earlier test would turn
  // up in Events.
  AnalyticsService::ClearRecorded();
  // The store writes what it kept during a lock once a frame, as in the game.
  engine_.GetSystem<PrefsWriter>();
  if (registerScenes) RegisterGameScenes(engine_);
}

TestWorld::~TestWorld() {
  PlayerPrefs::Close();
  // The opener captured this object, so it must be dropped before the object is gone.
  Application::SetUrlOpener(nullptr);
  WallClock::Set(std::nullopt);
  Time::Reset();
  std::error_code ec;
  // With an error code a failed removal is not thrown; an exception leaving a destructor would end
  // the test program.
  fs::remove_all(dataDir_, ec);
}

void TestWorld::MakePersistentServices() {
  // Named so that it lasts until the function returns; an unnamed scope would close before the
  // objects are built.
  Engine::BuildScope scope(engine_);
  BuildPersistentObjects();
}

void TestWorld::LoadScene(int buildIndex) {
  engine_.LoadSceneNow(buildIndex);
  engine_.RunFrames(1);
}

std::vector<AnalyticsEvent> TestWorld::Events(const std::string& name) const {
  std::vector<AnalyticsEvent> out;
  for (auto& e : AnalyticsService::Recorded())
    if (e.name == name) out.push_back(e);
  return out;
}

std::vector<std::string> TestWorld::Keys(const AnalyticsEvent& e) {
  std::vector<std::string> keys;
  for (auto& [k, v] : e.params) keys.push_back(k);
  return keys;
}
