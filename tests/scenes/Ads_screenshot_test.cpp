#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "scenes/game/level/LevelPrefab.h"
#include "support/Png.h"
#include "support/TestWorld.h"

// The game scene in a window with the simulated network's banner along the bottom and then an
// interstitial over everything, as a player sees them.
TEST(AdsScreenshot, TheBannerSitsUnderTheButtonsAndAnInterstitialCoversTheGame) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
  TestWorld w;
  auto window = SdlWindow::Open({.hidden = true, .renderDriver = "software"});
  if (!window) GTEST_SKIP() << "no window could be opened";
  window->Attach(w.engine());
  for (const char* kind : {"banner", "interstitial"}) Settings::Current().Set(std::string("adNetwork.google.") + kind + ".loadSeconds", 0.0);
  SimulatedAdNetwork::Current().SetPlayerCloses(true);
  w.MakePersistentServices();
  w.engine().LoadSceneNow(1);
  w.Frames(2);
  auto& ads = *AdManager_Ovaro::instance;
  ads.showaAd = ads.PreLoad = "true";
  ads.Adtype = "1";
  ads.canshowInter = true;
  auto& google = *GoogleAdMob_Ovaro::Instash;
  google.GoogleBannerid = "ca-app-pub-0000000000000000/2000000001";
  google.InterstitialId = "ca-app-pub-0000000000000000/2000000002";
  google.LoadBanner();
  google.LoadLoadInterstitialAd();
  w.Frames(3);

  // The banner: a light strip with the network's blue line on top, along the bottom edge.
  const float bannerTop = SimulatedAdNetwork::Current().BannerTop();
  ASSERT_GT(bannerTop, 50.0f);
  {
    Png png(ShootWindow(*window, "ad_banner.png"));
    ASSERT_NE(png.s, nullptr);
    const int strip = Screen::height - static_cast<int>(bannerTop * 0.3f);
    EXPECT_TRUE(Near(png.At(420, strip), 247, 247, 250)) << "banner strip";
    const SDL_Color line = png.At(225, Screen::height - static_cast<int>(bannerTop) + 1);
    EXPECT_TRUE(Near(line, 66, 133, 244, 40)) << "accent line " << int(line.r) << "," << int(line.g) << "," << int(line.b) << " top " << bannerTop;
  }
  // The round buttons and every part of the board stay above it.
  auto* side = static_cast<RectTransform*>(GameObject::Find("SideButtons")->transform());
  EXPECT_GE(side->WorldRect().y, bannerTop);
  const glm::vec3 boardBottom = Camera::main()->WorldToScreenPoint({0, kBoardArea.min.y, 0});
  EXPECT_GT(boardBottom.y, side->WorldRect().max().y);
  // So does the wallet's full-height page, Back button and all, and it goes back down when closed.
  ads.WalletShow = "true";
  UiSystem::Click(GameObject::Find("walletBtn")->GetComponent<Button>());
  w.Step(1.0);
  auto* back = static_cast<RectTransform*>(GameObject::Find("walletBackBtn")->transform());
  EXPECT_GE(back->WorldRect().y, bannerTop);
  ShootWindow(*window, "ad_banner_wallet.png");
  UiSystem::Click(back->GetComponent<Button>());
  w.Step(1.0);

  // The interstitial covers the whole screen: its dark backdrop in the corners, the header's blue.
  ads.ConfirmInter();
  w.Frames(2);
  ASSERT_TRUE(SimulatedAdNetwork::Current().fullScreenShowing());
  {
    Png png(ShootWindow(*window, "ad_interstitial.png"));
    ASSERT_NE(png.s, nullptr);
    EXPECT_TRUE(Near(png.At(5, 5), 13, 15, 23, 8)) << "backdrop";
    EXPECT_TRUE(Near(png.At(5, Screen::height - 5), 13, 15, 23, 8)) << "the banner is under the ad too";
    EXPECT_TRUE(Near(png.At(225, 165), 66, 133, 244, 40)) << "header";
    EXPECT_TRUE(Near(png.At(60, 620), 255, 255, 255, 6)) << "card";
  }
  EXPECT_TRUE(SimulatedAdNetwork::Current().CloseShowing());
  w.Frames(2);
  EXPECT_EQ(Time::timeScale, 1.0f);
}
