#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "support/GameRun.h"
#include "support/ShippedLevels.h"

// Pin levels played in the real program, headless and without a backend: a level chosen in the level
// menu, and a bomb level lost by pulling its pins in the wrong order.
namespace {

/// The pin a bomb rests on: the nearest below it whose stick spans the bomb's x (a door beside it does
/// not count). Pulled before the door, it drops the bomb onto what lies below. -1 when there is none.
int FloorUnder(const LevelData& level, glm::vec2 bomb) {
  int floor = -1;
  float floorY = -1e9f;
  for (std::size_t i = 0; i < level.pins.size(); ++i) {
    const LevelPin& pin = level.pins[i];
    if (pin.exit) continue;
    const float a = glm::radians(pin.angle);
    const glm::vec2 half = glm::vec2(std::cos(a), std::sin(a)) * (pin.length * 0.5f);
    const glm::vec2 from = pin.pos - half, to = pin.pos + half;
    if (bomb.x < std::min(from.x, to.x) || bomb.x > std::max(from.x, to.x) || std::abs(to.x - from.x) < 1e-4f) continue;
    const float y = from.y + (to.y - from.y) * (bomb.x - from.x) / (to.x - from.x);
    if (y < bomb.y && y > floorY) {
      floor = static_cast<int>(i);
      floorY = y;
    }
  }
  return floor;
}

std::vector<std::string> Keys(const nlohmann::ordered_json& params) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : params.items()) keys.push_back(key);
  return keys;
}

}  // namespace

// The third button of the level menu stores level index 2 and loads level 3 in its place: its number
// shows, its own solution wins it, and the claim moves the player on to the level after it.
TEST(PinLevelScript, ALevelChosenInTheMenuIsTheLevelThatLoads) {
  GameRun run("levelmenu");
  run.Prefs(GameRun::ClaimTodaysDailyReward);
  const std::string script = "waitfor Pin_1 60\nwait 0.5\nclick levelMenuBtn\nwait 0.5\nclick \"3\"\n"
                             "waitfor Pin_3 20\nexpect levelTxt 3\nwait 0.5\n" +
                             GameRun::SolutionSteps(3) + "waitfor claimBtn 20\nwait 0.5\nclick claimBtn\nwaitfor Pin_1 20\n";
  ASSERT_EQ(run.Play(script, 60), 0) << run.output();

  EXPECT_TRUE(run.HasEvent("Button_Click", "ChooseLevel"));
  EXPECT_TRUE(run.HasEvent("PopUp_Open", "Win_Screen"));
  run.ReadPrefs([] { EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 3) << "level index 2 was won"; });
}

// A bomb level whose bomb rests on a floor beside a door: pulling the floor first drops the bomb onto the
// balls below. It explodes, the lose screen opens, and its Retry reports the failed level with the keys of
// a level without a countdown, in their order.
TEST(PinLevelScript, ABombLevelPulledInTheWrongOrderExplodesAndIsLost) {
  const int level = FirstPlainLevel([](const LevelData& l) { return !l.bombs.empty() && FloorUnder(l, l.bombs[0]) >= 0; });
  ASSERT_GT(level, 0) << "no plain level of the first 40 has a bomb resting on a pin";
  const int floor = FloorUnder(ShippedLevels()[level - 1], ShippedLevels()[level - 1].bombs[0]);
  GameRun run("bombloss");
  run.Prefs([level] {
    PlayerPrefs::SetInt("GameLevel", level - 1);
    GameRun::ClaimTodaysDailyReward();
  });
  const std::string script = "waitfor Pin_1 60\nwait 0.5\npress Pin_" + std::to_string(floor + 1) +
                             "\nwaitfor Explosion 10\nwaitfor looseScreen 10\nwait 1.5\nclick \"Retry\"\nwait 1\n";
  ASSERT_EQ(run.Play(script, 60), 0) << "level " << level << ", pin " << floor + 1 << ": " << run.output();

  std::vector<nlohmann::ordered_json> failed;
  bool loseScreen = false, winScreen = false;
  for (const auto& e : run.Events()) {
    if (e["event"] == "Level_Failed") failed.push_back(e["params"]);
    loseScreen |= e["event"] == "PopUp_Open" && e["params"].contains("Loose_Screen");
    winScreen |= e["event"] == "PopUp_Open" && e["params"].contains("Win_Screen");
  }
  EXPECT_TRUE(loseScreen);
  EXPECT_FALSE(winScreen);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(Keys(failed[0]), (std::vector<std::string>{"Level_No", "Master_Level", "Total_Coins", "Level_Retry",
                                                       "Skip_Level", "Random_Icon", "Random_Is_Click", "Random_Show_Count",
                                                       "Random_Icon_Click_Count", "Time", "Game_Version"}));
  EXPECT_EQ(failed[0]["Level_No"], level);
  EXPECT_EQ(failed[0]["Master_Level"], false);
  EXPECT_EQ(failed[0]["Level_Retry"], true);
  EXPECT_EQ(failed[0]["Skip_Level"], false);
  run.ReadPrefs([level] { EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), level - 1); });
}
