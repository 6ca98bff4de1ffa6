#include <gtest/gtest.h>

#include "StartupWorld.h"
#include "game/config/Checker_Ovaro.h"
#include "game/config/GetData_Ovaro.h"
#include "game/config/InternetCheking_Ovaro.h"
#include "game/config/NetwrokPopUpUI.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/shell/LoadingScene_Ovaro.h"
#include "platform/android/VpnPlugin.h"

namespace {
// Nothing answers here: every download ends at once with a connection error.
const char* kNowhere = "https://127.0.0.1:1";

int NetworkErrors() {
  int n = 0;
  for (const auto& e : AnalyticsService::Recorded())
    for (const auto& [key, value] : e.params) n += e.name == "PopUp_Open" && key == "Network_Error";
  return n;
}

class ConnectivityTest : public testing::Test {
 protected:
  void SetUp() override {
    Settings::Current().Set("config.host", std::string(kNowhere));
    world.engine().RegisterScene(0, "Loading", [] {});
    world.engine().RegisterScene(1, "Game", [] {});
    world.Add<AppMetEvents_Ovaro>("AppMetEvents");
    auto* windowObject = GameObject::Create("NetworkPopUp");
    windowWindow = GameObject::Create("NetworkWindowsUI", windowObject->transform());
    window = windowObject->AddComponent<NetwrokPopUpUI>();
    window->NetworkWindowsUI = windowWindow;
  }
  GetData_Ovaro* AddConfig() { return world.Add<GetData_Ovaro>("GetData"); }

  StartupWorld world;
  NetwrokPopUpUI* window = nullptr;
  GameObject* windowWindow = nullptr;
};

class FakeVpn : public VpnPlugin {
 public:
  explicit FakeVpn(bool up) : up_(up) {}
  bool isVPNConnected(const AndroidActivity& activity) override {
    lastActivity = activity.name;
    return up_;
  }
  std::string lastActivity;

 private:
  bool up_;
};

struct PluginGuard {
  explicit PluginGuard(std::shared_ptr<AndroidPlugin> p) { AndroidJavaClass::Install(VpnPlugin::kClassName, std::move(p)); }
  ~PluginGuard() { AndroidJavaClass::Install(VpnPlugin::kClassName, nullptr); }
};
}  // namespace

TEST_F(ConnectivityTest, StartingOfflineOpensTheWindowOnceWithOneNetworkError) {
  Application::SetReachabilityProvider([] { return NetworkReachability::NotReachable; });
  auto* config = AddConfig();
  ASSERT_TRUE(world.RunUntil([&] { return config->isPopup; }));
  world.Run(1.0);  // time stands still now, so the watch does not run again
  EXPECT_EQ(NetworkErrors(), 1);
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_TRUE(windowWindow->activeSelf());
  EXPECT_FALSE(config->NetworkAvailabilty());
}

TEST_F(ConnectivityTest, ADroppedConnectionOpensTheWindowAndClosingWithoutOneReopensIt) {
  bool reachable = true;
  Application::SetReachabilityProvider([&] {
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
  });
  Settings::Current().Set("config.host", std::string("https://127.0.0.1:1"));
  auto* config = AddConfig();
  // The first download fails too (nothing listens), which opens the window; close it with the network up.
  ASSERT_TRUE(world.RunUntil([&] { return config->isPopup; }));
  window->CloseWindow();
  EXPECT_FALSE(config->isPopup);
  EXPECT_FALSE(windowWindow->activeSelf());
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_TRUE(world.engine().loadPending());  // the loading scene is active, so it is loaded again
  AnalyticsService::ClearRecorded();

  reachable = false;
  world.RunUntil([&] { return GetData_Ovaro::Instance && GetData_Ovaro::Instance->isPopup; });
  EXPECT_EQ(NetworkErrors(), 1);
  NetwrokPopUpUI::Instance->CloseWindow();
  ASSERT_TRUE(world.RunUntil([&] { return GetData_Ovaro::Instance->isPopup; }));
  EXPECT_EQ(NetworkErrors(), 2);
}

TEST_F(ConnectivityTest, ClosingTheWindowInTheGameSceneReloadsNothing) {
  auto* config = AddConfig();
  world.engine().LoadSceneNow(1);
  ASSERT_EQ(GetData_Ovaro::Instance.get(), config);  // the record stays reachable from the game scene
  window->OpenWindow();
  window->CloseWindow();
  EXPECT_FALSE(world.engine().loadPending());
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_FALSE(windowWindow->activeSelf());
  EXPECT_EQ(SceneManager::GetActiveSceneIndex(), 1);
}

TEST_F(ConnectivityTest, AReloadedLoadingSceneKeepsOneWindowAndANewConfigurationComponent) {
  auto* config = AddConfig();
  config->jsnData.No_Ads_URL = "https://ovaro.example/no-ads";
  world.engine().LoadSceneNow(1);
  EXPECT_EQ(GetData_Ovaro::Instance->jsnData.No_Ads_URL, "https://ovaro.example/no-ads");

  world.engine().LoadSceneNow(0);
  Ref<NetwrokPopUpUI> copy = GameObject::Create("NetworkPopUp")->AddComponent<NetwrokPopUpUI>();
  auto* fresh = AddConfig();
  world.Run(0.1);
  EXPECT_EQ(NetwrokPopUpUI::Instance.get(), window);
  EXPECT_FALSE(copy);
  EXPECT_EQ(GetData_Ovaro::Instance.get(), fresh);
  EXPECT_EQ(FindObjectsOfType<GetData_Ovaro>().size(), 1u);
}

TEST_F(ConnectivityTest, ReachabilityPopupShowsOnceAndHoldsTheLoadingScene) {
  Application::SetReachabilityProvider([] { return NetworkReachability::NotReachable; });
  auto* loading = world.Add<LoadingScene_Ovaro>("LoadingScene");
  auto* checkObject = GameObject::Create("InternetCheck");
  auto* popup = GameObject::Create("Internetpopup", checkObject->transform());
  popup->SetActive(false);
  auto* check = checkObject->AddComponent<InternetCheking_Ovaro>();
  check->Internetpopup = popup;

  world.Run(1.0);
  EXPECT_FALSE(popup->activeSelf());
  world.Run(0.6);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_FALSE(check->demos);
  EXPECT_FALSE(loading->Internet);

  check->NotIKnternet();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(check->demos);
  EXPECT_TRUE(world.engine().loadPending());
  world.Run(3.0);
  EXPECT_FALSE(popup->activeSelf());  // its loop has ended; only a new component checks again
  EXPECT_EQ(checkObject->sceneIndex(), -1);
}

TEST_F(ConnectivityTest, VpnIsNeverAskedOffAndroid) {
  PluginGuard plugin(std::make_shared<FakeVpn>(true));
  AdManager_Ovaro::VapnIsOn = true;
  EXPECT_FALSE(Checker_Ovaro::IsVPNConnected());
  EXPECT_TRUE(AdManager_Ovaro::VapnIsOn);
  EXPECT_EQ(world.Events("PopUpChek"), 0);
}

TEST_F(ConnectivityTest, AnActiveVpnOnAndroidIsPublishedAndReportedOncePerRun) {
  Application::SetPlatform(RuntimePlatform::Android);
  auto fake = std::make_shared<FakeVpn>(true);
  PluginGuard plugin(fake);
  world.Add<Checker_Ovaro>("Checker");
  world.Run(0.05);
  EXPECT_TRUE(AdManager_Ovaro::VapnIsOn);
  EXPECT_FALSE(fake->lastActivity.empty());
  world.Add<Checker_Ovaro>("CheckerAgain");
  world.Run(0.05);
  EXPECT_EQ(world.Events("PopUpChek"), 1);
  const auto& event = AnalyticsService::Recorded().front();
  ASSERT_EQ(event.params.size(), 1u);
  EXPECT_EQ(event.params[0].first, "Vapopenappcount");
  EXPECT_EQ(event.params[0].second, AnalyticsValue(std::string("Click")));
}

TEST_F(ConnectivityTest, AMissingPluginIsLoggedAndKeepsTheLastAnswer) {
  Application::SetPlatform(RuntimePlatform::Android);
  AdManager_Ovaro::VapnIsOn = true;
  world.Add<Checker_Ovaro>("Checker");
  world.Run(0.05);
  EXPECT_TRUE(AdManager_Ovaro::VapnIsOn);
  EXPECT_TRUE(world.log().Contains("ClassNotFoundException", LogLevel::Error));
}

TEST_F(ConnectivityTest, RedirectOpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  auto* config = AddConfig();
  for (const std::string url : {"https://play.google.com/store/apps/details?id=x", "HTTP://ovaro.example/a",
                                "javascript:alert(1)", "file:///etc/passwd", "intent://x", "", "https:"}) {
    config->jsnData.Game_Redirect_ButtonURL = url;
    config->RedirectGame();
  }
  Application::SetUrlOpener({});
  EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=x", "HTTP://ovaro.example/a"}));
}

TEST_F(ConnectivityTest, LoadImagesEmptiesOnlyTheChosenListAndGoesOnPastFailures) {
  auto* config = AddConfig();
  auto keep = std::shared_ptr<Sprite>();
  config->bannerSprites.resize(2);
  config->rewardSprites.resize(1);
  config->StartCoroutine(config->LoadImages({}, 3));
  EXPECT_EQ(config->bannerSprites.size(), 2u);
  config->StartCoroutine(config->LoadImages({std::string(kNowhere) + "/a.png", std::string(kNowhere) + "/b.png"}, 0));
  EXPECT_TRUE(config->bannerSprites.empty());
  ASSERT_TRUE(world.RunUntil([&] { return world.log().Count("Error loading image: ") == 2; }));
  EXPECT_EQ(config->rewardSprites.size(), 1u);
}
