#pragma once
// PuzzleController_Ovaro: one of the puzzle screen's four picture frames. Piece slot i is child i of
// the frame and shows the picture's piece i once that piece is collected.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

struct PuzzleLevelScriptableObject;

class PuzzleController_Ovaro : public Behaviour {
 public:
  std::shared_ptr<PuzzleLevelScriptableObject> puzzleData;
  std::vector<Ref<Image>> puzzlePieces;

  void OnEnable() override;
  void Start() override;
  /// Shows the collected pieces of `puzzleData` and hides the others.
  void SetPuzzle();
};

/// Shows slot i with the picture's sprite i when piece i is collected, hides it otherwise; a board image
/// (the frame's own, under its slots) takes the picture's board.
void ShowCollectedPieces(const PuzzleLevelScriptableObject& picture, const std::vector<Ref<Image>>& slots, Image* board);
