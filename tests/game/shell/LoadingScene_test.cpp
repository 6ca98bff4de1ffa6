/*
 * Steps the loading scene through simulated time and checks where its bar stops, what lets it go
 * on to the game, and how the review prompt behaves. Loading starts scene 0 in a fresh world; a
 * test then writes answers such as PreLoad and showaAd, which are strings, straight onto the scene
 * component. While solwe is true the scene is still held; once it drops, the bar is full and the
 * game scene follows about a second later.
 */
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/shell/LoadingScene_Ovaro.h"
#include "support/TestWorld.h"

namespace {

struct Loading {
  TestWorld w;
  LoadingScene_Ovaro* scene = nullptr;
  explicit Loading(const std::string& reviewPopup = "false") {
    // Set before the scene loads, so that the value is already there when its components start.
    Settings::Current().Set("loading.reviewPopup", reviewPopup);
    w.LoadScene(0);
    scene = LoadingScene_Ovaro::instash.get();
  }
  float bar() const { return scene->cooldown->fillAmount(); }
  bool inGame() const { return SceneManager::GetActiveSceneIndex() == 1; }
};

}  // namespace

TEST(LoadingScene, WithoutAnAnswerTheBarStopsAtTheLimitAndNeverLeaves) {
  Loading l;
  // Twice the fifteen seconds that end the wait for an ad, so it is the lack of an answer that
  // holds the scene here.
  l.w.Step(30);
  EXPECT_NEAR(l.bar(), 0.79f, 0.01f);
  EXPECT_FALSE(l.inGame());
  EXPECT_TRUE(l.scene->Try);
}

TEST(LoadingScene, PreLoadFalseLeavesAsSoonAsTheBarIsAtTheLimit) {
  Loading l;
  l.scene->PreLoad = "false";
  l.w.Step(8.5);
  EXPECT_FALSE(l.inGame());
  l.w.Step(0.4);  // the bar reaches 0.79 after about 8.7 s
  EXPECT_FLOAT_EQ(l.bar(), 1.0f);
  EXPECT_FALSE(l.scene->solwe);
  EXPECT_FALSE(l.scene->Try);
  l.w.Step(1.1);
  EXPECT_TRUE(l.inGame());
}

TEST(LoadingScene, ShowAdFalseLeavesAtTheLimitEvenWithPreLoadTrue) {
  Loading l;
  l.scene->PreLoad = "true";
  l.scene->showaAd = "false";
  // Ten seconds is past the limit at about 8.7 s plus the second before leaving, but well short of
  // the fifteen-second ad wait, so no ad was waited for.
  l.w.Step(10.0);
  EXPECT_TRUE(l.inGame());
}

TEST(LoadingScene, NoAdReadyWaitsFifteenSecondsAReadyOneEndsAtOnce) {
  {
    Loading l;
    l.scene->PreLoad = "true";
    // 14.5 s and 15.1 s bracket the fifteen seconds. They count from the start of the scene, not
    // from the moment the bar reaches its limit.
    l.w.Step(14.5);
    EXPECT_TRUE(l.scene->solwe);
    l.w.Step(0.6);
    EXPECT_FALSE(l.scene->solwe);
  }
  {
    Loading l;
    l.scene->PreLoad = "true";
    // The bar is at its limit by now, so the ad is the only thing still awaited and its readiness
    // is noticed on the next frame.
    l.w.Step(9.0);
    EXPECT_TRUE(l.scene->solwe);
    GoogleAdMob_Ovaro::Instash->InterReady = true;
    l.w.Frames(1);
    EXPECT_FALSE(l.scene->solwe);
  }
}

TEST(LoadingScene, NoInternetHoldsTheScene) {
  Loading l;
  l.scene->PreLoad = "false";
  l.scene->Internet = false;
  // With this PreLoad answer the scene would have left after about ten seconds; only the Internet
  // flag keeps it.
  l.w.Step(20);
  EXPECT_FALSE(l.inGame());
}

TEST(LoadingScene, ReviewPromptFreezesTheBarOnceAndFiveStarsOpenTheStore) {
  Loading l("true");
  l.w.Step(5.6);
  ASSERT_TRUE(l.scene->PopUpReview->activeSelf());
  // The mark is stored when the prompt appears, not when it is answered, so a player who quits at
  // the prompt is not asked again.
  EXPECT_EQ(PlayerPrefs::GetInt("Reviewpopshow", 0), 1);
  const float frozen = l.bar();
  l.w.Step(3);
  EXPECT_FLOAT_EQ(l.bar(), frozen);

  // ShowStar takes the zero-based index of the last lit star, so 4 lights all five.
  l.scene->ShowStar(4);
  for (auto& star : l.scene->Star) EXPECT_TRUE(star->activeSelf());
  l.scene->submitreview();
  l.w.Frames(2);
  EXPECT_FALSE(l.scene->PopUpReview->activeSelf());
  EXPECT_GT(l.bar(), frozen);
  ASSERT_EQ(l.w.openedUrls().size(), 1u);
  EXPECT_EQ(l.w.openedUrls()[0], "https://play.google.com/store/apps/details?id=com.ovarostudio.pinpull");

  // A second launch never shows it again.
  l.w.LoadScene(0);
  auto* again = LoadingScene_Ovaro::instash.get();
  l.w.Step(6);
  EXPECT_FALSE(again->PopUpReview->activeSelf());
  EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST(LoadingScene, FewStarsOrReviewTypeTrueOnlyClose) {
  // Each case breaks one condition for opening the store: too few stars with "false", then all
  // stars with "true".
  for (auto [stars, reviewType] : {std::pair{0, std::string("false")}, std::pair{4, std::string("true")}}) {
    Loading l("true");
    l.scene->ReviewType = reviewType;
    l.w.Step(5.6);
    l.scene->ShowStar(stars);
    EXPECT_EQ(l.scene->Star[1]->activeSelf(), stars >= 1);
    l.scene->submitreview();
    l.w.Frames(2);
    EXPECT_FALSE(l.scene->PopUpReview->activeSelf());
    EXPECT_TRUE(l.w.openedUrls().empty());
    EXPECT_EQ(Time::timeScale, 1.0f);
  }
}

TEST(LoadingScene, ReviewButtonEventsKeepEarlierKeys) {
  Loading l;
  l.scene->Logreview("Star1");
  l.scene->Logreview("Submit");
  auto events = l.w.Events("Review Button");
  ASSERT_EQ(events.size(), 2u);
  // The second event carries the first key as well, because the parameters add up from click to
  // click.
  EXPECT_EQ(TestWorld::Keys(events[1]),
            (std::vector<std::string>{"Review na button click Star1", "Review na button click Submit"}));
}

TEST(LoadingScene, SetidForwardsTheAnswerAndStopsAtABadInterval) {
  Loading l;
  auto& ads = *AdManager_Ovaro::instance;
  l.scene->InterTimer = "30";
  l.scene->PreLoad = "true";
  l.scene->showaAd = "true";
  l.scene->Setid();
  EXPECT_EQ(ads.intervalTime, 30.0f);
  EXPECT_EQ(ads.timer, 30.0f);
  EXPECT_EQ(ads.PreLoad, "true");
  EXPECT_EQ(ads.showaAd, "true");
  // The interval must be a whole number. It is parsed before anything is forwarded, so the "false"
  // set below never reaches the facade.
  l.scene->InterTimer = "3.5";
  l.scene->PreLoad = "false";
  try {
    l.scene->Setid();
    // Records a failure without leaving the test, so the checks after the catch still run.
    ADD_FAILURE() << "a bad interval was taken";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "interTimer \"3.5\": Input string was not in a correct format.");
  }
  EXPECT_EQ(ads.intervalTime, 30.0f);
  EXPECT_EQ(ads.PreLoad, "true");
}
