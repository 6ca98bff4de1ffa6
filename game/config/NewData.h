#pragma once
// NewData: the record parsed from the decrypted configuration document.
#include <string>

struct NewData {
  std::string Game_Redirect_ButtonURL;
  std::string No_Ads_URL;
};
