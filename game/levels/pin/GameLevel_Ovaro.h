#pragma once
// GameLevel_Ovaro: the controller of the pin level being played.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class GameLevel_Ovaro : public Behaviour {
 public:
  static inline Ref<GameLevel_Ovaro> Instance;

  Ref<Text> ballScoreTxt;      ///< percentage label
  bool isPuzzlePiece = false;  ///< the level carries a puzzle piece
  Ref<GameObject> puzzlePiece;

  void Awake() override;
};
