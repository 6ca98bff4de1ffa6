/*
 * Builds the preference keys of puzzle pieces and counts collected pieces through them; piece 4 of
 * picture 1 is stored under "Puzzle_0_4".
 */
#include "game/levels/collection/PuzzleLevelScriptableObject.h"

#include "engine/prefs/PlayerPrefs.h"

std::string PuzzlePieceKey(int puzzleID, std::size_t piece) {
  return "Puzzle_" + std::to_string(puzzleID - 1) + "_" + std::to_string(piece);
}

int CollectedPieces(const PuzzleLevelScriptableObject& picture) {
  int count = 0;
  for (std::size_t i = 0; i < picture.puzzlePieces.size(); ++i)
    if (PlayerPrefs::GetInt(PuzzlePieceKey(picture.puzzleID, i), 0) == 1) ++count;
  return count;
}
