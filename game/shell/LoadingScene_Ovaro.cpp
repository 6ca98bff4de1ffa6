#include "game/shell/LoadingScene_Ovaro.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/audience/FBAdManager_Ovaro.h"
#include "game/ads/audio/AudioMobeAdsControl_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsAppOpenAd_Ovaro.h"

namespace {
/// A decimal whole number, as the interval arrives from the backend; throws, naming the field and the
/// text, on anything else.
int ParseWholeNumber(const char* field, const std::string& text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || begin == end)
    throw std::invalid_argument(std::string(field) + " \"" + Log::Escape(text) +
                                "\": Input string was not in a correct format.");
  return value;
}
}  // namespace

void LoadingScene_Ovaro::Awake() {
  if (!instash) instash = this;
}

void LoadingScene_Ovaro::Start() {
  Ref<LoadingScene_Ovaro> self(this);
  Invoke([self] { if (self) self->OnReviewPop(); }, 5.5);
}

void LoadingScene_Ovaro::Update() {
  const float dt = Time::deltaTime;
  Dar += dt;
  if (cooldown && cooldown->fillAmount() < 0.79f) {
    cooldown->SetFillAmount(cooldown->fillAmount() + dt / timeRemaining);
    return;
  }
  const bool ready = Internet && (PreLoad == "true" || PreLoad == "false");
  if (ready && Try) {
    Try = false;
    LoadAds();
  }
  if (!ready) return;
  auto* google = GoogleAdMob_Ovaro::Instash.get();
  auto* fb = FBAdManager_Ovaro::Instash.get();
  if ((google && google->InterReady) || (fb && fb->FBInterLoaded) || Dar >= 15.0f || PreLoad == "false" ||
      showaAd == "false")
    Call = true;
  if (Call && solwe) {
    solwe = false;
    Call = false;
    if (cooldown) cooldown->SetFillAmount(1.0f);
    StartCoroutine(DoSomething());
  }
}

void LoadingScene_Ovaro::LoadAds() {
  if (showaAd == "false") return;
  auto& ads = *AdManager_Ovaro::instance;
  if (ads.Adtype == "1") {
    Log::Info("adssdasd");
    GoogleAdMob_Ovaro::Instash->LoadGoogleads();
  } else if (ads.Adtype == "2") {
    Log::Info("adssdasd");
    FBAdManager_Ovaro::Instash->FBLoadsads();
    if (ads.appopenshow == "true") GoogleAdMob_Ovaro::Instash->LoadAppOpenAd();
  } else if (ads.Adtype == "3") {
    Log::Info("adssdasd");
    FBAdManager_Ovaro::Instash->FBLoadsads();
    if (ads.appopenshow == "true") YandexMobileAdsAppOpenAd_Ovaro::Inasth->LoadAppOpenAd();
  }
}

Task LoadingScene_Ovaro::DoSomething() {
  if (PreLoad == "true") {
    auto& ads = *AdManager_Ovaro::instance;
    if (ads.appopenshow != "true") {
      ads.ConfirmInter();
    } else if (ads.Adtype == "1" || ads.Adtype == "2") {
      auto google = GoogleAdMob_Ovaro::Instash;
      if (google->AppOpenReady)
        google->ShowAppOpenAd();
      else
        ads.ConfirmInter();
    } else if (ads.Adtype == "3") {
      auto yandex = YandexMobileAdsAppOpenAd_Ovaro::Inasth;
      if (yandex->YandexAppopenLoad)
        yandex->ShowAppOpenAd();
      else
        ads.ConfirmInter();
    }
  }
  co_await Wait(1.0);
  AudioMobeAdsControl_Ovaro::inastsh->ShoWads();
  SceneManager::LoadScene(1);
}

void LoadingScene_Ovaro::Setid() {
  auto& ads = *AdManager_Ovaro::instance;
  const int interval = ParseWholeNumber("interTimer", InterTimer);
  ads.timer = static_cast<float>(interval);
  ads.intervalTime = static_cast<float>(interval);
  ads.PrivacyPolicy = PrivacyPolicy;
  ads.PreLoad = PreLoad;
  ads.ReviewPopup = ReviewPopup;
  ads.ReviewType = ReviewType;
  ads.AppPopUp = AppPopUp;
  ads.showaAd = showaAd;
  AudioMobeAdsControl_Ovaro::inastsh->OnAudioMobe();
}

void LoadingScene_Ovaro::OnReviewPop() {
  if (ReviewPopup != "true") return;
  if (PlayerPrefs::GetInt("Reviewpopshow", 0) != 0) {
    if (PopUpReview) PopUpReview->SetActive(false);
    return;
  }
  Time::timeScale = 0;
  if (PopUpReview) PopUpReview->SetActive(true);
  PlayerPrefs::SetInt("Reviewpopshow", 1);
}

void LoadingScene_Ovaro::ShowStar(int show) {
  for (int i = 0; i <= show && i < static_cast<int>(Star.size()); ++i)
    if (Star[i]) Star[i]->SetActive(true);
  Show = show;
}

void LoadingScene_Ovaro::submitreview() {
  Ref<LoadingScene_Ovaro> self(this);
  Invoke([self] { if (self) self->Hidepopup(); }, 0);
  Time::timeScale = 1;
  if (Show == 4 && ReviewType != "true") Application::OpenURL(StorePageAddress());
}

void LoadingScene_Ovaro::CancelReview() {
  Ref<LoadingScene_Ovaro> self(this);
  Invoke([self] { if (self) self->Hidepopup(); }, 0);
  Time::timeScale = 1;
}

void LoadingScene_Ovaro::Logreview(const std::string& review) {
  eventParameters.Set("Review na button click " + review, "Click");
  AnalyticsService::ReportEvent("Review Button", eventParameters);
}

void LoadingScene_Ovaro::Hidepopup() {
  if (PopUpReview) PopUpReview->SetActive(false);
}

std::string LoadingScene_Ovaro::StorePageAddress() {
  return Settings::Current().GetString("app.storeAddress") + "/store/apps/details?id=" + Application::identifier();
}
