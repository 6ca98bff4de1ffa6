#pragma once
// PuzzleLevelScriptableObject: one picture of the puzzle collection, with its piece images in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

/// Which of the puzzle screen's four frames shows a picture; the value is the frame's index.
enum class PuzzleType { RightBottom = 0, RightTop = 1, LeftBottom = 2, LeftTop = 3 };

struct PuzzleLevelScriptableObject {
  int puzzleID = 0;  ///< counted from 1
  PuzzleType puzzleType = PuzzleType::RightBottom;
  int completeReward = 0;  ///< carried with the picture; the completion pays through the puzzle pile
  std::vector<std::shared_ptr<Sprite>> puzzlePieces;
  std::shared_ptr<Sprite> board;  ///< the whole picture, faint, under the piece outlines; may be empty
};

/// The preference key of one piece: "Puzzle_{id - 1}_{piece}".
std::string PuzzlePieceKey(int puzzleID, std::size_t piece);
/// How many pieces of the picture are stored as collected (exactly 1).
int CollectedPieces(const PuzzleLevelScriptableObject& picture);
