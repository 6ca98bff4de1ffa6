/*
 * Maps the keys of the settings document to the members they fill, one table per record. A table
 * pairs a JSON key with a pointer to a member, and records nest by listing a member that is itself
 * a record, down from GoogleConfig to leaves such as NativeColor. Each Fields() builds its table
 * on the first call and hands out the same object from then on. The key strings are the contract
 * with the backend: a member can be renamed without touching the document, a key cannot.
 */
#include "game/config/GoogleConfig.h"

#include "engine/json/JsonFields.h"

namespace {
// A member pointer belongs to its own class, so Google1 and Google2 cannot share one table despite
// equal members; the template writes the list once and builds it for either type. R must have all
// eight members under these names, or the instantiation does not compile.
template <class R>
JsonFields<R> NetworkBlockFields() {
  return {{"percentageOne", &R::percentageOne}, {"google_account_name", &R::google_account_name},
          {"google_banner", &R::google_banner}, {"google_inter", &R::google_inter},
          {"google_native", &R::google_native}, {"google_native2", &R::google_native2},
          {"google_appOpen", &R::google_appOpen}, {"google_appId", &R::google_appId}};
}
}  // namespace

const JsonFields<Google1>& Google1::Fields() {
  // A function-local static is built once, even when several threads make the first call, and
  // lives until the program ends, so callers may keep the reference.
  static const JsonFields<Google1> f = NetworkBlockFields<Google1>();
  return f;
}

const JsonFields<Google2>& Google2::Fields() {
  static const JsonFields<Google2> f = NetworkBlockFields<Google2>();
  return f;
}

const JsonFields<GoogleSettings>& GoogleSettings::Fields() {
  using R = GoogleSettings;
  // All three members are of type Google1, so the three blocks share one table and a key added
  // there reaches each of them.
  static const JsonFields<R> f{{"google1", &R::google1}, {"google2", &R::google2}, {"google3", &R::google3}};
  return f;
}

const JsonFields<AppRemoveFlags>& AppRemoveFlags::Fields() {
  using R = AppRemoveFlags;
  // version is the only number here; the other members are text.
  static const JsonFields<R> f{{"flags", &R::flags},
                               {"version", &R::version},
                               {"title", &R::title},
                               {"description", &R::description},
                               {"url", &R::url},
                               {"button_name", &R::button_name},
                               {"skip_button_name", &R::skip_button_name}};
  return f;
}

const JsonFields<OtherSettings>& OtherSettings::Fields() {
  using R = OtherSettings;
  // Each member is text, interTimer and audioMobtime included, so code that uses one as a number
  // has to convert it and decide what an empty value means.
  static const JsonFields<R> f{{"privacyPolicy", &R::privacyPolicy},
                               {"interTimer", &R::interTimer},
                               {"preLoad", &R::preLoad},
                               {"showaAd", &R::showaAd},
                               {"adtype", &R::adtype},
                               {"appopenshow", &R::appopenshow},
                               {"WalletShow", &R::WalletShow},
                               {"Winfailads", &R::Winfailads},
                               {"Wingetbutton", &R::Wingetbutton},
                               {"audiomobAdShowType", &R::audiomobAdShowType},
                               {"audiomobAdRewad", &R::audiomobAdRewad},
                               {"audiomobAd", &R::audiomobAd},
                               {"audioMobtime", &R::audioMobtime}};
  return f;
}

const JsonFields<VpnSettings>& VpnSettings::Fields() {
  static const JsonFields<VpnSettings> f{{"vpn_dialog", &VpnSettings::vpn_dialog}};
  return f;
}

const JsonFields<AppColor>& AppColor::Fields() {
  using R = AppColor;
  static const JsonFields<R> f{{"app_color_for_admin", &R::app_color_for_admin},
                               {"background_color", &R::background_color}};
  return f;
}

const JsonFields<NativeColor>& NativeColor::Fields() {
  using R = NativeColor;
  static const JsonFields<R> f{{"background", &R::background},
                               {"text", &R::text},
                               {"button_background", &R::button_background},
                               {"button_text", &R::button_text}};
  return f;
}

const JsonFields<Native>& Native::Fields() {
  using R = Native;
  // static_native_count is text as well; native_color is the one nested record, with a table of
  // its own.
  static const JsonFields<R> f{{"native_loading", &R::native_loading},
                               {"bottom_banner", &R::bottom_banner},
                               {"all_screen_native", &R::all_screen_native},
                               {"list_native", &R::list_native},
                               {"static_native_count", &R::static_native_count},
                               {"exit_dialog_native", &R::exit_dialog_native},
                               {"native_button_text", &R::native_button_text},
                               {"native_color", &R::native_color}};
  return f;
}

const JsonFields<Inter>& Inter::Fields() {
  using R = Inter;
  static const JsonFields<R> f{{"inter_interval", &R::inter_interval},
                               {"back_click_inter", &R::back_click_inter},
                               {"inter_loading", &R::inter_loading},
                               {"alternate_app", &R::alternate_app}};
  return f;
}

const JsonFields<AppOpen>& AppOpen::Fields() {
  using R = AppOpen;
  static const JsonFields<R> f{
      {"splash_ads", &R::splash_ads}, {"app_open", &R::app_open}, {"app_open_loading", &R::app_open_loading}};
  return f;
}

const JsonFields<AdsSettings>& AdsSettings::Fields() {
  using R = AdsSettings;
  // app_open here names a whole AppOpen record, while the key of the same name inside that record
  // is plain text.
  static const JsonFields<R> f{{"app_color", &R::app_color},
                               {"native", &R::native},
                               {"inter", &R::inter},
                               {"app_open", &R::app_open}};
  return f;
}

const JsonFields<GoogleConfig>& GoogleConfig::Fields() {
  using R = GoogleConfig;
  static const JsonFields<R> f{{"google", &R::google},
                               {"app_remove_flags", &R::app_remove_flags},
                               {"other_settings", &R::other_settings},
                               {"vpn_settings", &R::vpn_settings},
                               {"ads_settings", &R::ads_settings}};
  return f;
}
