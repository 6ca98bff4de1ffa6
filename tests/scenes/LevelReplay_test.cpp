#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/RandomIconAd_Ovaro.h"
#include "game/levels/pin/BallsCreator_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "scenes/game/level/LevelData.h"
#include "scenes/game/level/LevelPlayer.h"
#include "support/ShippedLevels.h"
#include "support/TestWorld.h"

namespace {

const std::vector<LevelData>& Shipped() { return ShippedLevels(); }

struct Played {
  Game_State end = Game_State::None;
  double seconds = 0;  ///< from the level's start to its end
  int frames = 0;
  std::vector<glm::vec2> trace;  ///< every ball's place, every half second
};

// Plays level `index` (from 0) in the game scene as shipped: the scene loaded for it, the daily reward
// put off, each pull a press and release on the pin's handle through the pointer, as a finger does.
Played PlayInGameScene(TestWorld& w, int index) {
  const LevelData& level = Shipped().at(static_cast<std::size_t>(index));
  GlobalValues_Ovaro::SetGameLevel(index);
  w.engine().GetSystem<PointerRouter>();
  w.engine().LoadSceneNow(1);
  w.Frames(1);
  if (auto* b = w.engine().GetSystem<UiSystem>().FindButtonByName("closeDailyBtn")) UiSystem::Click(b);
  const double start = Time::time - 1.0 / 60.0;
  Played out;
  std::size_t next = 0;
  PinFinger finger;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    const auto state = GameManager::Instance->gameState;
    if (state == Game_State::Win || state == Game_State::Fail) {
      out.end = state;
      out.seconds = Time::time - start;
      out.frames = frame;
      break;
    }
    if (!finger.Lift() && next < level.solution.size() && Time::time - start >= level.solution[next].at)
      finger.Press(PinScreenPoint(level.pins.at(static_cast<std::size_t>(level.solution[next++].pin))));
    w.Frames(1);
    if (frame % 30 == 0 && BallsCreator_Ovaro::Instance)
      for (Transform* ball : BallsCreator_Ovaro::Instance->coloredballHolder->children())
        out.trace.push_back(glm::vec2(ball->position()));
  }
  return out;
}

// A level falls the same way whatever was played before it in the same run, and as the level check
// plays it: the physics world starts afresh with each scene load, so a retry, the next level or a menu
// choice plays the level as `ovaro-levels verify` judged it.
TEST(LevelReplay, ALevelPlaysTheSameAfterOtherLevelsAndAsTheLevelCheckPlaysIt) {
  const int level = 130, busy = 212, other = 40;
  double checked = 0;
  {
    TestWorld w(false);
    const LevelData& l = Shipped().at(level);
    const PlayResult r = LevelPlayer::Play(l, l.solution);
    ASSERT_TRUE(r.win) << r.reason;
    checked = r.seconds;
  }
  Played fresh;
  {
    TestWorld w;
    w.MakePersistentServices();
    fresh = PlayInGameScene(w, level);
  }
  ASSERT_EQ(fresh.end, Game_State::Win);
  EXPECT_NEAR(fresh.seconds, checked, 1e-3);
  TestWorld w;
  w.MakePersistentServices();
  for (int before : {busy, other}) EXPECT_EQ(PlayInGameScene(w, before).end, Game_State::Win) << "level " << before + 1;
  const Played after = PlayInGameScene(w, level);
  EXPECT_EQ(after.end, Game_State::Win);
  EXPECT_EQ(after.frames, fresh.frames);
  ASSERT_EQ(after.trace.size(), fresh.trace.size());
  for (std::size_t i = 0; i < fresh.trace.size(); ++i) {
    ASSERT_EQ(after.trace[i].x, fresh.trace[i].x) << "sample " << i;
    ASSERT_EQ(after.trace[i].y, fresh.trace[i].y) << "sample " << i;
  }
}

// The level check presses each pin on its handle in a scene of the level alone; the game scene lays its
// HUD and the surprise icon over the screen. A handle under one of them would take the press meant for the
// pin, on a phone, a tall phone, a desktop window or a wide one (each shape and each quarter of the levels
// a test of its own, so they run side by side).
struct ShapeAndQuarter {
  glm::ivec2 shape;
  int quarter;  ///< 0 to 3: which quarter of the shipped levels
};

// The test's name in the list: "450x800_Quarter1".
void PrintTo(const ShapeAndQuarter& p, std::ostream* os) {
  *os << p.shape.x << "x" << p.shape.y << "_Quarter" << p.quarter + 1;
}

class LevelReplayShape : public ::testing::TestWithParam<ShapeAndQuarter> {};

TEST_P(LevelReplayShape, EveryPinOfEveryLevelIsPressedWhereTheLevelCheckPressesIt) {
  const int widthWas = Screen::width, heightWas = Screen::height;
  std::vector<std::string> covered;
  {
    const glm::ivec2 shape = GetParam().shape;
    const std::size_t count = Shipped().size(), quarter = static_cast<std::size_t>(GetParam().quarter);
    Screen::width = shape.x;
    Screen::height = shape.y;
    TestWorld w;
    w.MakePersistentServices();
    auto& ui = w.engine().GetSystem<UiSystem>();
    for (std::size_t index = count * quarter / 4; index < count * (quarter + 1) / 4; ++index) {
      const LevelData& level = Shipped()[index];
      GlobalValues_Ovaro::SetGameLevel(static_cast<int>(index));
      w.engine().LoadSceneNow(1);
      w.Frames(1);
      if (auto* b = ui.FindButtonByName("closeDailyBtn")) UiSystem::Click(b);
      w.Frames(2);
      // The surprise icon shows while the level is played until it has paid, pulsing: it is looked at
      // as large as it gets.
      if (auto* icon = ui.FindButtonByName("RandomIconAd")) {
        icon->gameObject()->SetActive(true);
        icon->transform()->localScale = glm::vec3(RandomIconAd_Ovaro::kPulseLargest);
      }
      for (std::size_t k = 0; k < level.pins.size(); ++k) {
        if (level.pins[k].golden) continue;  // a bonus to tap, never one to pull
        if (const Selectable* over = ui.SelectableAt(PinScreenPoint(level.pins[k])))
          covered.push_back(std::to_string(shape.x) + "x" + std::to_string(shape.y) + " level " + std::to_string(index + 1) +
                            " pin " + std::to_string(k + 1) + " under " + over->gameObject()->name);
      }
    }
  }
  Screen::width = widthWas;
  Screen::height = heightWas;
  EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
}

std::vector<ShapeAndQuarter> ShapesAndQuarters() {
  std::vector<ShapeAndQuarter> out;
  for (glm::ivec2 shape : {glm::ivec2{450, 800}, glm::ivec2{360, 800}, glm::ivec2{800, 600}, glm::ivec2{1280, 720}})
    for (int quarter = 0; quarter < 4; ++quarter) out.push_back({shape, quarter});
  return out;
}

INSTANTIATE_TEST_SUITE_P(LevelReplay, LevelReplayShape, ::testing::ValuesIn(ShapesAndQuarters()));

}  // namespace
