#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdl/SdlWindow.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/rewards/WalletManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "support/Png.h"
#include "support/TestWorld.h"

// The gift and wallet screens in a window, as a player sees them, and the game again once the wallet
// has slid away.
namespace {


/// The pixel under a point of the 720 x 1280 canvas (y up from the centre).
SDL_Color AtCanvas(const Png& png, float x, float y) {
  const float scale = std::min(Screen::width / 720.0f, Screen::height / 1280.0f);
  return png.At(static_cast<int>(Screen::width * 0.5f + x * scale), static_cast<int>(Screen::height * 0.5f - y * scale));
}

}  // namespace

TEST(RewardScreensScreenshot, GiftAndWalletShowAndTheWalletLeavesNoShadeBehind) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
  TestWorld w;
  auto window = SdlWindow::Open({.hidden = true, .renderDriver = "software"});
  if (!window) GTEST_SKIP() << "no window could be opened";
  window->Attach(w.engine());
  w.MakePersistentServices();
  AdManager_Ovaro::instance->WalletShow = "true";
  PlayerPrefs::SetString("DailyRewardsLastTime", std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                                                     WallClock::Now().time_since_epoch()).count()));
  w.engine().LoadSceneNow(1);
  w.Frames(2);
  auto& gm = *GameManager::Instance;

  gm.ShowGiftScreen();
  w.Step(1.0);
  {
    Png png(ShootWindow(*window, "gift_screen.png"));
    ASSERT_NE(png.s, nullptr);
    EXPECT_TRUE(Near(AtCanvas(png, -200, 400), 194, 41, 92)) << "the ribbon";  // ui_palette::kPink
    EXPECT_TRUE(Near(AtCanvas(png, -150, -225), 26, 128, 54)) << "the Open Gift button";  // ui_palette::kGreen
  }
  gm.coinGiftScreen->SetActive(false);
  gm.isPopUp = false;

  gm.showWallet();
  w.Step(0.7);
  {
    Png png(ShootWindow(*window, "wallet_screen.png"));
    ASSERT_NE(png.s, nullptr);
    EXPECT_TRUE(Near(AtCanvas(png, -310, 200), 250, 237, 214)) << "the wallet's page";
    EXPECT_TRUE(Near(AtCanvas(png, 0, 380), 102, 82, 158)) << "the balance card";
  }
  // Slid out to the right, the wallet is put away: the right edge shows the game, not a strip of shade.
  auto brightness = [](SDL_Color c) { return c.r + c.g + c.b; };
  {
    Png open(ShootWindow(*window, "wallet_open_edge.png"));
    EXPECT_LT(brightness(AtCanvas(open, 355, 0)), 400) << "shaded while the wallet is open";
  }
  gm.walletScreen->GetComponent<WalletManager_Ovaro>()->backButton();
  w.Step(0.7);
  {
    Png closed(ShootWindow(*window, "wallet_closed.png"));
    ASSERT_NE(closed.s, nullptr);
    EXPECT_GT(brightness(AtCanvas(closed, 355, 0)), 500) << "the game's sky at the right edge";
  }
}
