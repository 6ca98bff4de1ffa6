#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/RandomIconAd_Ovaro.h"
#include "game/levels/collection/PuzzleLevelScriptableObject.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/levels/pin/PinController_Ovaro.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/shell/BackgroundManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/LevelBtn_Ovaro.h"
#include "game/shell/SoundManager.h"
#include "game/shell/WinScreen_Ovaro.h"
#include "scenes/game/level/LevelData.h"
#include "scenes/game/level/LevelPrefab.h"
#include "scenes/game/GameSounds.h"
#include "scenes/game/PinReach.h"
#include "scenes/game/BoardFraming.h"
#include "scenes/game/art/RaceArt.h"
#include "support/ShippedLevels.h"
#include "support/TestWorld.h"

namespace {

const std::vector<LevelData>& Shipped() { return ShippedLevels(); }

UiRect ScreenRectOf(const char* name) {
  GameObject* go = GameObject::Find(name);
  EXPECT_NE(go, nullptr) << name;
  return go ? static_cast<RectTransform*>(go->transform())->WorldRect() : UiRect{};
}

class GameSceneLayout : public ::testing::Test {
 protected:
  GameSceneLayout() {
    w.MakePersistentServices();
    w.engine().LoadSceneNow(1);
    w.Frames(1);
  }
  ~GameSceneLayout() override {
    Screen::width = 450;
    Screen::height = 800;
  }
  void Resize(int width, int height) {
    Screen::width = width;
    Screen::height = height;
    w.Frames(1);
  }
  // Every level's footprint on screen lies below the lowest top element and above the round buttons.
  void ExpectEveryLevelInTheBand(const char* lowestTop, const std::string& what) {
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const float top = ScreenRectOf(lowestTop).y;
    const float bottom = ScreenRectOf("levelMenuBtn").max().y;
    ASSERT_LT(bottom, top) << what;
    auto* framing = cam->gameObject()->GetComponent<BoardFraming>();
    ASSERT_NE(framing, nullptr);
    for (std::size_t i = 0; i < Shipped().size(); ++i) {
      const LevelRect b = LevelBounds(Shipped()[i]);
      framing->Frame(b);
      // Framed as large as the band allows: it touches the band's sides or its top and bottom.
      const glm::vec2 lo(cam->WorldToScreenPoint({b.min, 0.0f})), hi(cam->WorldToScreenPoint({b.max, 0.0f}));
      const glm::vec2 band = framing->Band();
      const float fillsWidth = (hi.x - lo.x) / static_cast<float>(Screen::width);
      const float fillsHeight = (hi.y - lo.y) / (band.y - band.x);
      ASSERT_GT(std::max(fillsWidth, fillsHeight), 0.9f) << what << ": level " << i + 1;
      for (glm::vec2 corner : {b.min, b.max, glm::vec2(b.min.x, b.max.y), glm::vec2(b.max.x, b.min.y)}) {
        const glm::vec3 s = cam->WorldToScreenPoint({corner, 0.0f});
        ASSERT_LT(s.y, top) << what << ": level " << i + 1 << " reaches into the top of the HUD";
        ASSERT_GT(s.y, bottom) << what << ": level " << i + 1 << " reaches into the buttons";
        ASSERT_GT(s.x, 0.0f) << what << ": level " << i + 1;
        ASSERT_LT(s.x, static_cast<float>(Screen::width)) << what << ": level " << i + 1;
      }
    }
  }
  TestWorld w;
};

TEST_F(GameSceneLayout, EveryLevelSitsBetweenTheHudAndTheButtonsAtAnyWindowSize) {
  ASSERT_GE(Shipped().size(), 260u);
  for (const auto& level : Shipped()) EXPECT_TRUE(kBoardArea.Contains(LevelBounds(level))) << level.name;
  const struct {
    int width, height;
  } sizes[] = {{450, 800}, {720, 1280}, {360, 800}, {1024, 768}, {800, 600}, {400, 1000}};
  for (auto s : sizes) {
    Resize(s.width, s.height);
    ExpectEveryLevelInTheBand("totalBallsTxt", std::to_string(s.width) + "x" + std::to_string(s.height));
  }
  // The signs of hard and race levels take their room from the board.
  GameManager::Instance->hardLevelLabel->SetActive(true);
  GameManager::Instance->raceIndicator->SetActive(true);
  Resize(450, 800);
  ExpectEveryLevelInTheBand("raceIndicator", "race and hard signs");
}

TEST_F(GameSceneLayout, PercentageLabelSitsInTheCupAndTheHandOnItsPin) {
  auto* level = GameLevel_Ovaro::Instance.get();
  ASSERT_NE(level, nullptr);
  const LevelData& data = Shipped().front();
  for (auto s : {glm::ivec2(450, 800), glm::ivec2(1024, 768)}) {
    Resize(s.x, s.y);
    const glm::vec3 cupMiddle = level->cupMesh->transform()->position() + glm::vec3(0, data.cup.height * 0.5f, 0);
    const glm::vec3 expected = Camera::main()->WorldToScreenPoint(cupMiddle);
    const glm::vec2 label = level->ballScoreTxt->rectTransform()->WorldRect().center();
    EXPECT_NEAR(label.x, expected.x, 1.0f);
    EXPECT_NEAR(label.y, expected.y, 1.0f);
  }
  // Level 1 teaches its one pin: the fingertip is on the part of the pin that takes the finger.
  ASSERT_EQ(level->hands.size(), 1u);
  ASSERT_TRUE(level->hands[0]->activeSelf());
  const LevelPin& pin = data.pins.at(static_cast<std::size_t>(data.hands[0]));
  const glm::vec3 tip = level->hands[0]->transform()->position();
  EXPECT_LE(std::abs(tip.x - pin.pos.x), pin.length * 0.5f);
  EXPECT_NEAR(tip.y, pin.pos.y, 0.15f);
}

TEST_F(GameSceneLayout, EveryLevelsBackgroundIsAPictureOfTheScene) {
  ASSERT_NE(BackgroundManager_Ovaro::Instance, nullptr);
  const auto pictures = static_cast<int>(BackgroundManager_Ovaro::Instance->bgSprites.size());
  for (const auto& level : Shipped()) {
    EXPECT_GE(level.background, 0) << level.name;
    EXPECT_LT(level.background, pictures) << level.name;
  }
}

// The collection's pictures, the race's trophies and the surprise icon's badges cost nothing until a
// screen shows them: loading the game scene and playing frames paints none (headless draws nothing), and
// the first look paints one.
TEST_F(GameSceneLayout, PicturesOfHiddenScreensArePaintedOnlyWhenFirstShown) {
  w.Frames(30);
  auto& gm = *GameManager::Instance;
  ASSERT_EQ(gm.puzzlesData.size(), 6u);
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (const auto& picture : gm.puzzlesData) {
    ASSERT_EQ(picture->puzzlePieces.size(), 9u);
    sprites.insert(sprites.end(), picture->puzzlePieces.begin(), picture->puzzlePieces.end());
    sprites.push_back(picture->board);
  }
  sprites.insert(sprites.end(), RaceTrophies().begin(), RaceTrophies().end());
  sprites.insert(sprites.end(), RaceBadges().begin(), RaceBadges().end());
  ASSERT_TRUE(RandomIconAd_Ovaro::Instance);
  EXPECT_EQ(RandomIconAd_Ovaro::Instance->iconSprites.size(), 16u);
  sprites.insert(sprites.end(), RandomIconAd_Ovaro::Instance->iconSprites.begin(), RandomIconAd_Ovaro::Instance->iconSprites.end());
  for (const auto& sprite : sprites) EXPECT_FALSE(sprite->texture->painted()) << sprite->name;
  // A board shows its picture: many colours, not a blank.
  const Texture& board = *gm.puzzlesData.back()->board->texture;
  const auto& px = board.Pixels();
  ASSERT_EQ(px.size(), static_cast<std::size_t>(board.width * board.height * 4));
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < px.size(); i += 4) colours.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
  EXPECT_GT(colours.size(), 100u);
}

// The game's sounds are synthesised when each first plays: a level standing quiet has made none, and a
// play makes that one sound, the same samples as ever.
TEST_F(GameSceneLayout, SoundsAreSynthesisedWhenTheyFirstPlay) {
  w.Frames(30);
  auto* sm = SoundManager::Instance.get();
  ASSERT_NE(sm, nullptr);
  const Ref<AudioSource>* sources[] = {&sm->pinSound,         &sm->ballSound,         &sm->destroyBallSound,
                                       &sm->bombSound,        &sm->winPsSound,        &sm->coinCollectSound,
                                       &sm->coinGenerateSound, &sm->bubbleGenerateSound, &sm->bubbleBlastSound};
  for (const auto* s : sources) {
    ASSERT_TRUE(*s && (*s)->clip);
    EXPECT_FALSE((*s)->clip->made()) << (*s)->clip->name;
  }
  sm->playSound(5);
  EXPECT_TRUE(sm->coinCollectSound->clip->made());
  EXPECT_EQ(sm->coinCollectSound->clip->Samples(), SynthesizeGameSound(5));
  EXPECT_FALSE(sm->pinSound->clip->made());
}

TEST_F(GameSceneLayout, TheControllerHoldsTheLevelsCoinPile) {
  auto& gm = *GameManager::Instance;
  ASSERT_TRUE(gm.winCoinEffect);
  EXPECT_EQ(gm.winCoinEffect.get(), gm.winScreenInstance->winCoinEffect.get());
  auto* pile = gm.winCoinEffect->GetComponent<RewardManager_Ovaro>();
  ASSERT_NE(pile, nullptr);
  EXPECT_TRUE(pile->isLevelCoin);
  EXPECT_FALSE(gm.winCoinEffect->activeSelf());
}

TEST_F(GameSceneLayout, LevelMenuListsEveryLevelInItsWellAndPlaysTheChosenOne) {
  GameManager::Instance->showLevelMenu();
  w.Frames(2);
  auto buttons = FindObjectsOfType<LevelBtn_Ovaro>(true);
  ASSERT_EQ(buttons.size(), Shipped().size());
  const UiRect well = ScreenRectOf("LevelList");
  LevelBtn_Ovaro* third = nullptr;
  int shown = 0;
  for (auto* b : buttons) {
    EXPECT_EQ(b->levelNoTxt->text, std::to_string(b->levelNo + 1));
    if (b->levelNo == 2) third = b;
    if (!b->gameObject()->activeInHierarchy()) continue;
    ++shown;
    const UiRect r = static_cast<RectTransform*>(b->transform())->WorldRect();
    EXPECT_TRUE(well.Contains(r.min()) && well.Contains(r.max())) << "level " << b->levelNo + 1;
  }
  EXPECT_GT(shown, 10);
  EXPECT_LT(shown, static_cast<int>(buttons.size()));
  ASSERT_NE(third, nullptr);
  ASSERT_TRUE(third->gameObject()->activeInHierarchy());
  third->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(GlobalValues_Ovaro::GameLevel(), 2);
  EXPECT_TRUE(w.engine().loadPending());
}

}  // namespace

namespace {

// A press and its release at a screen point, through the pointer as a finger gives it.
void Tap(TestWorld& w, glm::vec2 at) {
  Input::FeedMouse(at.x, at.y, true);
  w.Frames(1);
  Input::FeedMouse(at.x, at.y, false);
  w.Frames(1);
}

}  // namespace

TEST_F(GameSceneLayout, APinIsPulledByItsHandleAndByAFingerBesideIt) {
  // A new player is first offered the daily reward; a pin takes no pull while it is open.
  if (auto* b = w.engine().GetSystem<UiSystem>().FindButtonByName("closeDailyBtn")) UiSystem::Click(b);
  w.engine().GetSystem<PointerRouter>();  // as the program has it, from the first frame
  w.Frames(1);
  ASSERT_FALSE(GameManager::Instance->isPopUp);
  GameObject* pinObject = GameObject::Find("Pin_1");
  ASSERT_NE(pinObject, nullptr);
  auto* pin = pinObject->GetComponent<PinController_Ovaro>();
  Transform* ring = pinObject->transform()->Find("Ring");
  ASSERT_NE(ring, nullptr);
  Camera* cam = Camera::main();
  const glm::vec2 ringAt(cam->WorldToScreenPoint(ring->position()));
  const glm::vec2 stickAt(cam->WorldToScreenPoint(pinObject->transform()->position()));
  const float margin = FingerMarginPixels(Screen::width, Screen::height);
  const float ringRadius = glm::distance(glm::vec2(cam->WorldToScreenPoint(ring->position() + glm::vec3(0.17f, 0, 0))), ringAt);
  const glm::vec2 outward = glm::normalize(ringAt - stickAt);
  // Well beyond the finger's reach nothing is pulled; the board's empty sky takes no press.
  Tap(w, ringAt + outward * (ringRadius + margin * 2.0f));
  EXPECT_FALSE(pin->MoveThePin);

  // Just past the drawn handle, within the finger's reach.
  Tap(w, ringAt + outward * (ringRadius + margin * 0.8f));
  EXPECT_TRUE(pin->MoveThePin);
}
