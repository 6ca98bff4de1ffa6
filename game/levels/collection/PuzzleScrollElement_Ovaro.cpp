/*
 * Draws one list entry and opens its picture by leaving a request in GameManager, which
 * PuzzleManager_Ovaro::OnEnable picks up.
 */
#include "game/levels/collection/PuzzleScrollElement_Ovaro.h"

#include "engine/core/GameObject.h"
#include "game/levels/collection/PuzzleController_Ovaro.h"
#include "game/levels/collection/PuzzleLevelScriptableObject.h"
#include "game/shell/GameManager.h"

void PuzzleScrollElement_Ovaro::OnEnable() { SetPuzzlePiece(); }

void PuzzleScrollElement_Ovaro::SetPuzzlePiece() {
  if (puzzleData) ShowCollectedPieces(*puzzleData, puzzlePieces, nullptr);
}

void PuzzleScrollElement_Ovaro::OnClickDIrectPuzzle() {
  auto& gm = *GameManager::Instance;
  // Both values must be set before the holder is activated, since the puzzle screen reads them in
  // OnEnable. The index counts from 0: picture 3 becomes 2.
  gm.isDirectPuzzle = true;
  gm.puzzleID = puzzleData->puzzleID - 1;
  gm.PuzzleHolder->SetActive(true);
}
