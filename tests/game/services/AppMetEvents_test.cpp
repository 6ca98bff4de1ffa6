#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/services/FirebaseNotificationController.h"
#include "support/TestWorld.h"

namespace {
using Keys = std::vector<std::string>;

struct Facade {
  TestWorld w;
  AppMetEvents_Ovaro* events;
  Facade() {
    Engine::BuildScope scope(w.engine());
    events = GameObject::Create("AppMetEvents")->AddComponent<AppMetEvents_Ovaro>();
  }
  const AnalyticsEvent& last() const { return w.AllEvents().back(); }
};

const AnalyticsValue& Value(const AnalyticsEvent& e, const std::string& key) {
  for (auto& [k, v] : e.params)
    if (k == key) return v;
  throw std::out_of_range(key);
}
}  // namespace

TEST(AppMetEvents, DateAndTimeTextsUseTheTwelveHourClockWithoutMarker) {
  TestWorld w;  // 5 March 2025, 13:05:09
  EXPECT_EQ(AppMetEvents_Ovaro::DateText(), "05/03/2025");
  EXPECT_EQ(AppMetEvents_Ovaro::TimeText(), "01:05:09");
  WallClock::Set(WallClock::FromLocal(2025, 12, 31, 0, 30, 0));
  EXPECT_EQ(AppMetEvents_Ovaro::TimeText(), "12:30:00");
  WallClock::Set(WallClock::FromLocal(2025, 12, 31, 12, 0, 1));
  EXPECT_EQ(AppMetEvents_Ovaro::TimeText(), "12:00:01");
}

TEST(AppMetEvents, MapIsEmptiedAfterEveryReport) {
  Facade f;
  f.events->ButtonEvent("Show_Puzzle");
  f.events->ButtonEvent("Gift_Button");
  ASSERT_EQ(f.w.AllEvents().size(), 2u);
  EXPECT_EQ(TestWorld::Keys(f.w.AllEvents()[1]), Keys{"Gift_Button"});
  EXPECT_EQ(std::get<std::string>(Value(f.last(), "Gift_Button")), "Click");

  f.events->Puzzle_Unlock(1, 2, 3, false);
  EXPECT_EQ(f.w.AllEvents().size(), 2u);
  f.events->ButtonEvent("Show_Puzzle");
  EXPECT_EQ(TestWorld::Keys(f.last()), Keys{"Show_Puzzle"});
}

TEST(AppMetEvents, LevelFailedKeysInOrder) {
  Facade f;
  f.events->Level_Failed(4, false, true, false, true, false, false, 60);
  EXPECT_EQ(f.last().name, "Level_Failed");
  EXPECT_EQ(TestWorld::Keys(f.last()),
            (Keys{"Level_No", "Master_Level", "Total_Coins", "Level_Retry", "Skip_Level", "Random_Icon",
                  "Random_Is_Click", "Random_Show_Count", "Random_Icon_Click_Count", "Time", "Game_Version"}));
  EXPECT_EQ(std::get<int>(Value(f.last(), "Random_Show_Count")), 0);
  EXPECT_EQ(std::get<int>(Value(f.last(), "Random_Icon_Click_Count")), 0);

  PlayerPrefs::SetInt("RandomClickCount", 3);
  f.events->Level_Failed(4, true, true, false, true, false, false, 60);
  EXPECT_EQ(TestWorld::Keys(f.last()),
            (Keys{"Level_No", "Master_Level", "LevelTime_Seconds", "Add_More_Seconds", "Total_Coins", "Level_Retry",
                  "Skip_Level", "Random_Icon", "Random_Is_Click", "Random_Show_Count", "Random_Icon_Click_Count",
                  "Time", "Game_Version"}));
  EXPECT_EQ(std::get<int>(Value(f.last(), "LevelTime_Seconds")), 60);
  EXPECT_EQ(std::get<bool>(Value(f.last(), "Add_More_Seconds")), true);
  EXPECT_EQ(std::get<int>(Value(f.last(), "Random_Icon_Click_Count")), 3);
  EXPECT_EQ(std::get<std::string>(Value(f.last(), "Time")), "01:05:09");
}

TEST(AppMetEvents, LevelWinCountsTheRewardInTheTotalEvenWithoutMultiplier) {
  Facade f;
  f.events->Level_Win(2, false, false, false, 30, 20, 0, false, false);
  EXPECT_EQ(TestWorld::Keys(f.last()),
            (Keys{"Level_No", "Master_Level", "Level_Coin", "Total_Coins", "Add_More_Seconds", "Random_Icon",
                  "Random_Is_Click", "Random_Show_Count", "Random_Icon_Click_Count", "Time", "Game_Version"}));
  EXPECT_EQ(std::get<int>(Value(f.last(), "Total_Coins")), 150);
}

TEST(AppMetEvents, FirstTimeUserBeforeAnyTokenCarriesANullToken) {
  Facade f;
  f.events->FirstTimeUser();
  EXPECT_EQ(f.last().name, "New_Users");
  EXPECT_EQ(TestWorld::Keys(f.last()),
            (Keys{"NewUser_Count", "Device_ID", "FCM_Token", "Total_Coins", "Date", "Time", "Game_Version"}));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Value(f.last(), "FCM_Token")));
  EXPECT_EQ(std::get<int>(Value(f.last(), "NewUser_Count")), 1);
  EXPECT_EQ(std::get<std::string>(Value(f.last(), "Device_ID")), "test-device-id");
  EXPECT_EQ(std::get<int>(Value(f.last(), "Total_Coins")), 100);
  EXPECT_EQ(std::get<std::string>(Value(f.last(), "Date")), "05/03/2025");
  EXPECT_EQ(std::get<std::string>(Value(f.last(), "Game_Version")), "1.0.0");
}

TEST(FirebaseNotificationController, KeepsTheLatestTokenAndLogsWithoutIt) {
  TestWorld w;
  FirebaseNotificationController* c;
  {
    Engine::BuildScope scope(w.engine());
    c = GameObject::Create("Push")->AddComponent<FirebaseNotificationController>();
  }
  EXPECT_FALSE(c->tokenID.has_value());
  w.Step(1.0);
  ASSERT_TRUE(c->tokenID.has_value());
  c->OnTokenReceived("second-token");
  EXPECT_EQ(*c->tokenID, "second-token");
  EXPECT_TRUE(w.log().Contains("Received Registration Token: ", LogLevel::Error));
  EXPECT_EQ(w.log().Count("second-token"), 0);
}
