#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelBtn_Ovaro.h"
#include "game/shell/LevelHolder_Ovaro.h"
#include "scenes/SceneUi.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/BonusScreens.h"
#include "scenes/game/LevelGrid.h"
#include "scenes/game/PuzzleScreens.h"
#include "scenes/game/RaceScreens.h"
#include "scenes/game/RewardScreens.h"

using namespace ui_palette;

namespace {

constexpr glm::vec2 kWindowSize{640, 1000};

/// A hidden full-screen shade with a rounded window and its title; the parts that own the screen fill it.
GameObject* Screen(const std::string& name, Transform* canvas, const std::string& title) {
  auto* screen = MakeFullScreen(name, canvas, kShade);
  auto* window = MakePanel("Window", screen->transform(), {0, 0}, kWindowSize, kPanel, 40);
  MakeLabel("Title", window->transform(), {0, kWindowSize.y * 0.5f - 64}, {600, 80}, title, 48, kInk, true);
  screen->SetActive(false);
  return screen;
}

Transform* WindowOf(const Ref<GameObject>& screen) { return screen->transform()->Find("Window"); }

/// The row at the window's foot that holds its back button.
constexpr float kFootY = -kWindowSize.y * 0.5f + 70;

/// One level of the level menu: a rounded tile with the level's number.
GameObject* LevelButton(Transform* parent) {
  auto* go = MakeButton("LevelBtn", parent, {0, 0}, {96, 96}, kBlue, "", [] {});
  auto* btn = go->AddComponent<LevelBtn_Ovaro>();
  btn->levelNoTxt = MakeLabel("levelNoTxt", go->transform(), {0, 0}, {96, 96}, "1", 38, kWhite, true);
  Ref<LevelBtn_Ovaro> b(btn);
  go->GetComponent<Button>()->onClick.AddListener([b] { if (b) b->setLevel(); });
  return go;
}

/// The level menu's list: a soft well with the grid of level buttons, a scroll track beside it, and
/// arrows that page through the rows.
void BuildLevelList(Transform* window) {
  auto* well = MakePanel("LevelList", window, {-14, 22}, {590, 704}, {0.93f, 0.86f, 0.76f, 1}, 30);
  auto* holder = MakeRect("LevelHolder", well->transform(), {0, 0}, {560, 672});
  holder->AddComponent<LevelHolder_Ovaro>()->btnPrefab = LevelButton;
  auto* grid = holder->AddComponent<LevelGrid>();
  auto* track = MakePanel("ScrollTrack", window, {298, 22}, {14, 660}, {0.86f, 0.78f, 0.68f, 1}, 7);
  grid->thumb = static_cast<RectTransform*>(MakePanel("ScrollThumb", track->transform(), {0, 0}, {14, 120}, kPurple, 7)->transform());
  Ref<LevelGrid> g(grid);
  MakeButton("pageUpBtn", window, {-210, kFootY}, {110, 84}, kPurple, "\u25b2", [g] {
    if (g) g->Scroll(-g->visibleRows);
  }, 36);
  MakeButton("pageDownBtn", window, {210, kFootY}, {110, 84}, kPurple, "\u25bc", [g] {
    if (g) g->Scroll(g->visibleRows);
  }, 36);
}

}  // namespace

void BuildOverlayScreens(Transform* canvas, GameManager* gm) {
  Ref<GameManager> g(gm);
  BuildGiftScreen(canvas, gm);
  gm->puzzleLevelView = Screen("puzzleLevelView", canvas, "Puzzles");
  // The list's cards are made when the list first opens, or when the puzzle screen first needs them.
  WindowOf(gm->puzzleLevelView)->gameObject()->MakeChildrenOnFirstShow([g](Transform* window) {
    FillPuzzleList(window);
    MakeButton("backBtn", window, {0, kFootY}, {240, 84}, kBlue, "Back", [g] { if (g) g->backPuzzleView(); });
  });
  gm->levelMenu = Screen("levelMenu", canvas, "Choose Level");
  BuildLevelList(WindowOf(gm->levelMenu));
  MakeButton("backBtn", WindowOf(gm->levelMenu), {0, kFootY}, {240, 84}, kBlue, "Back",
             [g] { if (g) g->backLevelMenu(); });
  BuildWalletScreen(canvas, gm);
  gm->raceStartScreen = Screen("raceStartScreen", canvas, "Race!");
  // Shown once, when a race begins: its racers, lines and trophies are made then.
  WindowOf(gm->raceStartScreen)->gameObject()->MakeChildrenOnFirstShow([g](Transform* window) {
    FillRaceStartScreen(window);
    MakeButton("startBtn", window, {0, kFootY}, {300, 96}, kGreen, "Start", [g] { if (g) g->startRace(); });
  });
  gm->raceEndScreen = Screen("raceEndScreen", canvas, "Race Result");
  FillRaceEndScreen(gm->raceEndScreen.get(), canvas, gm);
  gm->specialPinScreen = Screen("specialPinScreen", canvas, "Golden Pin");
  FillSpecialPinScreen(gm->specialPinScreen.get(), canvas, gm);
  BuildPuzzleScreen(canvas, gm);
}
