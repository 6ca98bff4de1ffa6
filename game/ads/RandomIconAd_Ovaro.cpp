#include "game/ads/RandomIconAd_Ovaro.h"

void RandomIconAd_Ovaro::Awake() {
  if (!Instance) Instance = this;
}
