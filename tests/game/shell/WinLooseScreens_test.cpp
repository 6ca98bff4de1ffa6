/*
 * Checks the lose and win screens over a built pin level. A screen is created inactive, given its
 * child objects and then activated, because activation is what picks the emoji, fills in the texts
 * and decides which buttons show. Button handlers are called directly, and their effect is read
 * from the facade's flags, the log, the pending scene load and the reported events.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/shell/LooseScreen_Ovaro.h"
#include "game/shell/WinScreen_Ovaro.h"
#include "tests/game/levels/pin/PinLevelFixture.h"

namespace {

class ScreensTest : public PinLevelTest {
 protected:
  LooseScreen_Ovaro* MakeLoose(int emojis) {
    Engine::BuildScope scope(world.engine());
    auto* go = GameObject::Create("looseScreen");
    // Must come before the component is added, so that its activation code does not run while the
    // fields below are still empty.
    go->SetActive(false);
    auto* s = go->AddComponent<LooseScreen_Ovaro>();
    for (int i = 0; i < emojis; ++i) s->emojis.push_back(GameObject::Create("emoji", go->transform()));
    s->addMoreSecondsBtn = GameObject::Create("addMoreSecondsBtn", go->transform());
    s->bubbleAnim = GameObject::Create("bubbleAnim", go->transform());
    s->looseTxt = GameObject::Create("looseTxt", go->transform())->AddComponent<Text>();
    // A marker text: if it is still there after setText, the method left the line alone.
    s->looseTxt->text = "as set";
    return s;
  }
};

TEST_F(ScreensTest, LoseScreenLineFollowsTheEmoji) {
  Build(PocketLevel(1, 0));
  auto* s = MakeLoose(8);
  // The three lines repeat for emojis 0 to 5; for 6 and 7 the text stays as it was.
  const char* expected[] = {"So Close!", "Almost!", "Pretty Close!", "So Close!",
                            "Almost!",   "Pretty Close!", "as set", "as set"};
  for (int i = 0; i < 8; ++i) {
    // Put back each round, or round 6 would still show the line from round 5 and look like a
    // change.
    s->looseTxt->text = "as set";
    s->randNo = i;
    s->setText();
    EXPECT_EQ(s->looseTxt->text, expected[i]) << i;
  }
}

TEST_F(ScreensTest, LoseScreenShowsTheDrawnEmojiAndAddSecondsOnlyOnHardLevels) {
  Build(PocketLevel(1, 0));
  auto* s = MakeLoose(3);
  s->gameObject()->SetActive(true);
  int shown = 0;
  for (auto& e : s->emojis) shown += e->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  // The choice is random, so the checks go through randNo: the one visible emoji and the line must
  // both belong to it.
  EXPECT_TRUE(s->emojis[s->randNo]->activeSelf());
  const char* lines[] = {"So Close!", "Almost!", "Pretty Close!"};
  EXPECT_EQ(s->looseTxt->text, lines[s->randNo]);
  EXPECT_FALSE(s->addMoreSecondsBtn->activeSelf());
  EXPECT_FALSE(s->bubbleAnim->activeSelf());
  // Hidden and shown again, because the add-seconds button is decided when the screen is
  // activated.
  s->gameObject()->SetActive(false);
  GameLevel_Ovaro::Instance->isHardLevel = true;
  s->gameObject()->SetActive(true);
  EXPECT_TRUE(s->addMoreSecondsBtn->activeSelf());
}

TEST_F(ScreensTest, ClaimButtonWaitsOneAndAHalfSecondsAndTheRewardShowsAtOnce) {
  Build(PocketLevel(1, 0));
  WinScreen_Ovaro* win = nullptr;
  {
    Engine::BuildScope scope(world.engine());
    auto* go = GameObject::Create("winScreen");
    go->SetActive(false);
    win = go->AddComponent<WinScreen_Ovaro>();
    for (int i = 0; i < 3; ++i) win->emojis.push_back(GameObject::Create("emoji", go->transform()));
    win->claimBtn = GameObject::Create("claimBtn", go->transform());
    win->winCoinTxt = GameObject::Create("winCoinTxt", go->transform())->AddComponent<Text>();
  }
  auto& level = *GameLevel_Ovaro::Instance;
  level.minCoins = 20;
  level.maxCoins = 31;
  win->gameObject()->SetActive(true);
  // The amount is not fixed, so the text is compared with the level's own figure.
  EXPECT_EQ(win->winCoinTxt->text, std::to_string(level.levelCoins));
  EXPECT_GE(level.levelCoins, 20);
  EXPECT_FALSE(win->claimBtn->activeSelf());
  // 1.45 s and 1.55 s bracket the delay of one and a half seconds.
  world.Step(1.45);
  EXPECT_FALSE(win->claimBtn->activeSelf());
  world.Step(0.1);
  EXPECT_TRUE(win->claimBtn->activeSelf());
  // By about 1.95 s the button must also have settled at its full size.
  world.Step(0.4);
  EXPECT_NEAR(win->claimBtn->transform()->localScale.x, 1.0f, 1e-4);
}

TEST_F(ScreensTest, ClaimAndRetryAskForAnInterstitialOnlyWhenSwitchedOn) {
  Build(PocketLevel(1, 0));
  auto& ads = *AdManager_Ovaro::instance;
  WinScreen_Ovaro* win = nullptr;
  {
    Engine::BuildScope scope(world.engine());
    auto* go = GameObject::Create("winScreen");
    go->SetActive(false);
    win = go->AddComponent<WinScreen_Ovaro>();
    win->winCoinEffect = GameObject::Create("winCoinEffect");
    win->winCoinEffect->SetActive(false);
  }
  auto* lose = MakeLoose(3);
  // The facade logs "adstest" for every interstitial it is asked for.
  for (const char* wingetbutton : {"false", "", "true"}) {
    // The switch is a string, and only "true" turns the ads on; an empty one counts as off.
    ads.Wingetbutton = wingetbutton;
    ads.isLevelLoad = true;
    ads.isRandomSurprise = true;
    // Cleared each round, so the count below covers this round alone: one request from nextGame
    // and one from retryGame make 2.
    world.log().Clear();
    win->nextGame();
    EXPECT_FALSE(ads.isLevelLoad);  // the next level is drawn afresh
    EXPECT_FALSE(ads.isRandomSurprise);
    ads.isLevelLoad = true;
    lose->retryGame();
    EXPECT_TRUE(ads.isLevelLoad);  // a retry plays the same level again
    EXPECT_EQ(world.log().Count("adstest"), std::string(wingetbutton) == "true" ? 2 : 0) << wingetbutton;
  }
  EXPECT_TRUE(world.engine().loadPending());
  // One failure report for each of the three retries, whether or not an ad was asked for.
  ASSERT_EQ(world.Events("Level_Failed").size(), 3u);
}

}  // namespace
