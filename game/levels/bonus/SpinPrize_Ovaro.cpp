/*
 * Sweeps an arrow with the shared SweepArrow and shows a fixed 10 coins times the multiplier under
 * it. Claim and no-thanks both stop the sweep by clearing active; no-thanks, after a delay, and
 * the end of an ad reload the active scene.
 */
#include "game/levels/bonus/SpinPrize_Ovaro.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/levels/bonus/CoinMultiplier_Ovaro.h"

int SpinPrize_Ovaro::MultiplierAt(float x) {
  struct Zone {
    float from, to;
    int multi;
  };
  // Half-open ranges that meet without gaps: 0 lies in the third zone, giving x5 and 50 coins.
  static constexpr std::array<Zone, 5> kZones = {{{-250, -160, 2}, {-160, -52, 3}, {-52, 57, 5}, {57, 165, 4}, {165, 250, 2}}};
  for (const auto& z : kZones)
    if (x >= z.from && x < z.to) return z.multi;
  return 0;
}

void SpinPrize_Ovaro::Start() {
  direction = {1.0f, 0.0f};
  StartCoroutine(StartDelay());
}

Task SpinPrize_Ovaro::StartDelay() { co_await Wait(1.5); }

void SpinPrize_Ovaro::Update() {
  if (!active) return;
  arrow_spin();
  multi_number_spin();
}

void SpinPrize_Ovaro::arrow_spin() {
  // Scaled time, so the arrow stands still while timeScale is 0.
  SweepArrow(*arrow, direction, speed_arrow * Time::deltaTime, min_dist_arrow, max_dist_arrow);
}

void SpinPrize_Ovaro::multi_number_spin() {
  total_earning = 10;
  const int m = MultiplierAt(arrow->localPosition.x);
  // At 250, where the default sweep is clamped, no zone matches and the last multiplier stays.
  if (m == 0) return;
  multi = m;
  if (coin_text) coin_text->text = std::to_string(total_earning * multi);
  if (multi_text) multi_text->text = "Get x" + std::to_string(multi);
}

void SpinPrize_Ovaro::button_Claim() {
  Log::Error(std::to_string(multi));
  active = false;
  StartCoroutine(ClaimDelay());
}

Task SpinPrize_Ovaro::ClaimDelay() { co_await NextFrame(); }

void SpinPrize_Ovaro::button_NoThanks() {
  active = false;
  StartCoroutine(ReloadAfter(1.0f));
}

Task SpinPrize_Ovaro::ReloadAfter(float seconds) {
  co_await Wait(seconds);
  SceneManager::LoadScene(SceneManager::GetActiveSceneIndex());
}

void SpinPrize_Ovaro::Complete_ads_video(bool completed, const std::string& advertiser) {
  Log::Info("Closed rewarded from: " + advertiser + " -> Completed " + (completed ? "True" : "False"));
  SceneManager::LoadScene(SceneManager::GetActiveSceneIndex());
}
