#pragma once
// NewData: the record parsed from the decrypted configuration document. Only No_Ads_URL and
// Game_Redirect_ButtonURL are read; the rest is carried as the document has it.
#include <string>
#include <vector>

#include "engine/json/JsonFieldsFwd.h"
#include "game/config/Qureka.h"

struct NewData {
  bool Wallet_Active = false;
  bool Ads_Status = false;
  bool FB_Status = false;
  bool Admob_Status = false;
  bool AppLovin_Status = false;
  bool Applovin_appopen = false;
  bool Qureka_ads_status = false;
  bool Force_Update = false;
  bool Game_Redirect = false;
  bool Close_Button = false;
  bool Debug_Status = false;
  float Force_Update_Version = 0;
  float Live_Version = 0;
  std::string GoogleAppID;
  std::string Google_BannerID;
  std::string Google_AppOpenID;
  std::string Google_InterstitialID;
  std::string Google_RewardedID;
  std::string AppLovin_Key;
  std::string AppLovin_BannerID;
  std::string AppLovin_AppOpenID;
  std::string AppLovin_InterstitialID;
  std::string AppLovin_RewardedID;
  std::string Game_Redirect_Title;
  std::string Game_Redirect_Msg;
  std::string Game_Redirect_ButtonTxt;
  std::string Game_Redirect_ButtonURL;
  std::string No_Ads_URL;
  int AppOpen_Priority = 0;
  std::vector<Qureka> qureka;

  static const JsonFields<NewData>& Fields();
};
