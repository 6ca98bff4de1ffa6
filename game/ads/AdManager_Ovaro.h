#pragma once
// AdManager_Ovaro: the ad facade. Holds the string switches the backend answer sets and the
// interstitial request the screens make.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AdManager_Ovaro : public Behaviour {
 public:
  static inline Ref<AdManager_Ovaro> instance;
  /// True while a VPN connection is up.
  static inline bool VapnIsOn = false;

  std::string showaAd;
  std::string PreLoad;
  std::string Adtype;
  std::string appopenshow;
  std::string WalletShow;
  std::string Winfailads;
  std::string PrivacyPolicy;
  std::string ReviewPopup;
  std::string ReviewType;
  std::string AppPopUp;

  std::string Wingetbutton;

  // Kept for the whole run: the level choice and the pending rewarded-ad outcome.
  bool isLevelLoad = false;
  int sceneNumber = 0;
  bool isSecondsActive = false;
  int hardLevelTime = 0;  ///< seconds
  int coinReward = 0;
  bool isLevelShow = false;
  bool isRandomSurprise = false;
  bool isRandomSurpriseClaim = false;
  bool isSkipLevel = false;
  bool isAddSeconds = false;

  float intervalTime = 0;  ///< seconds
  float timer = 0;         ///< seconds

  void Awake() override;
  /// Interstitial request.
  void ConfirmInter();
  /// Clears every pending-reward flag.
  void resetBools();
  /// Rewarded-ad request for `placement` ("rt" or "dd").
  void Reward(const std::string& placement);
};
