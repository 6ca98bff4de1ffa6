/*
 * Builds the multiplier bar and the golden-pin screen from panels, labels and buttons, and hands
 * the parts to the components that use them. BuildMultiplierBar serves both kinds of claim, and
 * its flag decides which one a click calls. FillSpecialPinScreen attaches the manager and the coin
 * pile at once, but leaves the window's contents, a bar among them, to a callback on first show.
 */
#include "scenes/game/BonusScreens.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/bonus/CoinMultiplier_Ovaro.h"
#include "game/levels/bonus/SpecialPinManager_Ovaro.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "scenes/SceneUi.h"
#include "scenes/game/RewardScreens.h"
#include "scenes/game/art/PixelArt.h"

using namespace ui_palette;

namespace {

// The zones as the bar draws them, left to right; their bounds are the bar's own.
struct Zone {
  float from, to;
  const char* label;
  glm::vec4 color;
};
// Neighbours share a bound, so the strip runs from -172 to 172 without gaps or overlaps; keep it
// so when a bound changes.
constexpr std::array<Zone, 7> kZones = {{{-172, -123, "x2", {0.55f, 0.80f, 0.45f, 1}},
                                         {-123, -74.5f, "x3", {0.40f, 0.66f, 0.95f, 1}},
                                         {-74.5f, -25, "x4", {0.74f, 0.62f, 0.95f, 1}},
                                         {-25, 24.5f, "x5", {1.00f, 0.74f, 0.20f, 1}},
                                         {24.5f, 74, "x4", {0.74f, 0.62f, 0.95f, 1}},
                                         {74, 123, "x3", {0.40f, 0.66f, 0.95f, 1}},
                                         {123, 172, "x2", {0.55f, 0.80f, 0.45f, 1}}}};

// Drawn once, on the first call, and shared by every bar built afterwards.
const std::shared_ptr<Sprite>& ArrowSprite() {
  static const std::shared_ptr<Sprite> sprite = [] {
    art::Bitmap b(48, 40);
    b.Fill(art::Triangle({4, 4}, {44, 4}, {24, 36}), {0, 0}, {48, 40}, {0.22f, 0.20f, 0.28f, 1});
    // The smaller white triangle goes over the dark one, which leaves a dark outline.
    b.Fill(art::Triangle({12, 9}, {36, 9}, {24, 28}), {0, 0}, {48, 40}, {1, 1, 1, 1});
    return b.ToSprite("multiplierArrow");
  }();
  return sprite;
}

/// A golden pin like the ones on the board, large.
void GoldenPin(Transform* parent, glm::vec2 at) {
  const glm::vec4 gold{1.0f, 0.80f, 0.20f, 1}, light{1.0f, 0.93f, 0.60f, 1};
  auto* pin = MakeRect("GoldenPin", parent, at, {360, 120});
  MakePanel("Stick", pin->transform(), {-20, 0}, {300, 34}, gold, 17);
  MakePanel("Shine", pin->transform(), {-30, 7}, {250, 8}, light, 4);
  MakePanel("Ring", pin->transform(), {150, 0}, {84, 84}, gold, 42);
  // Not a real hole but a disc in the panel colour, so the pin looks pierced only on a kPanel
  // background.
  MakePanel("Hole", pin->transform(), {150, 0}, {40, 40}, kPanel, 20);
  for (int i = 0; i < 4; ++i)
    MakePanel("Sparkle", pin->transform(), {-150.0f + 90.0f * i, (i % 2 ? 44.0f : -44.0f)}, {14, 14}, light, 7);
}

}  // namespace

CoinMultiplier_Ovaro* BuildMultiplierBar(Transform* parent, glm::vec2 at, bool isSpecialPin) {
  auto* root = MakeRect("MultiplierBar", parent, at, {420, 200});
  auto* bar = root->AddComponent<CoinMultiplier_Ovaro>();
  bar->isSpecialPin = isSpecialPin;
  MakePanel("Track", root->transform(), {0, 30}, {364, 66}, {0.36f, 0.30f, 0.42f, 1}, 18);
  for (std::size_t i = 0; i < kZones.size(); ++i) {
    const Zone& z = kZones[i];
    const glm::vec2 pos{(z.from + z.to) * 0.5f, 30};
    // Two units narrower than the zone, to leave a gap between tiles: the first is centred at
    // -147.5 and 47 wide.
    const glm::vec2 size{z.to - z.from - 2, 54};
    MakePanel("Zone", root->transform(), pos, size, z.color, 8);
    MakeLabel("ZoneLabel", root->transform(), pos, size, z.label, 24, kInk, true);
    auto* overlay = MakePanel("Overlay", root->transform(), pos, size, {0.10f, 0.08f, 0.16f, 0.5f}, 8)->GetComponent<Image>();
    overlay->raycastTarget = false;
    // Added left to right, so an overlay's index is that of its zone in kZones.
    bar->overlays.emplace_back(overlay);
  }
  // At y 80 and 30 high, the arrow spans 65 to 95, just clear of the track's top edge at 63.
  auto* arrow = MakeRect("arrow", root->transform(), {bar->min_dist_arrow, 80}, {36, 30});
  auto* arrowImage = arrow->AddComponent<Image>();
  arrowImage->sprite = ArrowSprite();
  arrowImage->raycastTarget = false;
  bar->arrow = static_cast<RectTransform*>(arrow->transform());

  // The click holds a Ref and tests it, so a click after the bar is destroyed does nothing.
  Ref<CoinMultiplier_Ovaro> b(bar);
  auto* get = MakeButton(isSpecialPin ? "pinRewardBtn" : "winRewardBtn", root->transform(), {0, -60}, {380, 92}, kOrange, "", [b, isSpecialPin] {
    if (!b) return;
    if (isSpecialPin)
      b->Pin_Button_Claim();
    else
      b->button_Claim();
  });
  // The button gets no text of its own because its face has several parts: this tag ends at x -114
  // and multi_text starts at -112.
  AdTag(get->transform(), {-144, 0}, kOrange);
  bar->multi_text = MakeLabel("multi_text", get->transform(), {-42, 0}, {140, 70}, "Get x2", 32, kWhite, true);
  MakePanel("CoinIcon", get->transform(), {62, 0}, {46, 46}, kGold, 23);
  bar->coin_text = MakeLabel("coin_text", get->transform(), {132, 0}, {110, 70}, "0", 34, kWhite, true);
  bar->rewardBtn = get->GetComponent<Button>();
  return bar;
}

// The screen must already have a child named "Window". The manager's texts and claim button, and
// the game manager's pinMultilpier, are assigned only when that window first shows, so earlier
// code cannot rely on them.
void FillSpecialPinScreen(GameObject* screen, Transform* canvas, GameManager* gm) {
  auto* manager = screen->AddComponent<SpecialPinManager_Ovaro>();
  Ref<SpecialPinManager_Ovaro> m(manager);
  Ref<GameManager> g(gm);
  // Made when a golden pin first opens the screen; most levels have none.
  screen->transform()->Find("Window")->gameObject()->MakeChildrenOnFirstShow([m, g](Transform* window) {
    GoldenPin(window, {0, 290});
    MakeLabel("Caption", window, {0, 190}, {580, 50}, "You found a golden pin!", 34, kInk, true);
    auto* bonus = MakePanel("Bonus", window, {0, 100}, {300, 100}, kCream, 34);
    MakePanel("CoinIcon", bonus->transform(), {-80, 0}, {62, 62}, kGold, 31);
    m->pinCoinTxt = MakeLabel("pinCoinTxt", bonus->transform(), {30, 0}, {180, 86}, "+20", 50, kInk, true);
    g->pinMultilpier = BuildMultiplierBar(window, {0, -70}, true);
    auto* claim = MakeButton("pinClaimBtn", window, {0, -330}, {320, 104}, kGreen, "", [m] {
      if (m) m->getCoins();
    });
    MakeLabel("Label", claim->transform(), {-50, 0}, {160, 80}, "Claim", 40, kWhite, true);
    MakePanel("CoinIcon", claim->transform(), {50, 0}, {44, 44}, kGold, 22);
    m->btnCoinTxt = MakeLabel("btnCoinTxt", claim->transform(), {108, 0}, {90, 80}, "20", 38, kWhite, true);
    m->claimBtn = claim;
  });

  // The pile hangs on the canvas, not in the window, so it can fly without the window showing. It
  // comes back inactive, which lets the flag be set before it first wakes.
  auto* pile = BuildCoinPile("pinCoinEffect", canvas, gm, {0, 0});
  pile->isSpecialPin = true;
  manager->pinCoinEffect = pile->gameObject();
  gm->pinCoinAnim = pile;
}
