/*
 * Lays out the loading screen's backdrop, title and progress bar on the given canvas, then hands
 * the bar's image to the loading controller through its cooldown field.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/LoadingScene_Ovaro.h"
#include "scenes/SceneUi.h"
#include "scenes/loading/LoadingScene.h"

using namespace ui_palette;

void BuildLoadingBar(Transform* canvas, LoadingScene_Ovaro* loading) {
  MakeFullScreen("Background", canvas, kSky);
  MakePanel("Sun", canvas, {220, 470}, {180, 180}, {1.0f, 0.90f, 0.55f, 1.0f}, 90);
  // Two puffs over a flat base, so it reads as a cloud rather than a blank plate.
  auto* cloud = MakePanel("Cloud", canvas, {-190, 380}, {260, 90}, kWhite, 45)->transform();
  // Children of the cloud, so the puffs are placed relative to it and move with it.
  MakePanel("Puff", cloud, {-40, 38}, {116, 116}, kWhite, 58);
  MakePanel("Puff", cloud, {48, 28}, {92, 92}, kWhite, 46);
  MakePanel("TitlePlate", canvas, {0, 180}, {560, 200}, kCream, 40);
  MakeLabel("Title", canvas, {0, 205}, {540, 100}, "Pin Pull", 84, kOrange, true);
  MakeLabel("Subtitle", canvas, {0, 130}, {540, 50}, "Puzzle Balls", 36, kPurple, true);

  MakePanel("BarFrame", canvas, {0, -420}, {520, 46}, kCream, 23);
  // Shares the frame's centre but is 20 units narrower and 16 lower, which leaves a cream border
  // of 10 at the ends and 8 above and below.
  auto* fill = MakePanel("cooldown", canvas, {0, -420}, {500, 30}, kGreen, 15);
  auto* bar = fill->GetComponent<Image>();
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.0f);
  MakeLabel("LoadingText", canvas, {0, -480}, {520, 50}, "Loading...", 34, kInk, true);

  loading->cooldown = bar;
}
