/*
 * Builds the free gift window, its coin pile and the links between them and GiftManager_Ovaro. The
 * manager is attached at once, while the window's contents, and with them most of the manager's
 * fields, are filled in on the first opening. Button presses go to the manager, and the
 * GameManager receives the finished screen.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/rewards/GiftManager_Ovaro.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "scenes/SceneUi.h"
#include "scenes/game/RewardScreens.h"

using namespace ui_palette;

namespace {

/// A wrapped present: box, lid, a ribbon across both and a bow on top.
GameObject* GiftBox(Transform* parent) {
  // The parts overlap so that no gap shows: the box reaches up to y = 35 and the lid down to 23.
  // The upright ribbon runs from -116 to 84, over both. The knot comes last to cover the place
  // where the bow's halves meet.
  auto* gift = MakeRect("giftObj", parent, {0, 150}, {260, 240});
  auto* t = gift->transform();
  MakePanel("Box", t, {0, -40}, {210, 150}, kPink, 14);
  MakePanel("Lid", t, {0, 48}, {240, 50}, {0.98f, 0.66f, 0.75f, 1}, 12);
  MakePanel("RibbonV", t, {0, -16}, {34, 200}, kGold, 6);
  MakePanel("RibbonH", t, {0, -40}, {210, 26}, kGold, 4);
  MakePanel("BowL", t, {-34, 92}, {62, 40}, kGold, 20);
  MakePanel("BowR", t, {34, 92}, {62, 40}, kGold, 20);
  MakePanel("Knot", t, {0, 86}, {30, 30}, kOrange, 15);
  return gift;
}

}  // namespace

void BuildGiftScreen(Transform* canvas, GameManager* gm) {
  auto* screen = BuildRibbonWindow("coinGiftScreen", canvas, "Free Gift", kPink, {620, 820});
  auto* gift = screen->AddComponent<GiftManager_Ovaro>();
  Ref<GiftManager_Ovaro> g(gift);
  // Made when the gift button first opens the screen.
  WindowIn(screen)->gameObject()->MakeChildrenOnFirstShow([g](Transform* window) {
    g->giftObj = GiftBox(window);
    g->giftTitleObj = MakeLabel("giftTitleObj", window, {0, -20}, {560, 64}, "A gift for you!", 44, kInk, true)->gameObject();
    g->giftSubTitleObj =
        MakeLabel("giftSubTitleObj", window, {0, -80}, {560, 50}, "Watch a short video to open it", 28, kPurple, false)->gameObject();
    g->giftClaimBtnObj = MakeButton("giftClaimBtnObj", window, {0, -200}, {340, 104}, kGreen, "Open Gift", [g] {
      if (g) g->watchGiftCoin();
    }, 38);
    AdTagBesideLabel(g->giftClaimBtnObj->transform(), kGreen);
    // Takes the same place and size as the Open Gift button, so the two are meant for different
    // moments. Its own label is empty because the icon, the amount and the word are separate
    // children, which lets the amount change alone.
    auto* claim = MakeButton("claimBtn", window, {0, -200}, {340, 104}, kOrange, "", [g] {
      if (g) g->claimCoins();
    });
    MakePanel("CoinIcon", claim->transform(), {-110, 0}, {56, 56}, kGold, 28);
    g->coinTxt = MakeLabel("coinTxt", claim->transform(), {-30, 0}, {110, 80}, "0", 40, kWhite, true);
    MakeLabel("Label", claim->transform(), {80, 0}, {140, 80}, "Claim", 38, kWhite, true);
    g->claimBtn = claim;
    MakeButton("giftBackBtn", window, {0, -330}, {240, 84}, kBlue, "Back", [g] {
      if (g) g->backGiftScreen();
    });
  });

  // The pile lies outside the screen, so closing the screen while it flies does not stop it.
  auto* pile = BuildCoinPile("giftCoinFx", canvas, gm, {0, 150});
  // Marks the pile as the gift's; the win screen and the daily calendar set other flags on piles
  // from the same builder.
  pile->isGiftCoin = true;
  gift->giftCoinFx = pile->gameObject();
  gm->coinGiftScreen = screen;
}
