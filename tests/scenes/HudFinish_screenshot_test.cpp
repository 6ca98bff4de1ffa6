#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/RandomIconAd_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/levels/collection/PlayerRace_Ovaro.h"
#include "game/shell/GameManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "support/Png.h"
#include "support/TestWorld.h"

// The game screen in a window at a phone's shape and a desktop's, as a player sees it: the round buttons'
// captions over an ad banner, the surprise icon under the lose screen, the race bar as a race goes on, and
// the ad tag of the rewarded buttons.
namespace {

struct Shape {
  int width, height;
  [[nodiscard]] std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
constexpr Shape kShapes[] = {{450, 800}, {1280, 720}};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.Name(); }

// Each shape is a test of its own, so the two windows are looked at side by side.
class HudFinishShape : public ::testing::TestWithParam<Shape> {};

/// The game scene in a hidden window of `shape`, today's daily reward already claimed.
struct Shown {
  TestWorld w;
  std::unique_ptr<SdlWindow> window;
  explicit Shown(Shape shape) {
    window = SdlWindow::Open({.width = shape.width, .height = shape.height, .hidden = true, .renderDriver = "software"});
    if (!window) return;
    window->Attach(w.engine());
    w.MakePersistentServices();
    PlayerPrefs::SetString("DailyRewardsLastTime", std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                                                       WallClock::Now().time_since_epoch()).count()));
  }
  void LoadGame() {
    w.engine().LoadSceneNow(1);
    w.Frames(2);
  }
};

/// An object by its path from an active object named by the path's first part ("a/b/c").
RectTransform* Rect(const std::string& path) {
  const auto slash = path.find('/');
  auto* go = GameObject::Find(path.substr(0, slash));
  Transform* t = go ? go->transform() : nullptr;
  if (t && slash != std::string::npos) t = t->Find(path.substr(slash + 1));
  return static_cast<RectTransform*>(t);
}

/// Whether two screen rectangles share any area.
bool Overlap(const UiRect& a, const UiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The pixel at a screen point (origin bottom-left, as the rectangles are).
SDL_Color At(const Png& png, glm::vec2 p) {
  return png.At(static_cast<int>(p.x), Screen::height - 1 - static_cast<int>(p.y));
}

/// Where in the draw list the first graphic of `t`'s tree is drawn; -1 when it is not drawn.
int DrawIndex(const std::vector<UiDrawItem>& items, const Transform* t) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].graphic->transform() == t || items[i].graphic->transform()->IsChildOf(t)) return static_cast<int>(i);
  return -1;
}

}  // namespace

// With a banner along the bottom, the five round buttons and their captions all stand above it.
TEST_P(HudFinishShape, TheRoundButtonsCaptionsStandClearOfTheBanner) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
  const Shape shape = GetParam();
  Shown s(shape);
  if (!s.window) GTEST_SKIP() << "no window could be opened";
  Settings::Current().Set("adNetwork.google.banner.loadSeconds", 0.0);
  s.LoadGame();
  auto& ads = *AdManager_Ovaro::instance;
  ads.showaAd = ads.PreLoad = "true";
  ads.Adtype = "1";
  auto& google = *GoogleAdMob_Ovaro::Instash;
  google.GoogleBannerid = "ca-app-pub-0000000000000000/2000000001";
  google.LoadBanner();
  s.w.Frames(3);
  const float bannerTop = SimulatedAdNetwork::Current().BannerTop();
  ASSERT_GT(bannerTop, 20.0f);
  ShootWindow(*s.window, "hud_captions_banner_" + shape.Name() + ".png");
  for (const char* button : {"puzzleBtn", "giftBtn", "levelMenuBtn", "walletBtn", "noAdsBtn"}) {
    auto* caption = Rect(std::string("SideButtons/") + button + "/Caption");
    ASSERT_NE(caption, nullptr) << button;
    const UiRect banner{0, 0, static_cast<float>(Screen::width), bannerTop};
    EXPECT_FALSE(Overlap(caption->WorldRect(), banner))
        << button << "'s caption reaches down to " << caption->WorldRect().y << ", the banner up to " << bannerTop;
  }
}

// The lose screen's shade lies over the surprise icon: it is drawn under the shade and a press on it
// goes to the screen, not to the icon, so no ad starts and no coins fly to the hidden counter.
TEST_P(HudFinishShape, TheSurpriseIconLiesUnderTheLoseScreenAndTakesNoPress) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
  const Shape shape = GetParam();
  Shown s(shape);
  if (!s.window) GTEST_SKIP() << "no window could be opened";
  s.LoadGame();
  auto* icon = Rect("RandomIconAd");
  ASSERT_NE(icon, nullptr);
  // A point of the icon's coloured back beside the coin, which the lose screen's window leaves uncovered.
  const glm::vec2 back{icon->WorldRect().max().x - icon->WorldRect().width * 0.12f, icon->WorldRect().center().y};
  const SDL_Color open = At(Png(ShootWindow(*s.window, "surprise_" + shape.Name() + ".png")), back);
  auto& gm = *GameManager::Instance;
  gm.showLooseScreen();
  s.w.Step(1.0);  // a whole pulse, out and back: the icon is as large as it was
  ASSERT_TRUE(icon->gameObject()->activeInHierarchy());
  Png png(ShootWindow(*s.window, "lose_screen_surprise_" + shape.Name() + ".png"));
  ASSERT_NE(png.s, nullptr);

  auto& ui = s.w.engine().GetSystem<UiSystem>();
  const auto items = ui.CollectDrawList();
  EXPECT_LT(DrawIndex(items, icon), DrawIndex(items, gm.looseScreen->transform()));
  // Seen through the shade, the icon's back is dimmed.
  const SDL_Color shaded = At(png, back);
  EXPECT_LT(shaded.r + shaded.g + shaded.b, (open.r + open.g + open.b) * 0.7f) << "the icon is not shaded";
  const glm::vec2 centre = icon->WorldRect().center();

  ui.PointerDown(centre);
  ui.PointerUp(centre);
  // Even a click that reaches the icon's button while the screen is up does nothing.
  UiSystem::Click(icon->GetComponent<Button>());
  s.w.Frames(2);
  EXPECT_EQ(PlayerPrefs::GetInt("RandomClickCount"), 0);
  EXPECT_FALSE(AdManager_Ovaro::instance->isSurpriseCoins);
}

// The lose screen's rewarded buttons carry the same "AD" tag as the other rewarded buttons.
TEST(HudFinishScreenshot, SkipLevelCarriesTheAdTag) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
  Shown s(kShapes[0]);
  if (!s.window) GTEST_SKIP() << "no window could be opened";
  s.LoadGame();
  GameManager::Instance->showLooseScreen();
  s.w.Step(1.5);
  Png png(ShootWindow(*s.window, "lose_screen_ad_tag.png"));
  ASSERT_NE(png.s, nullptr);
  for (const char* button : {"skipBtn", "addMoreSecondsBtn"}) {
    auto* tag = Rect(std::string("looseScreen/Window/") + button + "/AdTag");
    if (std::string(button) == "addMoreSecondsBtn" && tag && !tag->gameObject()->activeInHierarchy()) continue;  // hard levels only
    ASSERT_NE(tag, nullptr) << button;
    ASSERT_TRUE(tag->gameObject()->activeInHierarchy()) << button;
    const UiRect r = tag->WorldRect();
    // A white tag with letters in the button's colour, inside the button.
    EXPECT_TRUE(Near(At(png, {r.x + 4, r.center().y}), 255, 255, 255, 30)) << button;
    bool letters = false;
    for (float x = r.x + r.width * 0.25f; x < r.x + r.width * 0.75f; x += 1) letters |= !Near(At(png, {x, r.center().y}), 255, 255, 255, 60);
    EXPECT_TRUE(letters) << button << ": no letters";
    const UiRect b = Rect(std::string("looseScreen/Window/") + button)->WorldRect();
    EXPECT_TRUE(b.Contains(r.min()) && b.Contains(r.max())) << button;
  }
}

// After two race wins and after nine, every racer's token is whole and apart from the others, the
// player's own drawn over all of them in its gold ring, and the standings are the script's.
TEST_P(HudFinishShape, TheRaceBarShowsThePlayerAfterTwoAndNineWins) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
  const Shape shape = GetParam();
  Shown s(shape);
  if (!s.window) GTEST_SKIP() << "no window could be opened";
  PlayerPrefs::SetInt("GameLevel", 12);
  PlayerPrefs::SetInt("RaceData", 0);
  PlayerPrefs::DeleteKey("RaceLevel");
  s.LoadGame();
  auto& gm = *GameManager::Instance;
  if (gm.raceStartScreen && gm.raceStartScreen->activeSelf()) gm.startRace();
  gm.raceIndicator->SetActive(true);
  s.w.Frames(2);
  auto& race = *PlayerRace_Ovaro::Instance;
  int wins = 0;
  for (const int upTo : {2, 9}) {
    for (; wins < upTo; ++wins) {
      race.pushRank();
      s.w.Step(1.0);
    }
    SCOPED_TRACE(std::to_string(wins) + " wins");
    Png png(ShootWindow(*s.window, "race_bar_" + std::to_string(wins) + "_wins_" + shape.Name() + ".png"));
    ASSERT_NE(png.s, nullptr);
    std::vector<UiRect> tokens;
    for (const auto& badge : race.playersRank) {
      auto* token = dynamic_cast<RectTransform*>(badge->transform()->parent());
      ASSERT_NE(token, nullptr);
      tokens.push_back(token->WorldRect());
    }
    for (std::size_t a = 0; a < tokens.size(); ++a)
      for (std::size_t b = a + 1; b < tokens.size(); ++b) EXPECT_FALSE(Overlap(tokens[a], tokens[b])) << "racers " << a << " and " << b;
    const UiRect panel = static_cast<RectTransform*>(gm.raceIndicator->transform())->WorldRect();
    for (const UiRect& t : tokens) EXPECT_TRUE(panel.Contains(t.center()));
    // The player's gold ring, left of its name.
    const UiRect you = tokens[0];
    const SDL_Color ring = At(png, {you.x + you.width * 0.06f, you.center().y});
    EXPECT_TRUE(Near(ring, 255, 209, 64, 40)) << "the player's ring: " << int(ring.r) << "," << int(ring.g) << "," << int(ring.b);
    auto& ui = s.w.engine().GetSystem<UiSystem>();
    const auto items = ui.CollectDrawList();
    const int youDrawn = DrawIndex(items, race.playersRank[0]->transform()->parent());
    for (std::size_t i = 1; i < race.playersRank.size(); ++i)
      EXPECT_GT(youDrawn, DrawIndex(items, race.playersRank[i]->transform()->parent())) << "drawn over racer " << i;
    // Each badge shows the place the script gives: one more than the racers strictly ahead.
    const auto& standing = race.ranksData[static_cast<std::size_t>(race.randRank)].playerPosData[static_cast<std::size_t>(wins - 1)].playerPose;
    for (std::size_t i = 0; i < standing.size(); ++i) {
      const auto ahead = std::count_if(standing.begin(), standing.end(), [&](float p) { return p > standing[i]; });
      EXPECT_EQ(race.playersRank[i]->sprite, race.rankSprites[static_cast<std::size_t>(ahead)]) << "racer " << i;
    }
  }
}

// In a window wider than the portrait column, everything of the game (the surprise icon at its largest
// included) is drawn inside the column, and the sides show the background's picture, not a cut.
TEST(HudFinishScreenshot, AWideWindowKeepsTheGameInsideItsColumn) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
  Shown s(kShapes[1]);
  if (!s.window) GTEST_SKIP() << "no window could be opened";
  s.LoadGame();
  Rect("RandomIconAd")->localScale = glm::vec3(RandomIconAd_Ovaro::kPulseLargest);
  s.w.Frames(1);
  Rect("RandomIconAd")->localScale = glm::vec3(RandomIconAd_Ovaro::kPulseLargest);
  Png png(ShootWindow(*s.window, "wide_window_column.png"));
  ASSERT_NE(png.s, nullptr);
  const float column = 720.0f * std::min(Screen::width / 720.0f, Screen::height / 1280.0f);
  const float left = (Screen::width - column) * 0.5f, right = left + column;
  for (const UiDrawItem& item : s.w.engine().GetSystem<UiSystem>().CollectDrawList()) {
    const std::string canvas = item.graphic->transform()->root()->gameObject()->name;
    if (canvas != "Canvas" && canvas != "CoinCanvas") continue;
    if (item.screenRect.width >= Screen::width - 1) continue;  // a shade over the whole window
    EXPECT_GE(item.screenRect.x, left - 0.5f) << item.graphic->gameObject()->name;
    EXPECT_LE(item.screenRect.max().x, right + 0.5f) << item.graphic->gameObject()->name;
  }
  // The background's gradient runs down the window: at each height both sides show the colour it has
  // beside the column.
  for (int y = 20; y < Screen::height; y += 100) {
    const SDL_Color beside = png.At(static_cast<int>(left) - 3, y);
    EXPECT_TRUE(Near(png.At(2, y), beside.r, beside.g, beside.b, 6)) << "left side at " << y;
    EXPECT_TRUE(Near(png.At(Screen::width - 3, y), beside.r, beside.g, beside.b, 6)) << "right side at " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(HudFinishScreenshot, HudFinishShape, ::testing::ValuesIn(kShapes));
