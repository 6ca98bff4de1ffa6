#pragma once
// The puzzle collection's objects in the game scene: the list of pictures (on the puzzle view's window)
// and the puzzle screen with its four frames, tap button, unlock button and the completion's pile.
class GameManager;
class Transform;

/// Fills gm->puzzlesData from the picture list.
void LoadPuzzlePictures(GameManager* gm);
/// The list of pictures on the puzzle view's window, one entry per picture.
void FillPuzzleList(Transform* window);
/// The puzzle screen (gm->PuzzleHolder) and its pile of coins (gm->puzzleCoinEffect), built hidden,
/// after the list it returns to.
void BuildPuzzleScreen(Transform* canvas, GameManager* gm);
