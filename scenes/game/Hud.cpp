/*
 * Builds the HUD: the top bar, the coin counter, the ball counts, the hard level row and the round
 * buttons. Texts and objects that change during play are stored in the GameManager, and button
 * presses go back to it through a Ref that is tested first. The icon helpers draw pictures from
 * plain panels, using the button's own colour where a shape should look cut out.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shell/GameManager.h"
#include "scenes/SceneUi.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/RaceScreens.h"

using namespace ui_palette;

namespace {

// Small white pictures drawn from rounded panels, one per round button.
void PuzzleIcon(Transform* at, glm::vec4 back) {
  // The remainder of i picks the column and the quotient the row: piece 1 is top right at (13,
  // 13), piece 2 bottom left at (-13, -13).
  for (int i = 0; i < 4; ++i)
    MakePanel("Piece", at, {(i % 2 ? 13.0f : -13.0f), (i / 2 ? -13.0f : 13.0f)}, {24, 24}, kWhite, 6);
  // Drawn after the pieces in the button's colour, so the knobs look like notches in the white
  // squares.
  MakePanel("Knob", at, {0, 13}, {12, 12}, back, 6);
  MakePanel("Knob", at, {13, 0}, {12, 12}, back, 6);
}

void GiftIcon(Transform* at, glm::vec4 back) {
  MakePanel("Box", at, {0, -8}, {48, 36}, kWhite, 6);
  MakePanel("Lid", at, {0, 14}, {58, 14}, kWhite, 5);
  // In the button's colour and drawn over box and lid, so it reads as a gap that splits both.
  MakePanel("Ribbon", at, {0, -2}, {10, 52}, back, 3);
  MakePanel("BowL", at, {-10, 27}, {18, 12}, kWhite, 6);
  MakePanel("BowR", at, {10, 27}, {18, 12}, kWhite, 6);
}

// Nine cells in three rows, 18 units apart: cell 5 is at (18, 0). Nothing is cut out, so the
// colour goes unnamed, but the parameter must stay to match the function pointer RoundButton
// takes.
void LevelsIcon(Transform* at, glm::vec4) {
  for (int i = 0; i < 9; ++i)
    MakePanel("Cell", at, {-18.0f + 18.0f * (i % 3), 18.0f - 18.0f * (i / 3)}, {14, 14}, kWhite, 4);
}

void WalletIcon(Transform* at, glm::vec4 back) {
  MakePanel("Body", at, {0, -4}, {56, 40}, kWhite, 8);
  MakePanel("Flap", at, {-2, 18}, {48, 10}, kWhite, 4);
  MakePanel("Clasp", at, {20, -4}, {16, 14}, back, 5);
}

void NoAdsIcon(Transform* at, glm::vec4 back) {
  MakePanel("Sign", at, {0, 0}, {58, 38}, kWhite, 10);
  MakeLabel("Glyph", at, {0, 0}, {58, 38}, "AD", 24, back, true);
  // Last, so that the bar crosses over the letters.
  MakePanel("Strike", at, {0, 0}, {66, 6}, kPink, 3);
}

void BellIcon(Transform* at, glm::vec4) {
  MakePanel("Dome", at, {0, 4}, {36, 38}, kWhite, 17);
  MakePanel("Rim", at, {0, -14}, {50, 9}, kWhite, 4);
  MakePanel("Clapper", at, {0, -22}, {12, 12}, kWhite, 6);
}

/// A round button with a picture and a caption under it.
GameObject* RoundButton(const std::string& name, Transform* parent, glm::vec2 at, glm::vec4 color,
                        void (*icon)(Transform*, glm::vec4), const std::string& caption, std::function<void()> onClick) {
  // The click handler is moved into the button, so onClick must not be used after this line. The
  // icon function runs right away and gets the button's colour for its cut-outs; a new icon needs
  // to match that signature.
  auto* b = MakeButton(name, parent, at, {100, 100}, color, "", std::move(onClick));
  icon(MakeRect("Icon", b->transform(), {0, 0}, {80, 80})->transform(), color);
  MakeLabel("Caption", b->transform(), {0, -68}, {150, 32}, caption, 22, kWhite, true);
  return b;
}

}  // namespace

void BuildHud(Transform* canvas, GameManager* gm) {
  Ref<GameManager> g(gm);
  // BuildLevelObjects finds this row by its name to frame the board, and likewise BallCounts,
  // hardLevelLabel, levelTimerTxt and SideButtons. Renaming one here would silently drop it from
  // the framing.
  auto* top = MakeRect("TopBar", canvas, {0, 575}, {720, 110});
  auto* t = top->transform();

  MakeButton("retryBtn", t, {-292, 0}, {96, 96}, kOrange, "\u21bb", [g] { if (g) g->retryGame(); }, 54);

  // The notification test screen, behind a small bell beside the retry button.
  auto* bell = MakeButton("notificationBtn", t, {-180, 0}, {76, 76}, kPurple, "", [g] { if (g) g->OpenNotificationDemo(); });
  BellIcon(MakeRect("Icon", bell->transform(), {0, 0}, {60, 60})->transform(), kPurple);

  auto* levelPlate = MakePanel("LevelPlate", t, {0, 0}, {230, 96}, kCream, 48);
  MakeLabel("LevelCaption", levelPlate->transform(), {0, 22}, {210, 36}, "LEVEL", 26, kPurple, true);
  gm->levelTxt = MakeLabel("levelTxt", levelPlate->transform(), {0, -16}, {210, 50}, "1", 42, kInk, true);

  // The coin counter lives on a canvas over the screens, so the coins of a reward are seen arriving.
  auto* coinCanvas = MakeCanvas("CoinCanvas", 1);
  // Repeats the position and size of TopBar, so that the counter lines up with the bar although it
  // is on another canvas.
  auto* coinBar = MakeRect("CoinBar", coinCanvas->transform(), {0, 575}, {720, 110});
  auto* coinHolder = MakePanel("coinHolder", coinBar->transform(), {232, 0}, {200, 76}, kCream, 38);
  auto* coinIcon = MakePanel("CoinIcon", coinHolder->transform(), {-70, 0}, {56, 56}, kGold, 28);
  MakeLabel("Glyph", coinIcon->transform(), {0, 0}, {56, 56}, "$", 34, kWhite, true);
  gm->coinTxt = MakeLabel("coinTxt", coinHolder->transform(), {22, 0}, {130, 60}, "100", 36, kInk, true);
  gm->coinHolder = coinHolder;
  // The coin icon, not the whole plate, is the target handed over, 70 units left of the plate's
  // centre.
  gm->targetTransform = coinIcon->transform();

  // The ball counts on two soft pills under the top bar.
  auto* counts = MakeRect("BallCounts", canvas, {0, 488}, {720, 44});
  const glm::vec4 pill{1.0f, 1.0f, 1.0f, 0.75f};
  auto* left = MakePanel("TotalPill", counts->transform(), {-172, 0}, {300, 44}, pill, 22);
  auto* right = MakePanel("CupPill", counts->transform(), {172, 0}, {300, 44}, pill, 22);
  gm->totalBallsTxt = MakeLabel("totalBallsTxt", left->transform(), {0, 0}, {290, 40}, "Total Balls : 0", 24, kInk, true);
  gm->totalBallInCupTxt = MakeLabel("totalBallInCupTxt", right->transform(), {0, 0}, {290, 40}, "Balls In Cup: 0", 24, kInk, true);

  // Hard levels: the sign and the countdown share a row under the counts.
  auto* hard = MakePanel("hardLevelLabel", canvas, {-150, 432}, {250, 50}, kPink, 25);
  MakeLabel("Text", hard->transform(), {0, 0}, {250, 50}, "HARD LEVEL", 28, kWhite, true);
  // Hidden from the start, while the timer beside it stays active with an empty text. The sign
  // ends at x = -25 and the timer's box begins at 20, so both can show together.
  hard->SetActive(false);
  gm->hardLevelLabel = hard;
  gm->levelTimerTxt = MakeLabel("levelTimerTxt", canvas, {150, 432}, {260, 50}, "", 30, kInk, true);

  auto* side = MakeRect("SideButtons", canvas, {0, -540}, {720, 100});
  auto* s = side->transform();
  // Five buttons 135 units apart, centred on x = 0; at 100 wide they leave gaps of 35. This is the
  // one button of the row that the GameManager keeps.
  gm->puzzleBtn = RoundButton("puzzleBtn", s, {-270, 0}, kPurple, PuzzleIcon, "Puzzle", [g] { if (g) g->showPuzzleView(); });
  RoundButton("giftBtn", s, {-135, 0}, kPink, GiftIcon, "Gift", [g] { if (g) g->ShowGiftScreen(); });
  RoundButton("levelMenuBtn", s, {0, 0}, kBlue, LevelsIcon, "Levels", [g] { if (g) g->showLevelMenu(); });
  RoundButton("walletBtn", s, {135, 0}, kGreen, WalletIcon, "Wallet", [g] { if (g) g->showWallet(); });
  RoundButton("noAdsBtn", s, {270, 0}, kOrange, NoAdsIcon, "No Ads", [g] { if (g) g->NoAdsButton(); });

  BuildRacePanel(canvas, gm);
}
