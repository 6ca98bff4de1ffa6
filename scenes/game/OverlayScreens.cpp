#include "engine/core/GameObject.h"
#include "game/shell/GameManager.h"
#include "scenes/SceneUi.h"
#include "scenes/game/GameScene.h"

using namespace ui_palette;

namespace {
/// A hidden full-screen shade with a rounded window and its title; the parts that own the screen fill it.
GameObject* Screen(const std::string& name, Transform* canvas, const std::string& title) {
  auto* screen = MakeFullScreen(name, canvas, kShade);
  auto* window = MakePanel("Window", screen->transform(), {0, 0}, {640, 900}, kPanel, 40);
  MakeLabel("Title", window->transform(), {0, 390}, {600, 80}, title, 48, kInk, true);
  screen->SetActive(false);
  return screen;
}
}  // namespace

void BuildOverlayScreens(Transform* canvas, GameManager* gm) {
  Ref<GameManager> g(gm);
  gm->coinGiftScreen = Screen("coinGiftScreen", canvas, "Gift");
  gm->puzzleLevelView = Screen("puzzleLevelView", canvas, "Puzzles");
  MakeButton("backBtn", gm->puzzleLevelView->transform(), {0, -520}, {260, 90}, kBlue, "Back",
             [g] { if (g) g->backPuzzleView(); });
  gm->levelMenu = Screen("levelMenu", canvas, "Choose Level");
  MakeButton("backBtn", gm->levelMenu->transform(), {0, -520}, {260, 90}, kBlue, "Back",
             [g] { if (g) g->backLevelMenu(); });
  gm->walletScreen = Screen("walletScreen", canvas, "Wallet");
  gm->walletScreen->transform()->localPosition = {0, -1400, 0};  // slides up when opened
  gm->raceStartScreen = Screen("raceStartScreen", canvas, "Race!");
  MakeButton("startBtn", gm->raceStartScreen->transform(), {0, -300}, {300, 100}, kGreen, "Start",
             [g] { if (g) g->startRace(); });
  gm->raceEndScreen = Screen("raceEndScreen", canvas, "Race Result");
  gm->specialPinScreen = Screen("specialPinScreen", canvas, "Golden Pin");

  auto* holder = MakePanel("PuzzleHolder", canvas, {0, 0}, {420, 420}, kCream, 36);
  MakeLabel("Title", holder->transform(), {0, 160}, {400, 60}, "New Piece!", 40, kPurple, true);
  holder->SetActive(false);
  gm->PuzzleHolder = holder;
  auto* winCoins = MakeRect("winCoinEffect", canvas, {0, 0}, {720, 1280});
  winCoins->SetActive(false);
  gm->winCoinEffect = winCoins;
  auto* puzzleCoins = MakeRect("puzzleCoinEffect", canvas, {0, 0}, {720, 1280});
  puzzleCoins->SetActive(false);
  gm->puzzleCoinEffect = puzzleCoins;
}
