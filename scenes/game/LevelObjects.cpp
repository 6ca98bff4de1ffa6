#include "scenes/game/LevelObjects.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/rewards/RewardSecondManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelManager_Ovaro.h"
#include "game/shell/LooseScreen_Ovaro.h"
#include "game/shell/WinScreen_Ovaro.h"
#include "platform/haptics/ShakeFeedback.h"
#include "scenes/SceneUi.h"
#include "scenes/game/BannerClearance.h"
#include "scenes/game/BoardFraming.h"
#include "scenes/game/PinReach.h"
#include "game/levels/bonus/CoinMultiplier_Ovaro.h"
#include "scenes/game/BonusScreens.h"
#include "scenes/game/RewardScreens.h"
#include "scenes/game/level/LevelLibrary.h"
#include "scenes/game/level/LevelPrefab.h"

using namespace ui_palette;

namespace {

// A round face drawn from discs: happy faces smile, sad ones frown.
GameObject* Face(const std::string& name, Transform* parent, glm::vec4 color, int mood) {
  auto* face = MakePanel(name, parent, {0, 200}, {170, 170}, color, 85);
  const glm::vec4 ink{0.25f, 0.18f, 0.12f, 1};
  MakePanel("EyeL", face->transform(), {-34, 22}, {24, mood == 2 ? 12 : 30}, ink, 12);
  MakePanel("EyeR", face->transform(), {34, 22}, {24, mood == 2 ? 12 : 30}, ink, 12);
  const bool happy = mood >= 0;
  // A mouth is a dark pill with one half covered in the face's colour: a smile or a frown.
  if (happy) {
    MakePanel("Mouth", face->transform(), {0, -34}, {76, 40}, ink, 20);
    MakePanel("Smile", face->transform(), {0, -20}, {84, 24}, color, 4);
  } else {
    MakePanel("Mouth", face->transform(), {0, -42}, {60, 34}, ink, 17);
    MakePanel("Frown", face->transform(), {0, -54}, {68, 22}, color, 4);
  }
  if (mood == 2) MakePanel("Tongue", face->transform(), {0, -46}, {26, 14}, kPink, 7);
  if (!happy) MakePanel("Tear", face->transform(), {48, -6}, {16, 26}, kBlue, 8);
  return face;
}

GameObject* ScreenWindow(const std::string& name, Transform* canvas, const std::string& title, glm::vec4 ribbon) {
  auto* screen = MakeFullScreen(name, canvas, kShade);
  auto* window = MakePanel("Window", screen->transform(), {0, 0}, {620, 800}, kPanel, 44);
  auto* band = MakePanel("Ribbon", window->transform(), {0, 390}, {520, 110}, ribbon, 40);
  MakeLabel("Title", band->transform(), {0, 0}, {500, 90}, title, 50, kWhite, true);
  screen->SetActive(false);
  return screen;
}

void BuildWinScreen(Transform* canvas, GameManager* gm) {
  auto* screen = ScreenWindow("winScreen", canvas, "Level Complete!", kGreen);
  auto* win = screen->AddComponent<WinScreen_Ovaro>();
  Ref<WinScreen_Ovaro> w(win);
  Ref<GameManager> g(gm);
  // What the window shows is made when the screen first opens: a level that is retried or left
  // before its end never builds it.
  screen->transform()->Find("Window")->gameObject()->MakeChildrenOnFirstShow([w, g](Transform* window) {
    const glm::vec4 faces[] = {kGold, kOrange, {1.0f, 0.88f, 0.4f, 1}};
    for (int i = 0; i < 3; ++i) w->emojis.push_back(Face("emoji_" + std::to_string(i + 1), window, faces[i], i == 2 ? 2 : 1));
    auto* reward = MakePanel("Reward", window, {0, 50}, {380, 110}, kCream, 36);
    MakePanel("CoinIcon", reward->transform(), {-110, 0}, {70, 70}, kGold, 35);
    w->winCoinTxt = MakeLabel("winCoinTxt", reward->transform(), {40, 0}, {220, 90}, "0", 58, kInk, true);
    // The multiplier's rewarded claim above the plain one.
    g->winMultiplier = BuildMultiplierBar(window, {0, -100}, false);
    w->claimBtn = MakeButton("claimBtn", window, {0, -300}, {320, 100}, kGreen, "Claim", [w] {
      if (w) w->nextGame();
    }, 42);
  });

  // The level's pile of coins, over everything, flying to the coin counter.
  auto* presenter = BuildCoinPile("winCoinEffect", canvas, gm, {0, 0});
  presenter->isLevelCoin = true;
  auto* pile = presenter->gameObject();
  win->winCoinEffect = pile;
  gm->winCoinAnim = presenter;
  gm->winCoinEffect = pile;

  gm->winScreen = screen;
  gm->winScreenInstance = win;
}

void BuildLooseScreen(Transform* canvas, GameManager* gm) {
  auto* screen = ScreenWindow("looseScreen", canvas, "Level Failed", kPink);
  auto* lose = screen->AddComponent<LooseScreen_Ovaro>();
  Ref<LooseScreen_Ovaro> l(lose);
  // Made when the screen first opens, as the win screen's.
  screen->transform()->Find("Window")->gameObject()->MakeChildrenOnFirstShow([l](Transform* window) {
    const glm::vec4 faces[] = {{0.62f, 0.78f, 0.98f, 1}, kPurple, {0.98f, 0.72f, 0.55f, 1}};
    for (int i = 0; i < 3; ++i) l->emojis.push_back(Face("emoji_" + std::to_string(i + 1), window, faces[i], -1));
    l->looseTxt = MakeLabel("looseTxt", window, {0, 50}, {560, 80}, "So Close!", 52, kInk, true);
    // Retry first; the rewarded ways on below it, the added seconds only on hard levels.
    MakeButton("retryBtn", window, {0, -70}, {320, 100}, kGreen, "Retry", [l] {
      if (l) l->retryGame();
    }, 42);
    auto* skip = MakeButton("skipBtn", window, {0, -185}, {320, 90}, kBlue, "Skip Level", [l] {
      if (l) l->skipLevel();
    }, 32);
    AdTagBesideLabel(skip->transform(), kBlue);
    l->addMoreSecondsBtn = MakeButton("addMoreSecondsBtn", window, {0, -290}, {320, 90}, kOrange, "+ Seconds", [l] {
      if (l) l->AddMoreSeconds();
    }, 32);
    AdTagBesideLabel(l->addMoreSecondsBtn->transform(), kOrange);
  });
  // The burst plays when a level restarts with added seconds, with the lose screen already gone, so it
  // lives on the canvas and flies to the timer.
  auto* bubbles = MakeRect("bubbleAnim", canvas, {0, 0}, {720, 1280});
  auto* burst = bubbles->AddComponent<RewardSecondManager_Ovaro>();
  auto* parent = MakeRect("PilesCoinParent", bubbles->transform(), {0, -200}, {400, 100});
  burst->PilesCoinParent = parent;
  if (gm->levelTimerTxt) burst->targetCoinPos = gm->levelTimerTxt->gameObject();
  bubbles->SetActive(false);
  // Only a level restarted with added seconds shows the burst: its bubbles are made when it first does.
  parent->MakeChildrenOnFirstShow([](Transform* row) {
    for (int i = 0; i < 5; ++i) {
      auto* bubble = MakePanel("Bubble", row, {-120.0f + 60.0f * i, (i % 2) * 24.0f}, {48, 48}, {0.45f, 0.72f, 1.0f, 0.9f}, 24);
      MakePanel("Shine", bubble->transform(), {-9, 9}, {16, 16}, {1, 1, 1, 0.8f}, 8);
    }
  });
  lose->bubbleAnim = bubbles;
  gm->looseScreen = screen;
  gm->looseScreenInstance = lose;
}

}  // namespace

void StartReadingLevels() { Engine::Current().GetSystem<LevelLibrary>().StartReading(); }

void BuildLevelObjects(Transform* sceneRoot, Transform* canvas) {
  // The board is framed between the HUD's top rows and its round buttons; the signs of hard and race
  // levels take room from the board only while they show.
  if (Camera* cam = Camera::main()) {
    auto* framing = cam->gameObject()->AddComponent<BoardFraming>();
    framing->board = kBoardArea;
    framing->canvas = canvas->gameObject()->GetComponent<Canvas>();
    for (const char* name : {"TopBar", "BallCounts", "hardLevelLabel", "levelTimerTxt", "raceIndicator"})
      if (auto* t = canvas->Find(name)) framing->above.emplace_back(static_cast<RectTransform*>(t));
    if (auto* t = canvas->Find("SideButtons")) {
      framing->below.emplace_back(static_cast<RectTransform*>(t));
      t->gameObject()->AddComponent<BannerClearance>()->canvas = framing->canvas;
    }
    framing->Frame();
  }
  PointerRouter::SetColliderPicker(SolidUnderPointer);
  auto* gm = sceneRoot->gameObject()->GetComponent<GameManager>();
  auto* manager = GameObject::Create("LevelManager", sceneRoot)->AddComponent<LevelManager_Ovaro>();
  manager->library = &Engine::Current().GetSystem<LevelLibrary>().Prefabs();
  if (gm) {
    gm->shakeFeedback = GameObject::Create("shakeFeedback", sceneRoot);
    gm->shakeFeedback->AddComponent<ShakeFeedback>();
    BuildWinScreen(canvas, gm);
    BuildLooseScreen(canvas, gm);
  }
}
