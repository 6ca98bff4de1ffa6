/*
 * Draws a picture's collected pieces from PlayerPrefs, for the frames here and, through
 * ShowCollectedPieces, for the puzzle list. Nothing is cached, so SetPuzzle() has to run again
 * after a piece is stored or puzzleData changes.
 */
#include "game/levels/collection/PuzzleController_Ovaro.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/levels/collection/PuzzleLevelScriptableObject.h"

void ShowCollectedPieces(const PuzzleLevelScriptableObject& picture, const std::vector<Ref<Image>>& slots, Image* board) {
  if (board && picture.board) board->sprite = picture.board;
  // Slots beyond the picture's last piece are left as they are.
  for (std::size_t i = 0; i < picture.puzzlePieces.size() && i < slots.size(); ++i) {
    const bool collected = PlayerPrefs::GetInt(PuzzlePieceKey(picture.puzzleID, i), 0) == 1;
    if (collected) slots[i]->sprite = picture.puzzlePieces[i];
    slots[i]->gameObject()->SetActive(collected);
  }
}

void PuzzleController_Ovaro::OnEnable() { SetPuzzle(); }

void PuzzleController_Ovaro::Start() {
  // One key serves every frame, so zeros are written for a single picture; a piece without an
  // entry reads as 0 anyway.
  if (!PlayerPrefs::HasKey("collectPuzzle") && puzzleData) {
    for (std::size_t i = 0; i < puzzleData->puzzlePieces.size(); ++i)
      PlayerPrefs::SetInt(PuzzlePieceKey(puzzleData->puzzleID, i), 0);
    PlayerPrefs::SetInt("collectPuzzle", 1);
  }
  SetPuzzle();
}

void PuzzleController_Ovaro::SetPuzzle() {
  if (puzzleData) ShowCollectedPieces(*puzzleData, puzzlePieces, gameObject()->GetComponent<Image>());
}
