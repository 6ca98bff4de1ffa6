#pragma once
// PictureSprite: a downloaded picture as a whole-picture sprite with its pivot at the centre. Kept in
// its own file so the engine's two picture types (downloaded and drawable) never meet in one unit.
#include <cstdint>
#include <memory>
#include <vector>

struct Sprite;

class PictureSprite {
 public:
  /// `rgba` holds width * height * 4 bytes, rows from the top.
  static std::shared_ptr<Sprite> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
};
