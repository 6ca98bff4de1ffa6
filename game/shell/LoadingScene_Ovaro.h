#pragma once
// LoadingScene_Ovaro: decides when the loading scene is over. Fills the bar, waits for the backend
// answer, starts the ad networks once, gives the interstitial up to 15 s, shows the opening ad and
// loads the game scene; shows the review prompt once per installation.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "platform/analytics/AnalyticsService.h"

class LoadingScene_Ovaro : public Behaviour {
 public:
  static inline Ref<LoadingScene_Ovaro> instash;

  EventParameters eventParameters;
  float timeRemaining = 11;  ///< seconds for the whole bar
  Ref<Image> cooldown;
  std::string PreLoad;
  std::string showaAd;
  std::string InterTimer;
  std::string PrivacyPolicy;
  bool Try = true;
  bool Call = false;
  float Dar = 0;  ///< seconds of game time since the scene started
  std::string ReviewPopup;
  std::string ReviewType;
  std::string AppPopUp;
  bool solwe = true;
  bool Internet = true;
  std::vector<Ref<GameObject>> Star;
  Ref<GameObject> PopUpReview;
  int Show = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Forwards the backend answer's values to the ad facade and starts the audio ads.
  void Setid();
  void ShowStar(int show);
  void submitreview();
  void CancelReview();
  void Logreview(const std::string& review);
  void Hidepopup();
  void OnReviewPop();
  void LoadAds();
  Task DoSomething();

  /// The store's page of this app.
  static std::string StorePageAddress();
};
