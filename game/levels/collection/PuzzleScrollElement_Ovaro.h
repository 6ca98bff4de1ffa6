#pragma once
// PuzzleScrollElement_Ovaro: one picture in the puzzle list, with the pieces collected so far; tapping
// it opens the picture on the puzzle screen.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

struct PuzzleLevelScriptableObject;

class PuzzleScrollElement_Ovaro : public Behaviour {
 public:
  std::shared_ptr<PuzzleLevelScriptableObject> puzzleData;
  std::vector<Ref<Image>> puzzlePieces;

  void OnEnable() override;
  void SetPuzzlePiece();
  /// The entry's button: opens its picture directly.
  void OnClickDIrectPuzzle();
};
