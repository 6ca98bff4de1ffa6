#include "game/levels/collection/PlayerRace_Ovaro.h"

void PlayerRace_Ovaro::Awake() {
  if (!Instance) Instance = this;
}

void PlayerRace_Ovaro::ShowRaceResult() {}
void PlayerRace_Ovaro::setRaceData() {}

void PlayerRace_Ovaro::pushRank() {}
