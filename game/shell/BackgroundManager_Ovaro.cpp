#include "game/shell/BackgroundManager_Ovaro.h"

void BackgroundManager_Ovaro::Awake() {
  if (!Instance) Instance = this;
}

void BackgroundManager_Ovaro::SetBG(int BgNo) { bgImage->sprite = bgSprites.at(static_cast<std::size_t>(BgNo)); }
