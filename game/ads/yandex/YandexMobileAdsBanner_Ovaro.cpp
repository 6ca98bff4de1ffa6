#include "game/ads/yandex/YandexMobileAdsBanner_Ovaro.h"

void YandexMobileAdsBanner_Ovaro::Awake() {
  if (!Insatsh) Insatsh = this;
}
