// The surprise-coins icon beside the board, its sixteen pictures and the pile that pays it.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/RandomIconAd_Ovaro.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "scenes/SceneUi.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/RewardScreens.h"
#include "scenes/game/level/WorldFollower.h"

namespace {

constexpr int kPictureSize = 96;

glm::vec3 Hue(float h) {
  const auto channel = [h](float offset) {
    const float k = std::fmod(offset + h * 6.0f, 6.0f);
    return 1.0f - std::max(0.0f, std::min({k, 4.0f - k, 1.0f}));
  };
  // Soft, light colours: the game's palette rather than pure hues.
  return glm::mix(glm::vec3(channel(5), channel(3), channel(1)), glm::vec3(1.0f), 0.35f);
}

/// The pixels of badge `i` of 16: a rounded square, a white ring and a gold coin with sparkles.
std::vector<std::uint8_t> PaintSurprise(int i) {
  std::vector<std::uint8_t> rgba(kPictureSize * kPictureSize * 4, 0);
  const glm::vec3 back = Hue(static_cast<float>(i) / 16.0f);
  const glm::vec3 gold{1.0f, 0.82f, 0.25f}, deepGold{0.93f, 0.62f, 0.10f}, white{1, 1, 1};
  auto put = [&](int x, int y, glm::vec3 c) {
    std::uint8_t* p = &rgba[(y * kPictureSize + x) * 4];
    p[0] = static_cast<std::uint8_t>(c.r * 255), p[1] = static_cast<std::uint8_t>(c.g * 255);
    p[2] = static_cast<std::uint8_t>(c.b * 255), p[3] = 255;
  };
  const float mid = kPictureSize / 2.0f;
  for (int y = 0; y < kPictureSize; ++y)
    for (int x = 0; x < kPictureSize; ++x) {
      const float px = x + 0.5f - mid, py = y + 0.5f - mid;
      // Rounded square: corners of radius 24.
      const float qx = std::max(std::abs(px) - 24.0f, 0.0f), qy = std::max(std::abs(py) - 24.0f, 0.0f);
      if (std::hypot(qx, qy) > 24.0f) continue;
      const float r = std::hypot(px, py);
      glm::vec3 c = back;
      if (r < 34) c = white;
      if (r < 28) c = deepGold;
      if (r < 23) c = gold;
      if (r < 13 && std::abs(px) < 4) c = deepGold;  // the coin's mark
      const float sx = px - 30, sy = py + 30;  // a sparkle at the top right
      if (std::abs(sx) * std::abs(sy) < 6 && std::abs(sx) + std::abs(sy) < 14) c = white;
      put(x, y, c);
    }
  return rgba;
}

/// Made once a run: every load of the game scene shows the same sixteen. Each is painted when the
/// renderer first draws it, so a headless run paints none and the window only those it has shown.
const std::vector<std::shared_ptr<Sprite>>& SurprisePictures() {
  static const std::vector<std::shared_ptr<Sprite>> pictures = [] {
    std::vector<std::shared_ptr<Sprite>> all;
    for (int i = 0; i < 16; ++i)
      all.push_back(Sprite::Create("surprise_" + std::to_string(i),
                                   Texture::CreateDeferred(kPictureSize, kPictureSize, [i] { return PaintSurprise(i); })));
    return all;
  }();
  return pictures;
}

}  // namespace

// Where the icon stands on the board: in the right margin beside the funnel, where no level puts a pin
// (their handles reach the margins everywhere above it, and golden pins sit beside the cup below it).
// An icon over a handle would take the press meant for the pin.
constexpr glm::vec3 kIconOnBoard{4.0f, -2.8f, 0.0f};
constexpr float kIconSize = 112;  // canvas units

void BuildSurpriseIcon(Transform* canvas, GameManager* gm) {
  const glm::vec2 at{292, 300};  // until the board's camera places it
  Transform* anchor = GameObject::Create("surpriseIconAnchor")->transform();
  anchor->localPosition = kIconOnBoard;
  // While a screen or an ad lies over the level the icon takes no taps, as the pins take none.
  auto* go = MakeButton("RandomIconAd", canvas, at, {kIconSize, kIconSize}, ui_palette::kWhite, "", [g = Ref<GameManager>(gm)] {
    if (g && g->isPopUp) return;
    if (RandomIconAd_Ovaro::Instance) RandomIconAd_Ovaro::Instance->WatchAds();
  });
  auto* image = go->GetComponent<Image>();
  image->cornerRadius = 0;
  // Its tap plays a rewarded ad, as the tag says.
  AdTag(go->transform(), {26, -42}, ui_palette::kOrange);
  auto* surprise = go->AddComponent<RandomIconAd_Ovaro>();
  surprise->icon = image;
  surprise->iconSprites = SurprisePictures();
  image->sprite = surprise->iconSprites.front();
  surprise->minCoin = 50;
  surprise->maxCoin = 100;
  // Whole on screen at the largest of its pulse, beside a board of any width.
  constexpr float kEdgeMargin = kIconSize * RandomIconAd_Ovaro::kPulseLargest / 2 + 6;
  auto* follow = go->AddComponent<WorldFollower>();
  follow->target = anchor;
  follow->edgeMargin = kEdgeMargin;
  RewardManager_Ovaro* pile = BuildCoinPile("surpriseCoinEffect", canvas, gm, at);
  pile->isSurpriseCoin = true;
  // The coins lift off where the icon was.
  if (pile->PilesCoinParent) {
    auto* coins = pile->PilesCoinParent->AddComponent<WorldFollower>();
    coins->target = anchor;
    coins->edgeMargin = kEdgeMargin;
  }
  surprise->rewadPileHolder = pile;
}
