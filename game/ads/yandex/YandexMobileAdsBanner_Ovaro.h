#pragma once
// YandexMobileAdsBanner_Ovaro: the Yandex Mobile Ads banner, loaded only when the Audience Network banner
// failed with ad type "3". Sticky size for the safe area's width, bottom centre, shown once loaded; a
// failed load is only logged.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/yandex/YandexMobileAds.h"

class YandexMobileAdsBanner_Ovaro : public Behaviour {
 public:
  static inline Ref<YandexMobileAdsBanner_Ovaro> Insatsh;

  std::unique_ptr<yandex::Banner> banner;
  /// Ad unit id from the backend answer.
  std::string YandexBannerId;

  void Awake() override;
  void OnDestroy() override;
  void LoadBanner();
  /// The safe area's width in density-independent pixels, cut to whole numbers.
  [[nodiscard]] int GetScreenWidthDp() const;
  [[nodiscard]] yandex::AdRequest CreateAdRequest() const;

  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleReturnedToApplication();
  void HandleLeftApplication();
  void HandleAdClicked();
  void HandleImpression(const yandex::ImpressionData* data);
  void DisplayMessage(const std::string& message);
};
