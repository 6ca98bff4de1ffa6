#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StartupWorld.h"
#include "engine/crypto/Aes.h"
#include "engine/json/JsonFields.h"
#include "game/ads/audience/FBAdManager_Ovaro.h"
#include "game/ads/audio/AudioMobeAdsControl_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsAppOpenAd_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsBanner_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsInterstitial_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsRewardedAd_Ovaro.h"
#include "game/config/ApiCalling_Ovaro.h"
#include "game/config/IpAPICall_Ovaro.h"
#include "game/shell/LoadingScene_Ovaro.h"

namespace {
std::string DevDocument(const std::string& name) {
  return ReadWholeFile(std::filesystem::path(OVARO_SOURCE_DIR) / "tools/devbackend/documents" / name);
}

// Every destination of the backend answer, and a lookup that cannot reach any service.
class InstallReportTest : public testing::Test {
 protected:
  void SetUp() override {
    Settings::Current().Set("geolocation.host", std::string("https://127.0.0.1:1"));
    loading = world.Add<LoadingScene_Ovaro>("LoadingScene");
    ads = world.Add<AdManager_Ovaro>("AdManager");
    world.Add<AudioMobeAdsControl_Ovaro>("AudioAds");
    google = world.Add<GoogleAdMob_Ovaro>("GoogleAds");
    world.Add<YandexMobileAdsAppOpenAd_Ovaro>("YandexAppOpen");
    world.Add<YandexMobileAdsBanner_Ovaro>("YandexBanner");
    world.Add<YandexMobileAdsInterstitial_Ovaro>("YandexInter");
    world.Add<YandexMobileAdsRewardedAd_Ovaro>("YandexRewarded");
    geo = world.Add<IpAPICall_Ovaro>("IpApi");
    api = world.Add<ApiCalling_Ovaro>("ApiCalling");
  }
  void AddAudienceNetwork() { fb = world.Add<FBAdManager_Ovaro>("FBAds"); }

  StartupWorld world;
  LoadingScene_Ovaro* loading = nullptr;
  AdManager_Ovaro* ads = nullptr;
  GoogleAdMob_Ovaro* google = nullptr;
  FBAdManager_Ovaro* fb = nullptr;
  IpAPICall_Ovaro* geo = nullptr;
  ApiCalling_Ovaro* api = nullptr;
};
}  // namespace

TEST(GeolocationAnswer, KeepsNumbersAndTruthValuesAsTheirJsonTextAndMissingMembersEmpty) {
  auto r = jsonDataClass_Ovaro::Fields().ParseFresh(
      R"({"lat": 28.6139, "lon": -0.5, "offset": 19800, "hosting": false, "proxy": true, "mobile": true,
          "countryCode": "IN", "status": "success"})");
  ASSERT_TRUE(r) << r.error();
  const auto& g = r.value();
  EXPECT_EQ(g.lat, "28.6139");
  EXPECT_EQ(g.lon, "-0.5");
  EXPECT_EQ(g.offset, "19800");
  EXPECT_EQ(g.hosting, "false");
  EXPECT_EQ(g.proxy, "true");
  EXPECT_TRUE(g.mobile);
  EXPECT_EQ(g.countryCode, "IN");
  EXPECT_EQ(g.city, "");
  EXPECT_EQ(g.callingCode, "");
}

TEST_F(InstallReportTest, EachAnswerIsStoredAfreshAndReportedUnlessItIsNotJson) {
  Settings::Current().Set("backend.host", std::string("https://127.0.0.1"));
  Settings::Current().Set("backend.port", 1);
  struct Case {
    std::string answer, city, status;
    bool reported;
  };
  for (const Case& c : {Case{R"({"status": "fail"})", "", "fail", true}, Case{"<html>busy</html>", "Delhi", "", false}}) {
    geo->city = "Delhi";
    geo->status = "";
    world.log().Clear();
    if (c.reported)
      geo->processJsonData(c.answer);
    else
      EXPECT_THROW(geo->processJsonData(c.answer), std::exception);
    EXPECT_EQ(geo->city, c.city) << c.answer;
    EXPECT_EQ(geo->status, c.status) << c.answer;
    world.Run(2.6);
    EXPECT_EQ(world.log().Count("11111111110"), c.reported ? 1 : 0) << c.answer;
  }
}

TEST_F(InstallReportTest, BodyHasTheBackendsMembersInOrderAllTextAndEscaped) {
  geo->city = "Say \"hi\" \\ there";
  geo->mobile = true;
  geo->lat = "28.6139";
  api->pakageName = "com.ovarostudio.pinpull";
  api->deviceID = "dev-1";
  api->InstallReferer = "dddd";
  auto body = nlohmann::ordered_json::parse(api->ReportBody(*geo));

  const std::vector<std::string> keys{
      "method_name", "package", "org", "country", "countryCode", "region", "regionName", "city", "zip", "lat",
      "lon", "timezone", "isp", "as", "asname", "callingCode", "continent", "continentCode", "countryCode3",
      "currency", "currentTime", "district", "hosting", "mobile", "proxy", "offset", "reverse", "status",
      "query", "device_id", "retention", "installerinfo", "installerurl"};
  std::vector<std::string> got;
  for (auto it = body.begin(); it != body.end(); ++it) {
    got.push_back(it.key());
    EXPECT_TRUE(it.value().is_string()) << it.key();
  }
  EXPECT_EQ(got, keys);
  EXPECT_EQ(body["method_name"], "dseth");
  EXPECT_EQ(body["city"], "Say \"hi\" \\ there");
  EXPECT_EQ(body["mobile"], "True");
  EXPECT_EQ(body["lat"], "28.6139");
  EXPECT_EQ(body["zip"], "");
  EXPECT_EQ(body["retention"], "False");
  EXPECT_EQ(body["installerinfo"], "False");
  EXPECT_EQ(body["installerurl"], "dddd");
  EXPECT_EQ(body["device_id"], "dev-1");
}

TEST_F(InstallReportTest, FirstRunIsNotARetentionAndEveryLaterComponentIs) {
  EXPECT_FALSE(api->Retantion);
  EXPECT_EQ(PlayerPrefs::GetInt("retantion", 0), 1);
  auto* again = world.Add<ApiCalling_Ovaro>("ApiCallingAgain");
  EXPECT_TRUE(again->Retantion);
  EXPECT_EQ(ApiCalling_Ovaro::Instash.get(), api);
}

TEST_F(InstallReportTest, AnswerGoesIntoLoadingSceneFacadeAndEveryAdapter) {
  AddAudienceNetwork();
  api->das(DevDocument("appdata.json"));

  EXPECT_EQ(loading->PreLoad, "true");
  EXPECT_EQ(loading->showaAd, "true");
  EXPECT_EQ(loading->InterTimer, "30");
  EXPECT_EQ(loading->PrivacyPolicy, "https://ovaro.example/privacy");
  EXPECT_EQ(loading->AppPopUp, "false");
  // Forwarded by the loading scene.
  EXPECT_EQ(ads->showaAd, "true");
  EXPECT_EQ(ads->PreLoad, "true");
  EXPECT_FLOAT_EQ(ads->intervalTime, 30.0f);
  EXPECT_FLOAT_EQ(ads->timer, 30.0f);
  EXPECT_EQ(ads->Adtype, "1");
  EXPECT_EQ(ads->appopenshow, "true");
  EXPECT_EQ(ads->WalletShow, "true");
  EXPECT_EQ(ads->Winfailads, "true");
  EXPECT_EQ(ads->Wingetbutton, "true");
  EXPECT_EQ(ads->AudiomobAd, "true");
  EXPECT_EQ(ads->audioMobtime, "90");
  EXPECT_EQ(ads->audiomobAdRewad, "false");
  EXPECT_EQ(ads->AudiomobAdShowType, "true");
  // Rewarded units come from google_native2 of each block.
  EXPECT_EQ(google->InterstitialId, "ca-app-pub-0000000000000000/2000000002");
  EXPECT_EQ(google->RewardedId, "ca-app-pub-0000000000000000/2000000004");
  EXPECT_EQ(google->GoogleBannerid, "ca-app-pub-0000000000000000/2000000001");
  EXPECT_EQ(google->AppOpenId, "ca-app-pub-0000000000000000/2000000005");
  EXPECT_EQ(fb->FBRewadID, "VID_HD_16_9_46S_APP_INSTALL#1000000000000001_2000000000000004");
  EXPECT_EQ(fb->FBInterID, "IMG_16_9_APP_INSTALL#1000000000000001_2000000000000002");
  EXPECT_EQ(YandexMobileAdsBanner_Ovaro::Insatsh->YandexBannerId, "R-M-0000000-1");
  EXPECT_EQ(YandexMobileAdsInterstitial_Ovaro::Instash->YandexInterId, "R-M-0000000-2");
  EXPECT_EQ(YandexMobileAdsRewardedAd_Ovaro::Inasth->YandexRewadadsId, "R-M-0000000-4");
  EXPECT_EQ(YandexMobileAdsAppOpenAd_Ovaro::Inasth->YandexAppopenId, "R-M-0000000-5");
}

TEST_F(InstallReportTest, MissingRecordsCopyAsEmptyAndAMissingIntervalStopsTheForwarding) {
  AddAudienceNetwork();
  ads->timer = 7;
  ads->showaAd = "earlier";
  EXPECT_THROW(api->das(R"({"vpn_settings": {"vpn_dialog": "true"}})"), std::exception);
  EXPECT_EQ(loading->PreLoad, "");
  EXPECT_EQ(loading->AppPopUp, "true");
  EXPECT_EQ(google->InterstitialId, "");
  EXPECT_FLOAT_EQ(ads->timer, 7.0f);
  EXPECT_EQ(ads->showaAd, "earlier");
}

TEST_F(InstallReportTest, AnIntervalThatIsNotAWholeNumberStillCopiesButForwardsNothing) {
  AddAudienceNetwork();
  ads->timer = 7;
  EXPECT_THROW(api->das(R"({"other_settings": {"interTimer": "12.5", "preLoad": "true", "adtype": "2"}})"),
               std::exception);
  EXPECT_EQ(loading->PreLoad, "true");
  EXPECT_EQ(ads->Adtype, "2");
  EXPECT_EQ(ads->PreLoad, "");
  EXPECT_FLOAT_EQ(ads->timer, 7.0f);
}

TEST_F(InstallReportTest, AMissingAdapterStopsTheCopiesThereAndSkipsCurrencyAndForwarding) {
  // No Audience Network adapter: the copies stop at its block.
  ads->timer = 7;
  try {
    api->das(DevDocument("appdata.json"));
    ADD_FAILURE() << "expected a failure";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("Audience Network"), std::string::npos) << e.what();
  }
  EXPECT_EQ(google->InterstitialId, "ca-app-pub-0000000000000000/2000000002");
  EXPECT_EQ(ads->Adtype, "1");
  EXPECT_FALSE(PlayerPrefs::HasKey("callfffff111"));
  EXPECT_FLOAT_EQ(ads->timer, 7.0f);
}

TEST_F(InstallReportTest, CurrencyFollowsCountryAndDollarSwitchAndIsChosenOncePerInstall) {
  struct Case {
    std::string country, dollarSine;
    int rate;
    std::string symbol;
  };
  for (const Case& c : {Case{"IN", "false", 83, "Rs"}, Case{"DE", "false", 1, "USD"}, Case{"IN", "true", 1, "USD"},
                        Case{"IN", "", 1, "USD"}}) {
    PlayerPrefs::DeleteKey("callfffff111");
    geo->countryCode = c.country;
    ads->dollarSine = c.dollarSine;
    api->calcurrrncy();
    EXPECT_EQ(PlayerPrefs::GetInt("exchangeRate", -1), c.rate) << c.country << "/" << c.dollarSine;
    EXPECT_EQ(PlayerPrefs::GetString("currencySymbol"), c.symbol) << c.country << "/" << c.dollarSine;
    EXPECT_EQ(PlayerPrefs::GetInt("callfffff111", 0), 1);
  }

  // Stored once: a later answer from another country leaves it as it is.
  AddAudienceNetwork();
  PlayerPrefs::DeleteKey("callfffff111");
  geo->countryCode = "IN";
  ads->dollarSine = "false";
  api->das(DevDocument("appdata.json"));
  geo->countryCode = "US";
  api->das(DevDocument("appdata.json"));
  EXPECT_EQ(PlayerPrefs::GetInt("exchangeRate", -1), 83);
  EXPECT_EQ(PlayerPrefs::GetString("currencySymbol"), "Rs");
}

TEST_F(InstallReportTest, DecryptFailsWithTheReasonOnBadBase64KeyOrPadding) {
  const Bytes& key = api->key;
  const Bytes& iv = api->iv;
  std::string plain = "{\"a\": 1}";
  auto cipher = Aes::EncryptCbc(Aes::BytesOf(plain), key, iv).value();
  std::string good = Base64::Encode(cipher);
  EXPECT_EQ(ApiCalling_Ovaro::Decrypt(api->algorithm, good, key, iv), plain);

  Bytes wrongKey(key.rbegin(), key.rend());
  for (const auto& [text, k] : std::vector<std::pair<std::string, Bytes>>{
           {"not base64 !!", key}, {good, wrongKey}, {Base64::Encode(std::string("short")), key}}) {
    EXPECT_THROW(ApiCalling_Ovaro::Decrypt(api->algorithm, text, k, iv), std::runtime_error) << text;
  }
}
