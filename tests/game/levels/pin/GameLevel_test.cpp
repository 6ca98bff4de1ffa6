/*
 * Checks the level's rules around the balls: the hard-level countdown, the loss after the last
 * pin, level coins, tutorial hands and pin counting. The tests build a pocket level through the
 * fixture, act by pulling a pin or changing shared state, and compare the label, the game state or
 * the pin count on both sides of a moment. State that the level reads at its start has to go in
 * through Build's callback, which runs after waking and before the first frame. Stored level and
 * coins live in global values.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/shell/LooseScreen_Ovaro.h"
#include "tests/game/levels/pin/PinLevelFixture.h"

namespace {

TEST(GameLevelTimer, LabelTexts) {
  // Seconds are padded to two digits and negative times stop at zero. There is no carry into
  // minutes, so 100 gives 00:100.
  const std::pair<int, const char*> cases[] = {{10, "Time = 00:10"}, {9, "Time = 00:09"}, {0, "Time = 00:00"},
                                               {-4, "Time = 00:00"}, {100, "Time = 00:100"}};
  for (auto [t, text] : cases) EXPECT_EQ(GameLevel_Ovaro::TimerText(t), text) << t;
}

LevelData Hard(int seconds) {
  auto l = PocketLevel(5, 0);
  l.hard = true;
  l.time = seconds;
  return l;
}

TEST_F(PinLevelTest, CountdownLosesAtZero) {
  Build(Hard(3));
  EXPECT_EQ(gm().levelTimerTxt->text, "Time = 00:03");
  // The extra 0.05 s keeps the check off the tick itself: two ticks have passed and 3 has become
  // 1. The next second brings the third tick and the loss.
  world.Step(2.05);
  EXPECT_EQ(gm().levelTimerTxt->text, "Time = 00:01");
  EXPECT_EQ(gm().gameState, Game_State::None);
  world.Step(1.0);
  EXPECT_EQ(gm().levelTimerTxt->text, "Time = 00:00");
  EXPECT_EQ(gm().gameState, Game_State::Fail);
}

TEST_F(PinLevelTest, CountdownStandsStillUnderAPopUp) {
  Build(Hard(3));
  // Set after Build, so the label already shows the full time. The five seconds that follow would
  // outlast the countdown if it ran.
  gm().isPopUp = true;
  world.Step(5);
  EXPECT_EQ(gm().levelTimerTxt->text, "Time = 00:03");
  EXPECT_EQ(gm().gameState, Game_State::None);
}

TEST_F(PinLevelTest, CountdownAfterAWinKeepsTickingWithoutALoss) {
  Build(Hard(3));
  Pull(1);
  // The win has to come before the three seconds run out, or the countdown would lose the level
  // first.
  world.Step(2.5);
  ASSERT_EQ(gm().gameState, Game_State::Win);
  world.Step(4);
  EXPECT_EQ(gm().gameState, Game_State::Win);
  EXPECT_EQ(gm().levelTimerTxt->text, "Time = 00:00");
}

TEST_F(PinLevelTest, ARestartWithAddedSecondsShowsTwoLessFirstThenCountsDownFromTheNewTime) {
  // The callback puts the added time in place before the level starts, because the start is where
  // it is read.
  Build(Hard(10), 5, [this] {
    auto& ads = *AdManager_Ovaro::instance;
    ads.isSecondsActive = true;
    ads.hardLevelTime = 32;  // a first attempt of 30 s, plus two
    auto* screenGo = GameObject::Create("looseScreen");
    screenGo->SetActive(false);
    auto* screen = screenGo->AddComponent<LooseScreen_Ovaro>();
    screen->bubbleAnim = GameObject::Create("bubbleAnim");
    screen->bubbleAnim->SetActive(false);
    gm().looseScreenInstance = screen;
    gm().hardLevelLabel->SetActive(false);
  });
  EXPECT_EQ(gm().levelTimerTxt->text, "Time = 00:30");
  EXPECT_EQ(GameLevel_Ovaro::Instance->levelTotalTime, 32);
  EXPECT_TRUE(gm().looseScreenInstance->bubbleAnim->activeSelf());
  EXPECT_FALSE(gm().hardLevelLabel->activeSelf());
  // The steps bracket the switch at about 1.5 s: before it the label stands at 32 - 2 = 30, after
  // it at the full 32. One second later it reads 31, so the count runs from the new time.
  world.Step(1.45);
  EXPECT_EQ(gm().levelTimerTxt->text, "Time = 00:30");
  world.Step(0.1);
  EXPECT_EQ(gm().levelTimerTxt->text, "Time = 00:32");
  EXPECT_TRUE(gm().hardLevelLabel->activeSelf());
  world.Step(1.0);
  EXPECT_EQ(gm().levelTimerTxt->text, "Time = 00:31");
  EXPECT_FALSE(AdManager_Ovaro::instance->isSecondsActive);
}

TEST_F(PinLevelTest, AWaitingDailyRewardHoldsTheCountdownUntilItIsPaid) {
  GameLevel_Ovaro::dailyRewardsAvailable = [] { return 1; };
  Build(Hard(5));
  // The hook is static and would outlive this test. Clearing it here doesn't release the
  // countdown, as its answer was already taken during Build.
  GameLevel_Ovaro::dailyRewardsAvailable = nullptr;
  world.Step(3);
  EXPECT_EQ(gm().levelTimerTxt->text, "Time = 00:05");
  GameLevel_Ovaro::Instance->startCorotine();  // the daily reward's pile has paid
  world.Step(1.05);
  EXPECT_EQ(gm().levelTimerTxt->text, "Time = 00:04");
}

// The pin here holds nothing: its pocket has a fixed floor, so the balls never leave. A golden pin left
// in the level (a bonus nobody has to pull) must not keep the loss from coming.
class LastPinLoss : public PinLevelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LastPinLoss, ComesSixSecondsAfterThePullUnlessTheLevelIsWon) {
  auto stuck = PocketLevel(3, 0);
  // The floor's top is at y 0.1, just above the pin and under the lowest balls at 0.27, so pulling
  // the pin frees nothing.
  stuck.walls.push_back({{0.0f, 0.05f}, {1.8f, 0.1f}, 0});
  if (GetParam()) {
    stuck.pins.push_back({{0.0f, 1.2f}, 0.6f, 0, {2.0f, 1.2f}});
    stuck.pins.back().golden = true;
  }
  Build(stuck);
  Pull(1);
  // The loss must fall between 6.3 and 6.7 s. A pulled pin is counted out only after more than
  // half a second, so six seconds on the dot would be too early to look.
  world.Step(6.3);
  EXPECT_EQ(gm().gameState, Game_State::None);
  world.Step(0.4);
  EXPECT_EQ(gm().gameState, Game_State::Fail);
}

INSTANTIATE_TEST_SUITE_P(GoldenPinLeft, LastPinLoss, ::testing::Bool());

TEST_F(PinLevelTest, AWinBeforeTheLastPinCheckPreventsTheLoss) {
  Build(PocketLevel(5, 0));
  Pull(1);
  // Runs past the moment when the last-pin loss would come.
  world.Step(8);
  EXPECT_EQ(gm().gameState, Game_State::Win);
  EXPECT_EQ(GlobalValues_Ovaro::GameLevel(), 6);
}

TEST_F(PinLevelTest, LevelCoinsShrinkAtTheCoinLimit) {
  Build(PocketLevel(1, 0));
  auto& level = *GameLevel_Ovaro::Instance;
  level.minCoins = 40;
  level.maxCoins = 50;
  // One coin under the limit is the last balance that keeps the level's own range. The upper bound
  // is exclusive: 40 to 50 draws 40 to 49.
  GlobalValues_Ovaro::SetCoins(gm().coinLimit - 1);
  for (int i = 0; i < 50; ++i) {
    level.setLevelCoin();
    EXPECT_GE(level.levelCoins, 40);
    EXPECT_LE(level.levelCoins, 49);
  }
  // From the limit on, setLevelCoin overwrites the range itself with 10 and 20, as the last two
  // checks show. With ten equally likely values, 400 draws practically cannot miss either end.
  GlobalValues_Ovaro::SetCoins(gm().coinLimit);
  bool sawTen = false, sawNineteen = false;
  for (int i = 0; i < 400; ++i) {
    level.setLevelCoin();
    EXPECT_GE(level.levelCoins, 10);
    EXPECT_LE(level.levelCoins, 19);
    sawTen |= level.levelCoins == 10;
    sawNineteen |= level.levelCoins == 19;
  }
  EXPECT_TRUE(sawTen && sawNineteen);
  EXPECT_EQ(level.minCoins, 10);
  EXPECT_EQ(level.maxCoins, 20);
}

LevelData Tutorial() {
  auto l = PocketLevel(3, 0);
  l.tutorial = true;
  l.pins[0].tutorial = true;
  l.pins.push_back({{0.0f, 1.2f}, 1.0f, 0, {2.0f, 1.2f}, true, 1});
  l.hands = {0, 1};
  return l;
}

TEST_F(PinLevelTest, TutorialHandsShowUpToStoredLevelTwo) {
  // Level 2 is the last stored level with hands; the next test uses 3 to pin down the other side.
  Build(Tutorial(), 2);
  auto& level = *GameLevel_Ovaro::Instance;
  EXPECT_TRUE(level.isTutorial);
  EXPECT_TRUE(level.hands[0]->activeSelf());
  EXPECT_FALSE(level.hands[1]->activeSelf());
  // Touching the first tutorial pin moves the hand on, even under a pop-up.
  gm().isPopUp = true;
  // Only the press is sent, not the release: the touch alone moves the hand on.
  GameObject::Find("Pin_1")->GetComponent<PinController_Ovaro>()->OnMouseDown();
  EXPECT_FALSE(level.hands[0]->activeSelf());
  EXPECT_TRUE(level.hands[1]->activeSelf());
}

TEST_F(PinLevelTest, NoTutorialHandFromStoredLevelThree) {
  Build(Tutorial(), 3);
  auto& level = *GameLevel_Ovaro::Instance;
  EXPECT_FALSE(level.isTutorial);
  EXPECT_FALSE(level.hands[0]->activeSelf());
  EXPECT_FALSE(level.hands[1]->activeSelf());
}

TEST_F(PinLevelTest, TheGoldenPinOpensTheSpecialPinScreenAndIsNeverCounted) {
  auto l = PocketLevel(3, 0);
  l.pins[0].golden = true;
  Build(l, 5, [this] {
    gm().specialPinScreen = GameObject::Create("specialPinScreen");
    gm().specialPinScreen->SetActive(false);
  });
  EXPECT_EQ(GameLevel_Ovaro::Instance->totalPins, 0);
  Pull(1);
  EXPECT_TRUE(gm().specialPinScreen->activeSelf());
  // Longer than the delay after which an ordinary pin is counted out, so a golden pin wrongly
  // counted would show as -1.
  world.Step(1);
  EXPECT_EQ(GameLevel_Ovaro::Instance->totalPins, 0);
}

TEST_F(PinLevelTest, APullUnderAPopUpDoesNothingAndAPullCountsThePinAfterItsDelay) {
  Build(PocketLevel(3, 0));
  gm().isPopUp = true;
  Pull(1);
  world.Step(1);
  EXPECT_NE(GameObject::Find("Pin_1"), nullptr);
  // A blocked pull must not end the idle state either, since that would let the balls start
  // colouring each other.
  EXPECT_TRUE(gm().isIdle);
  gm().isPopUp = false;
  Pull(1);
  world.Step(0.5);
  EXPECT_EQ(GameLevel_Ovaro::Instance->totalPins, 1);
  // At 0.58 s the pin is off the count but its object still exists; 0.05 s later that is gone too.
  world.Step(0.08);
  EXPECT_EQ(GameLevel_Ovaro::Instance->totalPins, 0);
  EXPECT_NE(GameObject::Find("Pin_1"), nullptr);
  world.Step(0.05);
  EXPECT_EQ(GameObject::Find("Pin_1"), nullptr);  // gone 0.6 s after the pull
}

}  // namespace
