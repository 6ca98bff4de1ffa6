#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdl/SdlWindow.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/rewards/WalletManager_Ovaro.h"
#include "game/rewards/WalletRecieveManager_Ovaro.h"
#include "game/rewards/WalletSendManager_Ovaro.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/GameManager.h"
#include "game/shell/RecordDate.h"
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

/// A hidden window on a world whose wallet is switched on and whose day's reward is claimed; each test
/// writes what else it needs to the store, then loads the game scene.
class RewardScreensScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
    window = SdlWindow::Open({.hidden = true, .renderDriver = "software"});
    if (!window) GTEST_SKIP() << "no window could be opened";
    window->Attach(w.engine());
    w.MakePersistentServices();
    AdManager_Ovaro::instance->WalletShow = "true";
    PlayerPrefs::SetString("DailyRewardsLastTime", std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                                                       WallClock::Now().time_since_epoch()).count()));
  }
  TestWorld w;
  std::unique_ptr<SdlWindow> window;
};

}  // namespace

TEST_F(RewardScreensScreenshot, GiftAndWalletShowAndTheWalletLeavesNoShadeBehind) {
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

// A history row with the widest address a player can type: the address is drawn smaller rather than
// over the amount beside it, which would read as part of a longer number.
TEST_F(RewardScreensScreenshot, AWideAddressInAHistoryRowLeavesItsAmountClear) {
  PlayerPrefs::SetInt("TransactionID", 1);
  PlayerPrefs::SetString("Address_0", std::string(27, 'W'));
  PlayerPrefs::SetString("Amount_0", "250.00");
  PlayerPrefs::SetString("Date_0", RecordDateText(WallClock::Now()));
  w.engine().LoadSceneNow(1);
  w.Frames(2);
  GameManager::Instance->showWallet();
  w.Step(0.7);
  Transform* row = WalletManager_Ovaro::Instance->transcationHolder->transform()->Find("TransactionRow");
  ASSERT_NE(row, nullptr);
  Text* address = row->Find("addressTxt")->gameObject()->GetComponent<Text>();
  Text* amount = row->Find("zuvoTxt")->gameObject()->GetComponent<Text>();
  Text* status = row->Find("statusTxt")->gameObject()->GetComponent<Text>();
  const UiRect band = static_cast<RectTransform*>(row)->WorldRect();
  // The columns of the row where something is drawn on its cream, with only one of its texts shown.
  auto inkColumns = [&](Text* shown, const std::string& file) {
    const std::string texts[3] = {address->text, amount->text, status->text};
    for (Text* t : {address, amount, status})
      if (t != shown) t->text.clear();
    w.Frames(2);
    Png png(ShootWindow(*window, file));
    std::vector<int> columns;
    if (!png.s) return columns;
    const int midY = static_cast<int>(Screen::height - band.center().y);
    for (int x = static_cast<int>(band.x) + 4; x < static_cast<int>(band.x + band.width) - 4; ++x)
      for (int y = midY - 10; y <= midY + 10; ++y)
        if (!Near(png.At(x, y), 255, 247, 230, 60)) {
          columns.push_back(x);
          break;
        }
    address->text = texts[0];
    amount->text = texts[1];
    status->text = texts[2];
    return columns;
  };
  const auto addressInk = inkColumns(address, "history_row_address.png");
  const auto amountInk = inkColumns(amount, "history_row_amount.png");
  ASSERT_FALSE(addressInk.empty());
  ASSERT_FALSE(amountInk.empty());
  EXPECT_LT(addressInk.back() + 4, amountInk.front())
      << "the address ends at x " << addressInk.back() << ", the amount starts at x " << amountInk.front();
}

// The widest address there is, typed into the send screen and shown as the player's own on the receive
// screen: it is drawn inside its white box, and nothing of it spills onto the window around the box.
TEST_F(RewardScreensScreenshot, AWideAddressStaysInsideItsBoxOnTheSendAndReceiveScreens) {
  const std::string wide(27, 'W');
  PlayerPrefs::SetString("UserAddress", wide);
  PlayerPrefs::SetInt("UnlockSendFeature", 1);
  w.engine().LoadSceneNow(1);
  w.Frames(2);
  GameManager::Instance->showWallet();
  w.Step(0.7);
  auto& wallet = *WalletManager_Ovaro::Instance;
  // Columns just beside a box, on its middle rows, show only the window's cream.
  auto besideIsClear = [&](const std::string& file, Transform* box) {
    Png png(ShootWindow(*window, file));
    if (!png.s) return false;
    const UiRect r = static_cast<RectTransform*>(box)->WorldRect();
    const int midY = static_cast<int>(Screen::height - r.center().y);
    for (const int from : {static_cast<int>(r.x) - 14, static_cast<int>(r.x + r.width) + 2})
      for (int x = from; x < from + 12; ++x)
        for (int y = midY - 8; y <= midY + 8; ++y)
          if (!Near(png.At(x, y), 250, 237, 214, 30)) {
            ADD_FAILURE() << file << ": ink at x " << x << " beside a box from x " << r.x << " to " << r.x + r.width;
            return false;
          }
    return true;
  };
  wallet.SendCoins();
  InputField* field = wallet.sendCoinScreen->GetComponent<WalletSendManager_Ovaro>()->recipientAddress.get();
  field->SetText(wide);
  w.Frames(2);
  EXPECT_TRUE(besideIsClear("send_wide_address.png", field->transform()));
  wallet.sendCoinScreen->SetActive(false);
  wallet.RecieveCoins();
  w.Frames(2);
  Transform* plate = wallet.recieveCoinScreen->GetComponent<WalletRecieveManager_Ovaro>()->addressTxt->transform()->parent();
  EXPECT_TRUE(besideIsClear("receive_wide_address.png", plate));
}
