#pragma once
// PuzzleManager_Ovaro: the picture-puzzle collection; gives a newly won piece its place.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PuzzleManager_Ovaro : public Behaviour {
 public:
  static inline Ref<PuzzleManager_Ovaro> Instance;

  void Awake() override;
  /// Shows the piece just won in the puzzle holder.
  void setPuzzlePiece();
};
