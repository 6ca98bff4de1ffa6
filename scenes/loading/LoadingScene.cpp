#include "scenes/loading/LoadingScene.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/audience/FBAdManager_Ovaro.h"
#include "game/ads/audio/AudioAdsDriver_Ovaro.h"
#include "game/ads/audio/AudioMobeAdsControl_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsAppOpenAd_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/services/FirebaseNotificationController.h"
#include "game/shell/LoadingScene_Ovaro.h"
#include "scenes/SceneUi.h"
#include "scenes/loading/StartupNetworkObjects.h"

namespace {

template <class Driver>
GameObject* AudioAdDriverObject(const char* name, Transform* parent) {
  auto* go = GameObject::Create(name, parent);
  go->SetActive(false);
  go->AddComponent<Driver>();
  return go;
}

/// The three audio-ad drivers, each on its own object under the control, all off until the control
/// picks one.
void BuildAudioAdDrivers(AudioMobeAdsControl_Ovaro* control) {
  Transform* at = control->transform();
  control->organic = AudioAdDriverObject<OrganicAudioAdsCallback_Ovaro>("organic", at);
  control->Marketing = AudioAdDriverObject<MarketingAudioAdsCallback_Ovaro>("Marketing", at);
  control->MarketingREWD = AudioAdDriverObject<MarketingAudioAdsCallbacKREWD_Ovaro>("MarketingREWD", at);
}

}  // namespace

void BuildPersistentObjects() {
  if (!AdManager_Ovaro::instance) {
    auto* ads = GameObject::Create("AdManager");
    // The surprise icon's picture order starts filled, so the first level has a picture too.
    ads->AddComponent<AdManager_Ovaro>()->generateNo();
    ads->AddComponent<GoogleAdMob_Ovaro>();
    ads->AddComponent<FBAdManager_Ovaro>();
    ads->AddComponent<YandexMobileAdsAppOpenAd_Ovaro>();
    BuildAudioAdDrivers(ads->AddComponent<AudioMobeAdsControl_Ovaro>());
    // Lets a run without a backend open the wallet; the backend's answer still has the last word.
    const Settings& settings = Settings::Current();
    if (settings.Has("debug.walletShow")) ads->GetComponent<AdManager_Ovaro>()->WalletShow = settings.GetString("debug.walletShow");
    DontDestroyOnLoad(ads);
  }
  if (!AppMetEvents_Ovaro::Instance) GameObject::Create("AppMetEvents")->AddComponent<AppMetEvents_Ovaro>();
  if (!FirebaseNotificationController::Instance) {
    auto* push = GameObject::Create("FirebaseNotificationController");
    push->AddComponent<FirebaseNotificationController>();
    DontDestroyOnLoad(push);
  }
}

void BuildLoadingScene() {
  auto* camera = GameObject::Create("Main Camera");
  camera->AddComponent<Camera>()->backgroundColor = ui_palette::kSky;

  auto* sceneRoot = GameObject::Create("LoadingScene");
  auto* loading = sceneRoot->AddComponent<LoadingScene_Ovaro>();
  const Settings& settings = Settings::Current();
  loading->ReviewPopup = settings.GetString("loading.reviewPopup");
  loading->ReviewType = settings.GetString("loading.reviewType");
  // Lets a run without a backend (tests, offline play) leave the loading scene.
  if (settings.Has("debug.preLoad")) loading->PreLoad = settings.GetString("debug.preLoad");

  auto* canvas = MakeCanvas("Canvas");
  BuildLoadingBar(canvas->transform(), loading);
  BuildReviewPrompt(canvas->transform(), loading);
  BuildPersistentObjects();
  BuildStartupNetworkObjects(sceneRoot->transform(), canvas->transform());
}
