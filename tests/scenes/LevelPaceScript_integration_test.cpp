#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "scenes/game/level/LevelData.h"
#include "support/GameRun.h"
#include "support/ShippedLevels.h"

// Levels played in the real program as a person plays them: the stored order at a quick and at a slow
// steady pace wins, whatever the stretch of the run; pulled in a wrong order, a level that needs a lower
// pin first is lost.

namespace {

// Pulls `order` (pin indices) through the pointer: the first `first` seconds after the board shows
// (and the daily reward of a fresh player is closed), then one every `gap` seconds; then waits for the
// win screen or the lose screen.
std::string Pulls(const std::vector<int>& order, double first, double gap, const std::string& until) {
  std::ostringstream s;
  s << "waitfor Pin_1 60\nwaitfor closeDailyBtn 30\nclick closeDailyBtn\nwait " << first << "\n";
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k) s << "wait " << gap << "\n";
    s << "press Pin_" << order[k] + 1 << "\n";
  }
  s << "waitfor " << until << " 40\n";
  return s.str();
}

std::vector<int> Stored(const LevelData& l) {
  std::vector<int> order;
  for (auto& p : l.solution) order.push_back(p.pin);
  return order;
}

struct Played {
  int code;
  bool won, lost;
  int storedLevel;
  std::string output;
};

Played PlayLevel(int level, const std::string& script) {
  GameRun run("pace" + std::to_string(level));
  run.Prefs([&] { PlayerPrefs::SetInt("GameLevel", level - 1); });
  Played p{run.Play(script, 120), false, false, -1, ""};
  p.won = run.HasEvent("PopUp_Open", "Win_Screen");
  p.lost = run.HasEvent("PopUp_Open", "Loose_Screen");
  run.ReadPrefs([&] { p.storedLevel = PlayerPrefs::GetInt("GameLevel"); });
  p.output = run.output();
  return p;
}

}  // namespace

// One level from each of five stretches (past the race levels, none with a puzzle piece, two of them
// against the clock), each at 0.4 s and at 2.5 s a pull: won every time, and the next level stored. Each
// run is a test of its own, so the ten play side by side.
struct Pace {
  int level;
  double gap;
};

// The run's name in the test list: "Level26Quick".
void PrintTo(const Pace& p, std::ostream* os) { *os << "Level" << p.level << (p.gap == 0.4 ? "Quick" : "Slow"); }

class LevelPaceScriptRun : public ::testing::TestWithParam<Pace> {};

TEST_P(LevelPaceScriptRun, IsWonAndTheNextLevelStored) {
  const auto [level, gap] = GetParam();
  const LevelData& l = ShippedLevels().at(static_cast<std::size_t>(level - 1));
  ASSERT_FALSE(l.puzzlePiece.has_value()) << level;
  const auto p = PlayLevel(level, Pulls(Stored(l), gap == 0.4 ? 0.5 : 2.5, gap, "claimBtn"));
  EXPECT_EQ(p.code, 0) << "level " << level << " at " << gap << " s a pull\n" << p.output;
  EXPECT_TRUE(p.won) << "level " << level << " at " << gap << " s a pull";
  EXPECT_FALSE(p.lost) << "level " << level << " at " << gap << " s a pull";
  EXPECT_EQ(p.storedLevel, level) << "level " << level << " at " << gap << " s a pull";
}

std::vector<Pace> FiveStretchesAtTwoPaces() {
  std::vector<Pace> runs;
  for (int level : {26, 61, 96, 166, 241})
    for (double gap : {0.4, 2.5}) runs.push_back({level, gap});
  return runs;
}

INSTANTIATE_TEST_SUITE_P(LevelsFromFiveStretches, LevelPaceScriptRun, ::testing::ValuesIn(FiveStretchesAtTwoPaces()));

// A level with a bomb in the middle of a chamber: its stored order sends the bomb out through its door,
// then pulls the bomb's tilted floor, and only then the pocket over it. The pocket pulled before the
// floor below it (as a player who goes from the top down would) drops its balls on the empty floor, and
// they roll out through the open door: the level is lost, at a slow pace too.
TEST(LevelPaceScript, AWrongOrderLosesALevelThatNeedsALowerPinFirst) {
  const auto& levels = ShippedLevels();
  int level = -1;
  std::vector<int> wrong;
  for (std::size_t i = 40; i < levels.size() && level < 0; ++i) {
    const auto& l = levels[i];
    if (l.puzzlePiece || l.hard) continue;
    const auto order = Stored(l);
    for (std::size_t a = 0; a < order.size() && level < 0; ++a)
      for (std::size_t b = a + 1; b < order.size() && level < 0; ++b) {
        const auto& floor = l.pins[static_cast<std::size_t>(order[a])];
        const auto& over = l.pins[static_cast<std::size_t>(order[b])];
        if (floor.exit || over.exit || std::abs(floor.angle) < 1 || std::abs(over.angle) > 1) continue;
        if (std::abs(over.pos.x - floor.pos.x) > over.length * 0.5f || over.pos.y < floor.pos.y + 0.3f) continue;
        // The pocket over the floor moved to just before the floor.
        wrong = order;
        wrong.erase(wrong.begin() + static_cast<long>(b));
        wrong.insert(wrong.begin() + static_cast<long>(a), order[b]);
        level = static_cast<int>(i) + 1;
      }
  }
  ASSERT_GT(level, 0) << "no level from 41 on has a bomb in the middle of a chamber";
  const auto p = PlayLevel(level, Pulls(wrong, 1.0, 2.0, "looseScreen|claimBtn"));
  EXPECT_EQ(p.code, 0) << p.output;
  EXPECT_TRUE(p.lost) << "level " << level;
  EXPECT_FALSE(p.won) << "level " << level;
  EXPECT_EQ(p.storedLevel, level - 1) << "level " << level;
}
