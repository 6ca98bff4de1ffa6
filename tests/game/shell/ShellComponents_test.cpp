/*
 * Covers the small shell parts one at a time: stored coins and level, the limit on the ball sound,
 * the synthesised clips, the parent fitter, the input field keeper and the background picture.
 * Tests that need scene objects create them inside a BuildScope, which closes before a frame runs
 * or the result is examined. Each test that needs an engine makes its own TestWorld.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Saturating.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/BackgroundManager_Ovaro.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/MyInputField.h"
#include "game/shell/ParentFitter.h"
#include "game/shell/SoundManager.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSounds.h"
#include "support/TestWorld.h"

TEST(GlobalValues, FreshInstallAndZeroCoins) {
  TestWorld w;
  // With nothing stored the balance is 100. A stored zero must read back as zero and not as
  // "nothing stored", or a player who spent everything would get 100 again.
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 100);
  EXPECT_EQ(GlobalValues_Ovaro::GameLevel(), 0);
  GlobalValues_Ovaro::SetCoins(0);
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 0);
  GlobalValues_Ovaro::SetCoins(-5);
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), -5);
}

TEST(GlobalValues, AdditionsStopAtTheTopInsteadOfWrapping) {
  TestWorld w;
  GlobalValues_Ovaro::SetCoins(2147483640);
  // The plain sum would be 18 above the largest int, so the result is held at 2147483647.
  GlobalValues_Ovaro::AddCoins(25);
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 2147483647);
  GlobalValues_Ovaro::SetCoins(-5);  // stored unchecked, as before
  GlobalValues_Ovaro::AddCoins(25);
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 20);
  // The smallest int is written as a subtraction because 2147483648 does not fit in an int
  // literal. Adding -1 to it stays at the bottom.
  EXPECT_EQ(SaturatingAdd(-2147483647 - 1, -1), -2147483647 - 1);
}

TEST(SoundManager, BallSoundAtMostOncePer25Milliseconds) {
  TestWorld w;
  SoundManager* sm;
  {
    Engine::BuildScope scope(w.engine());
    sm = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  }
  w.Frames(1);
  sm->playSound(1);
  EXPECT_TRUE(sm->isBallPlay);
  sm->playSound(1);  // same frame: not played again
  w.Frames(1);       // 17 ms
  EXPECT_TRUE(sm->isBallPlay);
  // The 25 ms limit falls between the first frame and the second, so the flag must survive one and
  // be cleared by the other.
  w.Frames(1);       // 33 ms
  EXPECT_FALSE(sm->isBallPlay);
  // -1 and 9 lie just outside the numbers 0 to 8. None of the four may throw, though this test has
  // assigned no clips.
  for (int n : {-1, 9, 0, 8}) EXPECT_NO_THROW(sm->playSound(n));
}

TEST(GameSounds, NineShortClipsInRange) {
  for (int n = 0; n < kGameSoundCount; ++n) {
    auto s = SynthesizeGameSound(n);
    ASSERT_FALSE(s.empty()) << n;
    EXPECT_LT(s.size(), static_cast<std::size_t>(kGameSoundRate));  // under a second
    // An ASSERT stops at the first sample out of range instead of reporting thousands.
    for (float x : s) ASSERT_LE(std::abs(x), 1.0f);
  }
  EXPECT_TRUE(SynthesizeGameSound(9).empty());
  EXPECT_TRUE(SynthesizeGameSound(-1).empty());
}

// One engine's loads of the game scene share each clip; the next engine in the process starts with none
// synthesised, as a fresh run does, so what one engine played never shows in the next.
TEST(GameSounds, EachEngineHasItsOwnClips) {
  std::shared_ptr<AudioClip> played;
  {
    TestWorld first;
    played = MakeGameSoundClip(5);
    EXPECT_EQ(MakeGameSoundClip(5), played) << "shared by the engine's scene loads";
    EXPECT_EQ(played->Samples(), SynthesizeGameSound(5));
    // The samples were read just above. A clip that has only been asked for is not made yet, as
    // the second world shows.
    EXPECT_TRUE(played->made());
  }
  TestWorld next;
  auto clip = MakeGameSoundClip(5);
  // The old clip is still held by played, so its address cannot be reused and comparing the
  // pointers is meaningful.
  EXPECT_NE(clip, played);
  EXPECT_FALSE(clip->made());
}

TEST(ParentFitter, ScalesToFillTheParent) {
  TestWorld w;
  RectTransform* child;
  {
    Engine::BuildScope scope(w.engine());
    auto* parent = GameObject::CreateWith<RectTransform>("Parent");
    static_cast<RectTransform*>(parent->transform())->sizeDelta = {200, 200};
    auto* go = GameObject::CreateWith<RectTransform>("Child", parent->transform());
    child = static_cast<RectTransform*>(go->transform());
    child->sizeDelta = {100, 50};
    go->AddComponent<Smiles::ParentFitter>();
  }
  w.Frames(1);
  // Each axis is scaled by itself: 200 / 100 = 2 across and 200 / 50 = 4 up, so the child's
  // proportions are not kept. Depth stays 1.
  EXPECT_EQ(child->localScale, glm::vec3(2, 4, 1));
}

TEST(MyInputField, CancelledKeyboardPutsBackTheTextBeforeTheLastChange) {
  TestWorld w;
  InputField* field;
  MyInputField* keeper;
  {
    Engine::BuildScope scope(w.engine());
    auto* go = GameObject::CreateWith<RectTransform>("Field");
    field = go->AddComponent<InputField>();
    keeper = go->AddComponent<MyInputField>();
  }
  w.Frames(1);
  field->ActivateInputField();
  field->Append("a");
  field->Append("b");
  // The text went from empty to "a" to "ab". Cancelling undoes the last step only, not everything
  // typed since the field was opened.
  field->DeactivateInputField(KeyboardStatus::Canceled);
  EXPECT_EQ(field->text(), "a");
  EXPECT_EQ(keeper->editText, "a");
  EXPECT_FALSE(keeper->keepOldTextInField);
}

TEST(BackgroundManager, SetBGShowsThePictureBehindTheBoard) {
  TestWorld w;
  {
    Engine::BuildScope scope(w.engine());
    BuildBackground();
  }
  auto& bg = *BackgroundManager_Ovaro::Instance;
  // Index 2 is used next, so the test must stop here if there are fewer than three pictures.
  ASSERT_GE(bg.bgSprites.size(), 3u);
  bg.SetBG(2);
  EXPECT_EQ(bg.bgImage->sprite, bg.bgSprites[2]);
  // A world picture under every level object: a screen-space image would hide the board.
  EXPECT_LT(bg.bgImage->drawOrder(), 0);  // level renderers keep the default order 0
  EXPECT_EQ(bg.bgImage->gameObject()->GetComponentInParent<Canvas>(), nullptr);
}
