#pragma once
// PlayerRace_Ovaro: the race event that ranks the player among five racers.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PlayerRace_Ovaro : public Behaviour {
 public:
  static inline Ref<PlayerRace_Ovaro> Instance;

  int remainRaceLevel = 0;  ///< race levels left before the result

  void Awake() override;
  void ShowRaceResult();
  /// Fills the race result screen.
  void setRaceData();
  /// Moves the player up the race ranking after a won race level.
  void pushRank();
};
