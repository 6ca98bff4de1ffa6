#pragma once
// GoogleConfig: the decrypted settings document of the backend's answer to the install report, with
// the records it nests. Read fresh: a missing key is an empty value, a missing record is all empty.
// The records are plain data that only this document uses, so they live together here.
#include <string>

#include "engine/json/JsonFieldsFwd.h"

/// One ad network's block: Google Mobile Ads (google1), Audience Network (google2), Yandex (google3).
struct Google1 {
  std::string percentageOne;
  std::string google_account_name;
  std::string google_banner;
  std::string google_inter;
  std::string google_native;
  std::string google_native2;
  std::string google_appOpen;
  std::string google_appId;
  static const JsonFields<Google1>& Fields();
};

/// Same shape as Google1; no member of the document has this type.
struct Google2 {
  std::string percentageOne;
  std::string google_account_name;
  std::string google_banner;
  std::string google_inter;
  std::string google_native;
  std::string google_native2;
  std::string google_appOpen;
  std::string google_appId;
  static const JsonFields<Google2>& Fields();
};

struct GoogleSettings {
  Google1 google1;
  Google1 google2;
  Google1 google3;
  static const JsonFields<GoogleSettings>& Fields();
};

struct AppRemoveFlags {
  std::string flags;
  int version = 0;
  std::string title;
  std::string description;
  std::string url;
  std::string button_name;
  std::string skip_button_name;
  static const JsonFields<AppRemoveFlags>& Fields();
};

struct OtherSettings {
  std::string privacyPolicy;
  std::string interTimer;
  std::string preLoad;
  std::string showaAd;
  std::string adtype;
  std::string appopenshow;
  std::string WalletShow;
  std::string Winfailads;
  std::string Wingetbutton;
  std::string audiomobAdShowType;
  std::string audiomobAdRewad;
  std::string audiomobAd;
  std::string audioMobtime;
  static const JsonFields<OtherSettings>& Fields();
};

struct VpnSettings {
  std::string vpn_dialog;
  static const JsonFields<VpnSettings>& Fields();
};

struct AppColor {
  std::string app_color_for_admin;
  std::string background_color;
  static const JsonFields<AppColor>& Fields();
};

struct NativeColor {
  std::string background;
  std::string text;
  std::string button_background;
  std::string button_text;
  static const JsonFields<NativeColor>& Fields();
};

struct Native {
  std::string native_loading;
  std::string bottom_banner;
  std::string all_screen_native;
  std::string list_native;
  std::string static_native_count;
  std::string exit_dialog_native;
  std::string native_button_text;
  NativeColor native_color;
  static const JsonFields<Native>& Fields();
};

struct Inter {
  std::string inter_interval;
  std::string back_click_inter;
  std::string inter_loading;
  std::string alternate_app;
  static const JsonFields<Inter>& Fields();
};

struct AppOpen {
  std::string splash_ads;
  std::string app_open;
  std::string app_open_loading;
  static const JsonFields<AppOpen>& Fields();
};

struct AdsSettings {
  AppColor app_color;
  Native native;
  Inter inter;
  AppOpen app_open;
  static const JsonFields<AdsSettings>& Fields();
};

struct GoogleConfig {
  GoogleSettings google;
  AppRemoveFlags app_remove_flags;
  OtherSettings other_settings;
  VpnSettings vpn_settings;
  AdsSettings ads_settings;
  static const JsonFields<GoogleConfig>& Fields();
};
