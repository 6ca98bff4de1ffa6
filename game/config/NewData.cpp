/*
 * Ties each key of the configuration document to the NewData member it fills, in one table that is
 * built on the first call of Fields() and shared afterwards. Keys and members have equal names
 * here, but only the strings have to match the document.
 */
#include "game/config/NewData.h"

#include "engine/json/JsonFields.h"

const JsonFields<NewData>& NewData::Fields() {
  using R = NewData;
  // The member's type decides the kind of value: the two versions are floats, so 1.10 and 1.1
  // would be the same number, and qureka is a list of records with their own table.
  static const JsonFields<R> f{
      {"Wallet_Active", &R::Wallet_Active},
      {"Ads_Status", &R::Ads_Status},
      {"FB_Status", &R::FB_Status},
      {"Admob_Status", &R::Admob_Status},
      {"AppLovin_Status", &R::AppLovin_Status},
      {"Applovin_appopen", &R::Applovin_appopen},
      {"Qureka_ads_status", &R::Qureka_ads_status},
      {"Force_Update", &R::Force_Update},
      {"Game_Redirect", &R::Game_Redirect},
      {"Close_Button", &R::Close_Button},
      {"Debug_Status", &R::Debug_Status},
      {"Force_Update_Version", &R::Force_Update_Version},
      {"Live_Version", &R::Live_Version},
      {"GoogleAppID", &R::GoogleAppID},
      {"Google_BannerID", &R::Google_BannerID},
      {"Google_AppOpenID", &R::Google_AppOpenID},
      {"Google_InterstitialID", &R::Google_InterstitialID},
      {"Google_RewardedID", &R::Google_RewardedID},
      {"AppLovin_Key", &R::AppLovin_Key},
      {"AppLovin_BannerID", &R::AppLovin_BannerID},
      {"AppLovin_AppOpenID", &R::AppLovin_AppOpenID},
      {"AppLovin_InterstitialID", &R::AppLovin_InterstitialID},
      {"AppLovin_RewardedID", &R::AppLovin_RewardedID},
      {"Game_Redirect_Title", &R::Game_Redirect_Title},
      {"Game_Redirect_Msg", &R::Game_Redirect_Msg},
      {"Game_Redirect_ButtonTxt", &R::Game_Redirect_ButtonTxt},
      {"Game_Redirect_ButtonURL", &R::Game_Redirect_ButtonURL},
      {"No_Ads_URL", &R::No_Ads_URL},
      {"AppOpen_Priority", &R::AppOpen_Priority},
      {"qureka", &R::qureka},
  };
  return f;
}
