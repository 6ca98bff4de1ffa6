/*
 * Builds a new Yandex banner for each load, attaches its handlers, requests an ad and shows the
 * banner when the ad arrives. One banner is held at a time, and LoadBanner replaces it. Apart from
 * the load handler, the event handlers just write to the log.
 */
#include "game/ads/yandex/YandexMobileAdsBanner_Ovaro.h"

#include "engine/core/Bind.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/ads/yandex/YandexImpression.h"

void YandexMobileAdsBanner_Ovaro::Awake() {
  if (!Insatsh) Insatsh = this;
}

void YandexMobileAdsBanner_Ovaro::OnDestroy() {
  if (banner) banner->Destroy();
  banner.reset();
}

void YandexMobileAdsBanner_Ovaro::DisplayMessage(const std::string& message) { Log::Info(message); }

// Divides the pixel width by the screen scale and drops the fraction: 1080 pixels at a scale of
// 2.75 give 392.7, so 392. Rounding down keeps the requested width from exceeding the screen.
int YandexMobileAdsBanner_Ovaro::GetScreenWidthDp() const {
  // The desktop window has no notch: its safe area is the whole width.
  const int safeWidth = static_cast<int>(static_cast<float>(Screen::width));
  return static_cast<int>(static_cast<float>(safeWidth) / yandex::ScreenUtils::GetScreenScale());
}

yandex::AdRequest YandexMobileAdsBanner_Ovaro::CreateAdRequest() const { return {}; }

void YandexMobileAdsBanner_Ovaro::LoadBanner() {
  // Set before the banner is created so that it already applies to this request.
  yandex::MobileAds::SetAgeRestrictedUser(true);
  // The old banner goes first; otherwise two could share the bottom of the screen.
  if (banner) banner->Destroy();
  banner.reset();
  // The width is measured again at each load, so a changed window size takes effect with the next
  // banner.
  const auto size = yandex::BannerAdSize::StickySize(GetScreenWidthDp());
  banner = std::make_unique<yandex::Banner>(YandexBannerId, size, yandex::AdPosition::BottomCenter);
  // The handlers are attached before LoadAd so that no result can arrive unheard. Without
  // HandleAdLoaded the banner would load but not be shown.
  banner->OnAdLoaded = Bind(this, &YandexMobileAdsBanner_Ovaro::HandleAdLoaded);
  banner->OnAdFailedToLoad = Bind(this, &YandexMobileAdsBanner_Ovaro::HandleAdFailedToLoad);
  banner->OnReturnedToApplication = Bind(this, &YandexMobileAdsBanner_Ovaro::HandleReturnedToApplication);
  banner->OnLeftApplication = Bind(this, &YandexMobileAdsBanner_Ovaro::HandleLeftApplication);
  banner->OnAdClicked = Bind(this, &YandexMobileAdsBanner_Ovaro::HandleAdClicked);
  banner->OnImpression = Bind(this, &YandexMobileAdsBanner_Ovaro::HandleImpression);
  banner->LoadAd(CreateAdRequest());
  DisplayMessage("Banner is requested");
}

void YandexMobileAdsBanner_Ovaro::HandleAdLoaded() {
  DisplayMessage("HandleAdLoaded event received");
  // The banner may have been reset by OnDestroy before the event arrives, hence the test.
  if (banner) banner->Show();
}

void YandexMobileAdsBanner_Ovaro::HandleAdFailedToLoad(const std::string& message) {
  DisplayMessage("HandleAdFailedToLoad event received with message: " + message);
}

void YandexMobileAdsBanner_Ovaro::HandleReturnedToApplication() {
  DisplayMessage("HandleReturnedToApplication event received");
}
void YandexMobileAdsBanner_Ovaro::HandleLeftApplication() { DisplayMessage("HandleLeftApplication event received"); }
void YandexMobileAdsBanner_Ovaro::HandleAdClicked() { DisplayMessage("HandleAdClicked event received"); }
void YandexMobileAdsBanner_Ovaro::HandleImpression(const yandex::ImpressionData* data) {
  DisplayMessage(ImpressionLine(data));
}
