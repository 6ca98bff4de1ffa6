#pragma once
// The puzzle collection's content: the pictures of content/puzzles/pictures.json, each drawn here in
// code and cut into nine jigsaw pieces, and the empty board every frame shows under its pieces.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct PuzzleLevelScriptableObject;
struct Sprite;

/// The picture is 3 x 3 cells of this many pixels (= canvas units on the puzzle screen).
inline constexpr int kPuzzleCell = 160;
/// A piece's image reaches this far past its cell on each side, for its tabs.
inline constexpr int kPuzzleTabMargin = 40;

struct PuzzlePicture {
  std::shared_ptr<PuzzleLevelScriptableObject> data;
  std::string name;
};

/// The pictures in id order (ids from 1). Each is painted once per run, the first time a screen shows one
/// of its images (the textures are deferred), so a run that never opens the collection paints none.
const std::vector<PuzzlePicture>& PuzzlePictures();
/// Where piece i's image is centred, from the picture's centre, canvas units (y up).
glm::vec2 PuzzlePieceOffset(int piece);
/// A single purple jigsaw piece with a star: the piece a level carries and the one that flies from it.
const std::shared_ptr<Sprite>& PuzzlePieceIcon();
/// The names of the drawings the picture list may ask for.
std::vector<std::string> PuzzleDrawingNames();
