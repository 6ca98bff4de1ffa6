/*
 * Builds the windows, checks and ad helpers that the loading scene needs around its network
 * traffic. Each pop-up comes hidden out of one shared helper and is stored in a field of the
 * component it belongs to, while its button calls back into that component. The ad objects are
 * made first, kept across scene loads and guarded against a second copy. The rest follows only
 * when the debug.startupNetwork setting is on, and is not marked to outlive the scene.
 */
#include "scenes/loading/StartupNetworkObjects.h"

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/RandomIconAd_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsBanner_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsInterstitial_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsRewardedAd_Ovaro.h"
#include "game/config/ApiCalling_Ovaro.h"
#include "game/config/Checker_Ovaro.h"
#include "game/config/GetData_Ovaro.h"
#include "game/config/InternetCheking_Ovaro.h"
#include "game/config/IpAPICall_Ovaro.h"
#include "game/config/NetwrokPopUpUI.h"
#include "scenes/SceneUi.h"

using namespace ui_palette;

namespace {
// Above the loading screen and the game's own windows: these speak for the whole app.
constexpr int kNetworkLayer = 90;

/// A hidden full-screen pop-up with a title, a message and one button.
GameObject* MakeNotice(const std::string& name, Transform* parent, const std::string& title, const std::string& message,
                       const std::string& button, glm::vec4 buttonColor, std::function<void()> onClick) {
  // The child names are a contract: BuildConfiguration finds "Window", "Title", "Message" and the
  // button, called name + "Button", by these strings, so a rename here must be made there too.
  auto* shade = MakeFullScreen(name, parent, kShade);
  auto* window = MakePanel("Window", shade->transform(), {0, 0}, {600, 440}, kPanel, 36);
  auto* w = window->transform();
  MakeLabel("Title", w, {0, 140}, {540, 70}, title, 44, kInk, true);
  MakeLabel("Message", w, {0, 40}, {520, 120}, message, 30, kInk);
  MakeButton(name + "Button", w, {0, -130}, {300, 90}, buttonColor, button, std::move(onClick));
  // Hidden only once its children are in place; the caller gets the full-screen shade, so
  // switching that one object shows or hides the whole notice.
  shade->SetActive(false);
  return shade;
}

void BuildConfiguration() {
  auto* root = MakeCanvas("GetData", kNetworkLayer);
  auto* data = root->AddComponent<GetData_Ovaro>();
  // The click handlers outlive this function, so they hold a Ref and test it at each click; once
  // the component is gone, a click does nothing.
  Ref<GetData_Ovaro> ref(data);
  data->updatePopUp = MakeNotice("updatePopUp", root->transform(), "Update available",
                                 "A new version of Pin Pull is ready.", "Update", kGreen, [ref] {
                                   if (ref) ref->UpdateGame();
                                 });
  auto* redirect = MakeNotice("redirectPopUp", root->transform(), "New game", "Try our new puzzle game!", "Play",
                              kBlue, [ref] {
                                if (ref) ref->RedirectGame();
                              });
  // This notice needs a second button, which MakeNotice doesn't offer, so it is added to the
  // finished window. Centred at (250, 180) and 64 wide, it reaches 282 and 212, just inside the
  // 600 × 440 window's half size of 300 and 220.
  auto* window = redirect->transform()->Find("Window");
  data->redirectPopUpCloseBtn = MakeButton("redirectPopUpCloseBtn", window, {250, 180}, {64, 64}, kPink, "X", [ref] {
    if (ref) ref->CloseRedirect();
  });
  // The component gets the text objects themselves, so the wording given above can be replaced
  // while the game runs.
  data->redirectText = window->Find("Title")->gameObject()->GetComponent<Text>();
  data->redirectMsg = window->Find("Message")->gameObject()->GetComponent<Text>();
  // The path follows from the notice's name: "redirectPopUp" + "Button", then the label inside
  // that button.
  data->redirectBtnText = window->Find("redirectPopUpButton")->Find("Label")->gameObject()->GetComponent<Text>();
  data->redirectPopUp = redirect;
}

void BuildNetworkWindow() {
  // Layers order the notices when several are open: no-ad 89, configuration 90, connection lost
  // 91, and this one on top at 92.
  auto* root = MakeCanvas("NetwrokPopUpUI", kNetworkLayer + 2);
  auto* window = root->AddComponent<NetwrokPopUpUI>();
  Ref<NetwrokPopUpUI> ref(window);
  window->NetworkWindowsUI = MakeNotice("NetworkWindowsUI", root->transform(), "No Internet",
                                        "Please check your connection and try again.", "Retry", kOrange, [ref] {
                                          if (ref) ref->CloseWindow();
                                        });
}

void BuildReachabilityCheck() {
  auto* root = MakeCanvas("InternetCheking", kNetworkLayer + 1);
  auto* check = root->AddComponent<InternetCheking_Ovaro>();
  Ref<InternetCheking_Ovaro> ref(check);
  check->Internetpopup = MakeNotice("Internetpopup", root->transform(), "Connection lost",
                                    "You are offline. Connect to the internet to continue.", "Try again", kOrange,
                                    [ref] {
                                      if (ref) ref->NotIKnternet();
                                    });
}

/// The facade's "no ad right now" pop-up, kept with the facade for the whole run.
void BuildNoAdPopup() {
  // On the first load the facade is still being built: its Awake has not run yet.
  AdManager_Ovaro* ads = AdManager_Ovaro::instance ? AdManager_Ovaro::instance.get() : FindObjectOfType<AdManager_Ovaro>();
  // With no facade there is nothing to hold the pop-up, and a facade that has one keeps it, so
  // loading this scene again adds no duplicate.
  if (!ads || ads->PopupShow) return;
  auto* root = MakeCanvas("AdPopups", kNetworkLayer - 1);
  DontDestroyOnLoad(root);
  auto* popup = MakeNotice("PopupShow", root->transform(), "No ad right now",
                     "There is no video to watch at the moment. Please try again later.", "Close", kPink, [] {
                       // Captures nothing: the facade and its pop-up are looked up at click time.
                       if (AdManager_Ovaro::instance && AdManager_Ovaro::instance->PopupShow)
                         if (auto* off = AdManager_Ovaro::instance->PopupShow->GetComponent<pupOff_Ovaro>()) off->Off();
                     });
  // The Close handler finds this component on the pop-up's root, so it must sit there and not on
  // the window.
  popup->AddComponent<pupOff_Ovaro>();
  ads->PopupShow = popup;
}

/// The Yandex adapters the backend answer writes its unit ids into; they live for the whole run.
void BuildYandexAdapters() {
  // Leaves before the object is created, so a later load adds no empty "YandexAds". If just the
  // banner adapter were missing, the new object would carry that one alone.
  if (YandexMobileAdsInterstitial_Ovaro::Instash && YandexMobileAdsRewardedAd_Ovaro::Inasth &&
      YandexMobileAdsBanner_Ovaro::Insatsh)
    return;
  auto* yandex = GameObject::Create("YandexAds");
  if (!YandexMobileAdsInterstitial_Ovaro::Instash) yandex->AddComponent<YandexMobileAdsInterstitial_Ovaro>();
  if (!YandexMobileAdsRewardedAd_Ovaro::Inasth) yandex->AddComponent<YandexMobileAdsRewardedAd_Ovaro>();
  if (!YandexMobileAdsBanner_Ovaro::Insatsh) yandex->AddComponent<YandexMobileAdsBanner_Ovaro>();
  DontDestroyOnLoad(yandex);
}
}  // namespace

// The ad facade must already be in the scene, or BuildNoAdPopup returns without making its window.
// The second parameter is unused because the notices bring their own canvases.
void BuildStartupNetworkObjects(Transform* sceneRoot, Transform*) {
  BuildYandexAdapters();
  BuildNoAdPopup();
  // Runs without a backend (tests of the shell, offline play) leave the downloads and checks out.
  if (!Settings::Current().GetBool("debug.startupNetwork")) return;
  BuildConfiguration();
  BuildNetworkWindow();
  BuildReachabilityCheck();
  GameObject::Create("ApiCalling", sceneRoot)->AddComponent<ApiCalling_Ovaro>();
  GameObject::Create("IpAPICall", sceneRoot)->AddComponent<IpAPICall_Ovaro>();
  GameObject::Create("Checker", sceneRoot)->AddComponent<Checker_Ovaro>();
}
