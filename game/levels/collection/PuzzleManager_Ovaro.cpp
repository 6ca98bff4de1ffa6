#include "game/levels/collection/PuzzleManager_Ovaro.h"

void PuzzleManager_Ovaro::Awake() {
  if (!Instance) Instance = this;
}

void PuzzleManager_Ovaro::setPuzzlePiece() {}
