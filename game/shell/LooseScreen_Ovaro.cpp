/*
 * Resets the lost-level panel whenever it is enabled, then turns its buttons into calls on the ad
 * manager and the scene loader. One random index, randNo, picks both the emoji and the headline,
 * so it is drawn before setText runs. The two rewarded buttons only raise a flag and request the
 * ad; neither the skip nor the extra seconds are granted here.
 */
#include "game/shell/LooseScreen_Ovaro.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/shell/GlobalValues_Ovaro.h"

void LooseScreen_Ovaro::OnEnable() {
  AppMetEvents_Ovaro::Instance->PopUpOpenEvent("Loose_Screen");
  randNo = Random::Range(0, static_cast<int>(emojis.size()));
  for (auto& e : emojis)
    if (e) e->SetActive(false);
  // The bound check matters for an empty list, which has no element to index.
  if (randNo < static_cast<int>(emojis.size()) && emojis[randNo]) emojis[randNo]->SetActive(true);
  setText();
  addMoreSecondsBtn->SetActive(false);
  if (GameLevel_Ovaro::Instance && GameLevel_Ovaro::Instance->isHardLevel) addMoreSecondsBtn->SetActive(true);
  if (bubbleAnim) bubbleAnim->SetActive(false);
}

void LooseScreen_Ovaro::setText() {
  static const char* lines[] = {"So Close!", "Almost!", "Pretty Close!"};
  // Indexes 0 to 5 share the three lines by remainder: 4 % 3 = 1 gives "Almost!". A larger index
  // leaves the text as it was.
  if (randNo >= 0 && randNo <= 5) looseTxt->text = lines[randNo % 3];
}

void LooseScreen_Ovaro::retryGame() {
  if (GoogleAdMob_Ovaro::Instash) GoogleAdMob_Ovaro::Instash->callOffAppopen();
  auto& events = *AppMetEvents_Ovaro::Instance;
  events.ButtonEvent("Level_Fail_Retry");
  auto& ads = *AdManager_Ovaro::instance;
  auto& level = *GameLevel_Ovaro::Instance;
  // Reported before the reload, while the level object still holds its figures. The saturating add
  // keeps the largest stored level from wrapping round.
  events.Level_Failed(SaturatingAdd(GlobalValues_Ovaro::GameLevel(), 1), level.isHardLevel, true, false, false, ads.isRandomSurprise,
                      ads.isRandomSurpriseClaim, level.levelTotalTime);
  if (ads.Wingetbutton == "true") ads.ConfirmInter();
  SceneManager::LoadSceneAsync(SceneManager::GetActiveSceneIndex());
}

void LooseScreen_Ovaro::skipLevel() {
  auto& ads = *AdManager_Ovaro::instance;
  ads.resetBools();
  // Raised after resetBools and before Reward, so that the flag is already in place when the ad is
  // requested.
  ads.isSkipLevel = true;
  ads.Reward("rt");
}

void LooseScreen_Ovaro::AddMoreSeconds() {
  auto& ads = *AdManager_Ovaro::instance;
  ads.resetBools();
  ads.isAddSeconds = true;
  ads.Reward("rt");
}
