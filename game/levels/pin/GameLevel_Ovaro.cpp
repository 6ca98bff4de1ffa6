#include "game/levels/pin/GameLevel_Ovaro.h"

void GameLevel_Ovaro::Awake() {
  if (!Instance) Instance = this;
}
