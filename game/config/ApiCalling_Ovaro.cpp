#include "game/config/ApiCalling_Ovaro.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/crypto/Aes.h"
#include "engine/json/JsonFields.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/audience/FBAdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsAppOpenAd_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsBanner_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsInterstitial_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsRewardedAd_Ovaro.h"
#include "game/config/GoogleConfig.h"
#include "game/config/IpAPICall_Ovaro.h"
#include "game/shell/LoadingScene_Ovaro.h"

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

Bytes SettingBytes(const std::string& key) {
  std::string text = Settings::Current().GetString(key);
  return Bytes(text.begin(), text.end());
}

/// The live object behind `ref`, or a failure naming what the answer could not be copied into.
template <class T>
T& Live(const Ref<T>& ref, const char* what) {
  T* object = ref.get();
  if (!object) throw std::runtime_error(std::string("config: no live ") + what + " to copy the backend answer into");
  return *object;
}
}  // namespace

void ApiCalling_Ovaro::Awake() {
  if (!Instash) Instash = this;
  key = SettingBytes("backend.aesKey");
  iv = SettingBytes("backend.aesIv");
  if (PlayerPrefs::GetInt("retantion", 0) != 0) {
    Retantion = true;
  } else {
    PlayerPrefs::SetInt("retantion", 1);
    Retantion = false;
  }
}

void ApiCalling_Ovaro::Start() {
  pakageName = Application::identifier();
  deviceID = Application::deviceUniqueIdentifier();
}

std::string ApiCalling_Ovaro::EndpointAddress() {
  const Settings& s = Settings::Current();
  return s.GetString("backend.host") + ":" + std::to_string(s.GetInt("backend.port")) + "/api/auth/userDownload";
}

void ApiCalling_Ovaro::CallApi() { StartCoroutine(Webavtarupdate(EndpointAddress())); }

std::string ApiCalling_Ovaro::ReportBody(const IpAPICall_Ovaro& geo) const {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["method_name"] = "dseth";
  body["package"] = pakageName;
  body["org"] = geo.org;
  body["country"] = geo.country;
  body["countryCode"] = geo.countryCode;
  body["region"] = geo.region;
  body["regionName"] = geo.regionName;
  body["city"] = geo.city;
  body["zip"] = geo.zip;
  body["lat"] = geo.lat;
  body["lon"] = geo.lon;
  body["timezone"] = geo.timezone;
  body["isp"] = geo.isp;
  body["as"] = geo.as;
  body["asname"] = geo.asname;
  body["callingCode"] = geo.callingCode;
  body["continent"] = geo.continent;
  body["continentCode"] = geo.continentCode;
  body["countryCode3"] = geo.countryCode3;
  body["currency"] = geo.currency;
  body["currentTime"] = geo.currentTime;
  body["district"] = geo.district;
  body["hosting"] = geo.hosting;
  body["mobile"] = TrueFalse(geo.mobile);
  body["proxy"] = geo.proxy;
  body["offset"] = geo.offset;
  body["reverse"] = geo.reverse;
  body["status"] = geo.status;
  body["query"] = geo.query;
  body["device_id"] = deviceID;
  body["retention"] = TrueFalse(Retantion);
  body["installerinfo"] = TrueFalse(MarketingUser);
  body["installerurl"] = InstallReferer;
  // Text that is not valid UTF-8 is sent with replacement characters rather than failing the report.
  return body.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Task ApiCalling_Ovaro::Webavtarupdate(std::string avtarurl) {
  co_await Wait(2.5);
  Log::Info("11111111110");
  InstallReferer = "dddd";
  MarketingUser = InstallReferer.find("gclid") != std::string::npos;
  if (!IpAPICall_Ovaro::instash) throw std::runtime_error("config: no geolocation lookup to report");
  auto request = WebRequest::Post(avtarurl, ReportBody(*IpAPICall_Ovaro::instash), "application/json");
  co_await WebRequest::SendAndWait(request);

  // Whatever body arrived is read; a failed request simply has none that parses.
  auto answer = ParseJsonObject(request->text());
  if (!answer) {
    std::string why = request->result() == WebRequestResult::Success ? answer.error() : request->error();
    throw std::runtime_error("config: install report answer is not usable: " + why);
  }
  auto appData = answer.value().find("AppData");
  if (appData == answer.value().end() || !appData->is_string())
    throw std::runtime_error("config: install report answer has no \"AppData\" text");
  std::string text = Decrypt(algorithm, appData->get<std::string>(), key, iv);
  Log::Info("33333333");
  das(text);
}

std::string ApiCalling_Ovaro::Decrypt(const std::string&, const std::string& cipherText, const Bytes& key,
                                      const Bytes& iv) {
  auto cipher = Base64::Decode(cipherText);
  if (!cipher) throw std::runtime_error("config: install report answer: " + cipher.error());
  auto plain = Aes::DecryptCbc(cipher.value(), key, iv);
  if (!plain) throw std::runtime_error("config: install report answer: " + plain.error());
  return std::string(plain.value().begin(), plain.value().end());
}

void ApiCalling_Ovaro::das(const std::string& jsonString) {
  auto parsed = GoogleConfig::Fields().ParseFresh(jsonString);
  if (!parsed) throw std::runtime_error("config: backend settings document: " + parsed.error());
  const GoogleConfig& config = parsed.value();
  const OtherSettings& other = config.other_settings;

  auto& loading = Live(LoadingScene_Ovaro::instash, "loading scene");
  loading.InterTimer = other.interTimer;
  loading.PrivacyPolicy = other.privacyPolicy;
  loading.PreLoad = other.preLoad;
  loading.showaAd = other.showaAd;
  loading.AppPopUp = config.vpn_settings.vpn_dialog;

  auto& ads = Live(AdManager_Ovaro::instance, "ad facade");
  ads.Adtype = other.adtype;
  ads.appopenshow = other.appopenshow;
  ads.WalletShow = other.WalletShow;
  ads.Winfailads = other.Winfailads;
  ads.Wingetbutton = other.Wingetbutton;
  ads.AudiomobAd = other.audiomobAd;
  ads.audioMobtime = other.audioMobtime;
  ads.audiomobAdRewad = other.audiomobAdRewad;
  ads.AudiomobAdShowType = other.audiomobAdShowType;

  const Google1& yandex = config.google.google3;
  Live(YandexMobileAdsBanner_Ovaro::Insatsh, "Yandex banner adapter").YandexBannerId = yandex.google_banner;
  Live(YandexMobileAdsInterstitial_Ovaro::Instash, "Yandex interstitial adapter").YandexInterId = yandex.google_inter;
  Live(YandexMobileAdsRewardedAd_Ovaro::Inasth, "Yandex rewarded adapter").YandexRewadadsId = yandex.google_native2;
  Live(YandexMobileAdsAppOpenAd_Ovaro::Inasth, "Yandex app-open adapter").YandexAppopenId = yandex.google_appOpen;

  const Google1& google = config.google.google1;
  auto& admob = Live(GoogleAdMob_Ovaro::Instash, "Google Mobile Ads adapter");
  admob.GoogleBannerid = google.google_banner;
  admob.InterstitialId = google.google_inter;
  admob.RewardedId = google.google_native2;
  admob.AppOpenId = google.google_appOpen;

  const Google1& audience = config.google.google2;
  auto& fb = Live(FBAdManager_Ovaro::Instash, "Audience Network adapter");
  fb.FBBannerID = audience.google_banner;
  fb.FBInterID = audience.google_inter;
  fb.FBRewadID = audience.google_native2;

  if (PlayerPrefs::GetInt("callfffff111", 0) == 0) calcurrrncy();
  loading.Setid();
}

void ApiCalling_Ovaro::calcurrrncy() {
  PlayerPrefs::SetInt("callfffff111", 1);
  std::string code = "US";
  if (Live(AdManager_Ovaro::instance, "ad facade").dollarSine == "false") {
    if (!IpAPICall_Ovaro::instash) throw std::runtime_error("config: no geolocation lookup for the currency");
    code = IpAPICall_Ovaro::instash->countryCode;
  }
  std::tie(exchangeRate, currencySymbol) = GetCurrencyData(code);
  PlayerPrefs::SetInt("exchangeRate", static_cast<int>(std::lround(exchangeRate)));
  PlayerPrefs::SetString("currencySymbol", currencySymbol);
}

std::pair<double, std::string> ApiCalling_Ovaro::GetCurrencyData(const std::string& userCurrencyCode) const {
  auto it = currencyData.find(userCurrencyCode);
  if (it == currencyData.end()) it = currencyData.find("US");
  return it->second;
}
