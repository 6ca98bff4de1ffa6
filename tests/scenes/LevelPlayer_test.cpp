#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/levels/pin/PinLevelFixture.h"
#include "scenes/game/level/LevelPlayer.h"
#include "support/TestWorld.h"

namespace {

// A play that runs out of pulls while the level is undecided: the player pulls what is left (never the
// golden pin); balls still out of the cup once every pin is gone are jammed, the level's own fault. Balls
// at rest with no pin under them are named by what they stand on (a pocket's pin is not such a place),
// a spike's tip among them.
TEST(LevelPlayer, PullsWhatIsLeftAndTellsAJamFromAnOrderThatLoses) {
  TestWorld w(false);
  // The pocket's balls fall onto a second pin over the cup that the solution leaves alone.
  auto held = PocketLevel(4, 0);
  held.pins.push_back({{0.0f, -2.0f}, 2.3f, 0, {3.1f, -2.0f}});
  // A fixed floor under the pocket: nothing its pin does lets the balls go; a golden pin waits aside.
  auto stuck = PocketLevel(3, 0);
  stuck.walls.push_back({{0.0f, 0.05f}, {1.8f, 0.1f}, 0});
  stuck.pins.push_back({{0.0f, 1.2f}, 0.6f, 0, {2.0f, 1.2f}});
  stuck.pins.back().golden = true;
  // A grey balloon over a spike, pulled, then the empty pocket under it: the balloon bursts on the tip
  // and its balls stand on the tip in a column (as they did in a shipped level at a person's pace).
  std::ifstream file(std::string(OVARO_SOURCE_DIR) + "/tests/scenes/fixtures/spike-column.json");
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  const auto spiked = ParseLevel(text.str(), error);
  ASSERT_TRUE(spiked) << error;
  const struct {
    const char* what;
    const LevelData& level;
    bool pullTheRest, win, jammed;
    const char* reason;
    const char* restingOut;
  } cases[] = {
      {"held, the rest left alone", held, false, false, false, "no result", ""},
      {"held, the rest pulled", held, true, true, false, "win", ""},
      {"stuck behind a floor", stuck, true, false, true, "balls stuck after the last pin at (", "3 balls at rest on a wall at ("},
      {"grey balls on a spike's tip", *spiked, true, false, true, "balls stuck after the last pin at (",
       "4 balls at rest on a spike's tip at (-1.5, 3.5)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayOptions o;
    o.pullTheRest = c.pullTheRest;
    const PlayResult r = LevelPlayer::Play(c.level, c.level.solution, o);
    EXPECT_EQ(r.win, c.win) << r.reason;
    EXPECT_EQ(r.jammed, c.jammed) << r.reason;
    EXPECT_EQ(r.reason.rfind(c.reason, 0), 0u) << r.reason;
    EXPECT_EQ(r.restingOut.rfind(c.restingOut, 0), 0u) << r.restingOut;
    EXPECT_EQ(r.restingOut.empty(), !*c.restingOut) << r.restingOut;
  }
}

}  // namespace
