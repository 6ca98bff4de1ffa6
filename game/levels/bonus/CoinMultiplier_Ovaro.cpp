/*
 * Sweeps an arrow over seven zones and turns the zone under it into a coin multiplier. Each active
 * frame moves the arrow first and then reads its position, so texts and overlays follow the new
 * place. A claim multiplies the last total by the last multiplier and passes the product to the ad
 * facade along with the flag that tells which reward is pending.
 */
#include "game/levels/bonus/CoinMultiplier_Ovaro.h"

#include <algorithm>
#include <array>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/levels/bonus/SpecialPinManager_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"

namespace {

// The zones' bounds as the bar is drawn; they are not quite symmetric.
constexpr std::array<float, 8> kBounds = {-172.0f, -123.0f, -74.5f, -25.0f, 24.5f, 74.0f, 123.0f, 172.0f};
// One entry per zone, so it stays one shorter than kBounds.
constexpr std::array<int, 7> kMultipliers = {2, 3, 4, 5, 4, 3, 2};

// Both claims ask the ad facade for a rewarded ad that pays `coins`, marked by one pending-reward flag.
void AskForMultipliedCoins(int coins, bool AdManager_Ovaro::*flag, const char* event) {
  auto& ads = *AdManager_Ovaro::instance;
  ads.coinReward = coins;
  // Must stay ahead of the next line, so the reset cannot undo the flag.
  ads.resetBools();
  ads.*flag = true;
  AppMetEvents_Ovaro::Instance->VideoAdsStarted(event);
  ads.Reward("dd");
}

}  // namespace

// Zones include their left bound and not their right: x = 0 falls in zone 3, which pays x5, while
// 172 gives -1.
int CoinMultiplier_Ovaro::ZoneAt(float x) {
  for (std::size_t z = 0; z + 1 < kBounds.size(); ++z)
    if (x >= kBounds[z] && x < kBounds[z + 1]) return static_cast<int>(z);
  return -1;
}

int CoinMultiplier_Ovaro::MultiplierOfZone(int zone) { return kMultipliers.at(static_cast<std::size_t>(zone)); }

void CoinMultiplier_Ovaro::Start() {
  direction = {1.0f, 0.0f};
  if (rewardBtn) rewardBtn->SetInteractable(true);
}

void CoinMultiplier_Ovaro::Update() {
  if (!active) return;
  arrow_spin();
  multi_number_spin();
}

// A direction of {1, 0} means rightwards and anything else leftwards. With maxX 100, x 95 and step
// 10, the arrow stops at 100 and turns, and the next step takes it to 90.
void SweepArrow(RectTransform& arrow, glm::vec2& direction, float step, float minX, float maxX) {
  const glm::vec2 d = direction - glm::vec2(1.0f, 0.0f);
  const float x = arrow.localPosition.x + (glm::dot(d, d) < 1e-10f ? step : -step);
  if (x >= maxX)
    direction = {-1.0f, 0.0f};
  else if (x <= minX)
    direction = {1.0f, 0.0f};
  arrow.localPosition.x = std::clamp(x, minX, maxX);
}

// The arrow keeps sweeping while the game's time stands still (an ad or a pop-up may stop it).
void CoinMultiplier_Ovaro::arrow_spin() {
  SweepArrow(*arrow, direction, speed_arrow * Time::unscaledDeltaTime, min_dist_arrow, max_dist_arrow);
}

void CoinMultiplier_Ovaro::multi_number_spin() {
  total_earning = isSpecialPin ? SpecialPinManager_Ovaro::Instance->rewardCoin : GameLevel_Ovaro::Instance->levelCoins;
  const int zone = ZoneAt(arrow->localPosition.x);
  // Off the bar the last multiplier and texts stay.
  if (zone < 0) return;
  multi = MultiplierOfZone(zone);
  coin_text->text = std::to_string(total_earning * multi);
  multi_text->text = "Get x" + std::to_string(multi);
  resetOverlays(zone);
}

void CoinMultiplier_Ovaro::resetOverlays(int no) {
  if (overlays.empty()) return;
  const glm::vec4 base = overlays.front()->color;
  for (std::size_t i = 0; i < overlays.size(); ++i) {
    Ref<Image> overlay = overlays[i];
    tween::Kill(overlay.get());
    const float alpha = static_cast<int>(i) == no ? 0.0f : 0.5f;
    // Takes the first overlay's tint but keeps its own alpha, where the new fade begins.
    overlay->color = {base.r, base.g, base.b, overlay->color.a};
    tween::Fade([overlay] { return overlay->color; }, [overlay](const glm::vec4& c) { overlay->color = c; }, alpha, 0.2f)
        .SetTarget(overlay.get());
    if (static_cast<int>(i) != no) overlay->gameObject()->SetActive(true);
  }
}

void CoinMultiplier_Ovaro::button_Claim() {
  // Stops the arrow so the sum asked for is the one on show.
  active = false;
  AskForMultipliedCoins(total_earning * multi, &AdManager_Ovaro::isLevelMultiplier, "Level_Coin_Multiplier");
}

void CoinMultiplier_Ovaro::Pin_Button_Claim() {
  AppMetEvents_Ovaro::Instance->ButtonEvent("Pin_Coin_Multiplier");
  AskForMultipliedCoins(total_earning * multi, &AdManager_Ovaro::isSpecialPinMultiplier, "Pin_Coin_Multiplier");
}
