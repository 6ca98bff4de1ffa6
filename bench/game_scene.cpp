// The game scene as a player gets it (HUD, camera framing, overlay screens, the level and the objects
// that follow it), headless on one core: frames per second while a level is played to its win by its
// own solution (a typical level and the busiest, the one whose frames cost the most here, measured at
// start: helpers/BusiestLevel.h), the cost of a retry until the new level stands, and how frame cost
// grows with the balls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/helpers/BusiestLevel.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/PointerRouter.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/LevelManager_Ovaro.h"
#include "scenes/Scenes.h"
#include "scenes/game/level/LevelData.h"
#include "scenes/game/level/LevelPlayer.h"
#include "scenes/game/level/LevelPrefab.h"
#include "scenes/loading/LoadingScene.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

const std::vector<LevelData>& Levels() {
  static const std::vector<LevelData> levels = [] {
    std::string error;
    return LoadLevelFolder(LevelFolder(), error);
  }();
  return levels;
}

int TypicalIndex() { return static_cast<int>(Levels().size() / 2); }

// Measured before any game world is made (the plays build scenes of their own), in a store of its own.
int BusiestIndex() {
  static const int index = [] {
    const fs::path dir = fs::temp_directory_path() / ("ovaro-bench-busiest-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    (void)PlayerPrefs::Open(dir);
    const auto busiest = static_cast<int>(bench::BusiestLevel(Levels()));
    PlayerPrefs::Close();
    std::error_code ec;
    fs::remove_all(dir, ec);
    return busiest;
  }();
  return index;
}

// The program's start-up without a window or a backend: settings, preference store, the objects the
// loading scene leaves behind, then the game scene.
class GameWorld {
 public:
  GameWorld() {
    const fs::path dir = fs::temp_directory_path() / ("ovaro-bench-game-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    dir_ = dir;
    Settings::SetCurrent(Settings::LoadDefaults(std::string(OVARO_SOURCE_DIR) + "/settings.json"));
    Settings::Current().Set("debug.startupNetwork", false);
    Application::SetPersistentDataPath(dir.string());
    (void)PlayerPrefs::Open(dir);
    Random::InitState(1);
    RegisterGameScenes(engine);
    engine.GetSystem<PointerRouter>();
    Engine::BuildScope scope(engine);
    BuildPersistentObjects();
  }
  ~GameWorld() {
    PlayerPrefs::Close();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  /// Loads the game scene on level `index` (0-based) and runs its first frame (the level is made there).
  void StartLevel(int index, const LevelData* replacement = nullptr) {
    GlobalValues_Ovaro::SetGameLevel(index);
    Random::InitState(1);  // the seed the level check plays with
    engine.LoadSceneNow(1);
    if (replacement) {
      auto& manager = *LevelManager_Ovaro::Instance;
      manager.gameLevels = manager.levels();
      manager.gameLevels.at(static_cast<std::size_t>(index)) = MakeLevelPrefab(*replacement);
    }
    engine.Frame(kFrame);
    // A player new today is offered the daily reward first; this one leaves it for later.
    if (GameObject* close = GameObject::Find("closeDailyBtn")) UiSystem::Click(close->GetComponent<Button>());
  }

  /// Plays the level by its solution until the game controller says won (or a minute of game time). Each
  /// pull is a press on the pin's handle through the pointer and a release one frame later, as a finger
  /// gives it and as the level check plays it: a pin pulled a frame sooner can make another level of it.
  std::int64_t PlayToWin(const LevelData& level) {
    // The level was made in the frame that just ran; the solution's times count from before it.
    const double start = Time::time - kFrame;
    std::size_t next = 0;
    std::int64_t frames = 0;
    PinFinger finger;
    while (GameManager::Instance->gameState != Game_State::Win && GameManager::Instance->gameState != Game_State::Fail &&
           Time::time - start < 60.0) {
      if (!finger.Lift() && next < level.solution.size() && Time::time - start >= level.solution[next].at)
        finger.Press(PinScreenPoint(level.pins.at(static_cast<std::size_t>(level.solution[next++].pin))));
      engine.Frame(kFrame);
      ++frames;
    }
    return frames;
  }

  Engine engine;

 private:
  fs::path dir_;
};

void PlayLevel(benchmark::State& state, int index) {
  GameWorld world;
  const LevelData& level = Levels().at(static_cast<std::size_t>(index));
  std::int64_t frames = 0;
  int plays = 0, won = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world.StartLevel(index);
    state.ResumeTiming();
    frames += world.PlayToWin(level);
    ++plays;
    won += GameManager::Instance->gameState == Game_State::Win ? 1 : 0;
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  // Each load starts a fresh physics world, so every play should fall as the level check played it and
  // win: the label says whether it did.
  state.SetLabel("level " + std::to_string(index + 1) + " (" + std::to_string(level.ballCount()) + " balls), won " +
                 std::to_string(won) + " of " + std::to_string(plays));
}

void BM_GameSceneTypicalLevel(benchmark::State& state) { PlayLevel(state, TypicalIndex()); }
BENCHMARK(BM_GameSceneTypicalLevel)->Unit(benchmark::kMillisecond);

void BM_GameSceneBusiestLevel(benchmark::State& state) { PlayLevel(state, BusiestIndex()); }
BENCHMARK(BM_GameSceneBusiestLevel)->Unit(benchmark::kMillisecond);

// The retry button on a level being played: the scene reloads at the end of that frame and the new
// level is made in the next one.
void BM_RetryToNewLevel(benchmark::State& state) {
  GameWorld world;
  const int index = TypicalIndex();
  world.StartLevel(index);
  world.engine.RunFrames(30, kFrame);
  for (auto _ : state) {
    GameManager::Instance->retryGame();
    world.engine.Frame(kFrame);
    world.engine.Frame(kFrame);
    if (!LevelManager_Ovaro::Instance || !LevelManager_Ovaro::Instance->levelHolder) state.SkipWithError("no level after the retry");
    state.PauseTiming();
    world.engine.RunFrames(30, kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RetryToNewLevel)->Unit(benchmark::kMicrosecond);

// A box of `count` balls falling onto a floor, in the game scene. The frame cost grows faster than the
// balls, about as N^1.3 to N^1.4 (here 25 to 400 balls, 16 times the balls, cost 39 times as much a
// frame): a pile's contacts and the solver's work on them grow faster than its balls. The growth is
// Bullet's own; our share on top of Bullet stays the same at every size (about 1.2 times Bullet alone,
// bench/physics_frame.cpp), so a level's cost follows its biggest pile rather than its ball count.
LevelData BallBox(int count) {
  LevelData level = Levels().at(static_cast<std::size_t>(TypicalIndex()));
  level.pins.clear();
  level.bombs.clear();
  level.balloons.clear();
  level.spikes.clear();
  level.solution.clear();
  level.greyBalls.clear();
  level.spawnColored = level.spawnGrey = 0;
  level.ballScale = 0.2f;
  level.walls = {{{0.0f, -3.0f}, {6.4f, 0.3f}, 0}, {{-3.1f, 1.0f}, {0.3f, 8.0f}, 0}, {{3.1f, 1.0f}, {0.3f, 8.0f}, 0}};
  level.coloredBalls.clear();
  const int perRow = 25;
  for (int i = 0; i < count; ++i)
    level.coloredBalls.push_back({-2.88f + 0.24f * static_cast<float>(i % perRow), -2.6f + 0.24f * static_cast<float>(i / perRow)});
  return level;
}

void BM_GameSceneBalls(benchmark::State& state) {
  GameWorld world;
  const int count = static_cast<int>(state.range(0));
  const LevelData level = BallBox(count);
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world.StartLevel(TypicalIndex(), &level);
    state.ResumeTiming();
    world.engine.RunFrames(120, kFrame);  // two seconds: falling, settling, resting
    frames += 120;
  }
  state.counters["us_per_frame"] =
      benchmark::Counter(static_cast<double>(frames) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["balls"] = count;
}
BENCHMARK(BM_GameSceneBalls)->Arg(25)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
