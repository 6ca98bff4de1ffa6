#pragma once
// PuzzleLevelScriptableObject: one picture of the puzzle collection, with its piece images in order.
#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"

struct PuzzleLevelScriptableObject {
  int puzzleID = 0;  ///< counted from 1
  std::vector<std::shared_ptr<Sprite>> puzzlePieces;
};
