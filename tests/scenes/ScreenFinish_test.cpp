#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/rewards/WalletManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "platform/toast/Toast.h"
#include "support/TestWorld.h"

// The finish of the game scene's screens as shipped: where the wallet's toasts stand, what its lock
// screen says, the daily calendar's check marks and the tag of the rewarded buttons.
namespace {

bool Overlap(const UiRect& a, const UiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

UiRect RectOf(Transform* t) { return static_cast<RectTransform*>(t)->WorldRect(); }

class ScreenFinish : public ::testing::Test {
 protected:
  ScreenFinish() {
    w.MakePersistentServices();
    AdManager_Ovaro::instance->WalletShow = "true";
    PlayerPrefs::SetInt("GmNoAd", 1);
  }
  ~ScreenFinish() override {
    Screen::width = 450;
    Screen::height = 800;
  }
  WalletManager_Ovaro& OpenWallet() {
    w.engine().LoadSceneNow(1);
    w.Frames(2);
    if (auto* close = w.engine().GetSystem<UiSystem>().FindButtonByName("closeDailyBtn")) UiSystem::Click(close);
    GameManager::Instance->showWallet();
    w.Step(0.7);
    return *WalletManager_Ovaro::Instance;
  }
  TestWorld w;
};

}  // namespace

// Over each of the wallet's screens, at a phone's shape, a tall phone's and a wide window's, a toast
// leaves every button that is showing free to press.
TEST_F(ScreenFinish, AToastCoversNoButtonOfAnyWalletScreen) {
  for (const glm::ivec2 shape : {glm::ivec2{450, 800}, glm::ivec2{360, 800}, glm::ivec2{1280, 720}}) {
    Screen::width = shape.x;
    Screen::height = shape.y;
    auto& wallet = OpenWallet();
    const std::vector<std::pair<const char*, Ref<GameObject>*>> screens = {
        {"wallet", nullptr},
        {"lock", &wallet.lockScreen},
        {"detail", &wallet.HistoryScreen},
        {"send", &wallet.sendCoinScreen},
        {"receive", &wallet.recieveCoinScreen}};
    for (const auto& [name, screen] : screens) {
      SCOPED_TRACE(std::to_string(shape.x) + "x" + std::to_string(shape.y) + " " + name);
      if (screen) (*screen)->SetActive(true);
      Toast::Success("Your request to send 1.01 coins has been successful. A confirmation message will be sent shortly.", 4);
      w.Frames(2);
      Canvas::ForceUpdateCanvases();
      const UiRect toast = RectOf(GameObject::Find("Toast")->transform()->Find("Panel"));
      auto& ui = w.engine().GetSystem<UiSystem>();
      for (Selectable* s : FindObjectsOfType<Selectable>()) {
        // A button that a press at its centre reaches: one under a screen's shade is not there to press.
        if (ui.SelectableAt(RectOf(s->transform()).center()) != s) continue;
        EXPECT_FALSE(Overlap(toast, RectOf(s->transform()))) << s->gameObject()->name;
      }
      if (screen) (*screen)->SetActive(false);
    }
    // The send screen's confirmation panel lies over the send screen.
    wallet.sendCoinScreen->SetActive(true);
    wallet.sendCoinScreen->transform()->Find("confirmScreen")->gameObject()->SetActive(true);
    w.Frames(1);
    Canvas::ForceUpdateCanvases();
    const UiRect toast = RectOf(GameObject::Find("Toast")->transform()->Find("Panel"));
    for (const char* button : {"confirmBtn", "cancelBtn"})
      EXPECT_FALSE(Overlap(toast, RectOf(GameObject::Find(button)->transform()))) << button;
  }
}

// The lock screen says what is locked for the player now: sending opens from 25000 coins (and stays
// open once it has), deposits and withdrawals from 25001.
TEST_F(ScreenFinish, TheLockScreenSaysWhatIsLockedForThePlayerNow) {
  struct Case {
    int coins;
    bool sendOnceOpened;
    const char* title;
  };
  for (const Case c : {Case{100, false, "Wallet Locked"}, Case{24999, false, "Wallet Locked"},
                       Case{25000, false, "Deposits Locked"}, Case{300, true, "Deposits Locked"}}) {
    SCOPED_TRACE(std::to_string(c.coins) + (c.sendOnceOpened ? " after a send" : ""));
    GlobalValues_Ovaro::SetCoins(c.coins);
    if (c.sendOnceOpened)
      PlayerPrefs::SetInt("UnlockSendFeature", 1);
    else
      PlayerPrefs::DeleteKey("UnlockSendFeature");
    auto& wallet = OpenWallet();
    wallet.DepositWithdraw("Deposit_Coin");
    w.Frames(1);
    ASSERT_TRUE(wallet.lockScreen->activeSelf());
    const auto* text = wallet.lockObj->transform()->Find("Text")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(wallet.titleObj->GetComponent<Text>()->text, c.title);
    const bool sendingOpen = std::string(c.title) == "Deposits Locked";
    EXPECT_EQ(text->text.find("unlock sending") != std::string::npos, !sendingOpen) << text->text;
    EXPECT_NE(text->text.find("25001"), std::string::npos) << text->text;
    // The send button agrees: it opens the send screen exactly when the notice says sending is open.
    wallet.CloseLockScreen();
    wallet.SendCoins();
    EXPECT_EQ(wallet.sendCoinScreen->activeSelf(), sendingOpen);
  }
}

// A claimed day's check mark sits beside its coin, clear of the day's name and its amount.
TEST_F(ScreenFinish, TheDailyCalendarsCheckMarksLeaveTheDaysTextClear) {
  w.engine().LoadSceneNow(1);
  w.Frames(2);
  auto* panel = GameObject::Find("DailyRewardPanel");
  ASSERT_NE(panel, nullptr);
  Transform* window = panel->transform()->Find("Window");
  for (int day = 1; day <= 7; ++day) {
    Transform* tile = window->Find("Day" + std::to_string(day));
    ASSERT_NE(tile, nullptr) << day;
    const UiRect tick = RectOf(tile->Find("Tick"));
    for (const char* text : {"Caption", "Amount"}) EXPECT_FALSE(Overlap(tick, RectOf(tile->Find(text)))) << "day " << day << " " << text;
    EXPECT_TRUE(RectOf(tile).Contains(tick.center())) << day;
  }
}

// Every button whose tap plays a rewarded ad carries the same "AD" tag.
TEST_F(ScreenFinish, EveryButtonThatPlaysARewardedAdCarriesTheAdTag) {
  w.engine().LoadSceneNow(1);
  w.Frames(2);
  // A screen's window is filled when the screen first opens: open and close each once.
  auto& gm = *GameManager::Instance;
  for (auto* screen : {&gm.looseScreen, &gm.coinGiftScreen, &gm.winScreen, &gm.specialPinScreen, &gm.PuzzleHolder}) {
    (*screen)->SetActive(true);
    (*screen)->SetActive(false);
  }
  for (const char* name : {"skipBtn", "addMoreSecondsBtn", "giftClaimBtnObj", "RandomIconAd", "rewardAdBtn", "winRewardBtn",
                           "pinRewardBtn"}) {
    std::vector<GameObject*> found;
    for (Button* b : FindObjectsOfType<Button>(true))
      if (b->gameObject()->name == name) found.push_back(b->gameObject());
    ASSERT_EQ(found.size(), 1u) << name;
    Transform* tag = found[0]->transform()->Find("AdTag");
    ASSERT_NE(tag, nullptr) << name;
    EXPECT_EQ(tag->Find("Glyph")->gameObject()->GetComponent<Text>()->text, "AD") << name;
  }
}

// Every button of the wallet page stands within the column of its history list, so none crowds the
// window's rim, at a phone's shape, a tall phone's and a wide window's.
TEST_F(ScreenFinish, TheWalletPagesButtonsStayInsideItsHistoryColumn) {
  for (const glm::ivec2 shape : {glm::ivec2{450, 800}, glm::ivec2{360, 800}, glm::ivec2{1280, 720}}) {
    SCOPED_TRACE(std::to_string(shape.x) + "x" + std::to_string(shape.y));
    Screen::width = shape.x;
    Screen::height = shape.y;
    OpenWallet();
    Canvas::ForceUpdateCanvases();
    Transform* window = GameObject::Find("walletScreen")->transform()->Find("Window");
    ASSERT_NE(window, nullptr);
    const UiRect column = RectOf(window->Find("HistoryList"));
    // Hidden ones too: the page buttons show only while the history is longer than the list.
    std::set<std::string> seen;
    for (Button* b : window->gameObject()->GetComponentsInChildren<Button>(true)) {
      const UiRect r = RectOf(b->transform());
      EXPECT_GE(r.x, column.x - 0.5f) << b->gameObject()->name;
      EXPECT_LE(r.x + r.width, column.x + column.width + 0.5f) << b->gameObject()->name;
      seen.insert(b->gameObject()->name);
    }
    for (const char* name : {"sendBtn", "withdrawBtn", "copyBtn", "pageUpBtn", "pageDownBtn", "walletBackBtn"})
      EXPECT_TRUE(seen.count(name)) << name;
  }
}
