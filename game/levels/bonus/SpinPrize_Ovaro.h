#pragma once
// SpinPrize_Ovaro: the older multiplier bar. Its arrow sweeps like the coin multiplier's, in game time,
// over five zones; its claim pays nothing. No screen of the game shows it.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class SpinPrize_Ovaro : public Behaviour {
 public:
  Ref<RectTransform> arrow;
  float speed_arrow = 400.0f;
  float min_dist_arrow = -250.0f, max_dist_arrow = 250.0f;
  Ref<Text> coin_text;
  Ref<Text> multi_text;
  glm::vec2 direction{1.0f, 0.0f};
  bool active = true;
  int total_earning = 10;
  int multi = 0;

  void Start() override;
  void Update() override;
  void arrow_spin();
  void multi_number_spin();
  void button_Claim();
  void button_NoThanks();
  void Complete_ads_video(bool completed, const std::string& advertiser);

  /// The multiplier at a local x, or 0 outside the bar.
  static int MultiplierAt(float x);

 private:
  Task StartDelay();
  Task ClaimDelay();
  Task ReloadAfter(float seconds);
};
