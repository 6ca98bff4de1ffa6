#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shell/GameManager.h"
#include "scenes/SceneUi.h"
#include "scenes/game/GameScene.h"

using namespace ui_palette;

namespace {
/// A round button with a caption under it.
GameObject* RoundButton(const std::string& name, Transform* parent, glm::vec2 at, glm::vec4 color,
                        const std::string& glyph, const std::string& caption, std::function<void()> onClick) {
  auto* b = MakeButton(name, parent, at, {110, 110}, color, glyph, std::move(onClick), 48);
  MakeLabel("Caption", b->transform(), {0, -78}, {150, 40}, caption, 24, kWhite, true);
  return b;
}
}  // namespace

void BuildHud(Transform* canvas, GameManager* gm) {
  Ref<GameManager> g(gm);
  auto* top = MakeRect("TopBar", canvas, {0, 570}, {720, 140});
  auto* t = top->transform();

  MakeButton("retryBtn", t, {-290, 0}, {100, 100}, kOrange, "R", [g] { if (g) g->retryGame(); }, 46);

  auto* levelPlate = MakePanel("LevelPlate", t, {0, 0}, {240, 96}, kCream, 48);
  MakeLabel("LevelCaption", levelPlate->transform(), {0, 22}, {220, 36}, "LEVEL", 26, kPurple, true);
  gm->levelTxt = MakeLabel("levelTxt", levelPlate->transform(), {0, -16}, {220, 50}, "1", 42, kInk, true);

  auto* coinHolder = MakePanel("coinHolder", t, {235, 0}, {200, 76}, kCream, 38);
  auto* coinIcon = MakePanel("CoinIcon", coinHolder->transform(), {-70, 0}, {56, 56}, kGold, 28);
  MakeLabel("Glyph", coinIcon->transform(), {0, 0}, {56, 56}, "$", 34, kWhite, true);
  gm->coinTxt = MakeLabel("coinTxt", coinHolder->transform(), {22, 0}, {130, 60}, "100", 36, kInk, true);
  gm->coinHolder = coinHolder;
  gm->targetTransform = coinIcon->transform();

  gm->totalBallsTxt = MakeLabel("totalBallsTxt", canvas, {-180, 470}, {320, 40}, "Total Balls : 0", 24, kInk);
  gm->totalBallInCupTxt = MakeLabel("totalBallInCupTxt", canvas, {180, 470}, {320, 40}, "Balls In Cup: 0", 24, kInk);

  auto* hard = MakePanel("hardLevelLabel", canvas, {0, 420}, {300, 60}, kPink, 30);
  MakeLabel("Text", hard->transform(), {0, 0}, {300, 60}, "HARD LEVEL", 30, kWhite, true);
  hard->SetActive(false);
  gm->hardLevelLabel = hard;
  gm->levelTimerTxt = MakeLabel("levelTimerTxt", canvas, {0, 360}, {300, 50}, "", 32, kInk, true);

  auto* side = MakeRect("SideButtons", canvas, {0, -520}, {720, 200});
  auto* s = side->transform();
  gm->puzzleBtn = RoundButton("puzzleBtn", s, {-270, 0}, kPurple, "P", "Puzzle", [g] { if (g) g->showPuzzleView(); });
  RoundButton("giftBtn", s, {-135, 0}, kPink, "G", "Gift", [g] { if (g) g->ShowGiftScreen(); });
  RoundButton("levelMenuBtn", s, {0, 0}, kBlue, "L", "Levels", [g] { if (g) g->showLevelMenu(); });
  RoundButton("walletBtn", s, {135, 0}, kGreen, "W", "Wallet", [g] { if (g) g->showWallet(); });
  RoundButton("noAdsBtn", s, {270, 0}, kOrange, "X", "No Ads", [g] { if (g) g->NoAdsButton(); });

  auto* race = MakePanel("raceIndicator", canvas, {0, 300}, {620, 90}, kCream, 30);
  MakeLabel("Title", race->transform(), {0, 0}, {600, 80}, "RACE", 34, kOrange, true);
  race->SetActive(false);
  gm->raceIndicator = race;
}
