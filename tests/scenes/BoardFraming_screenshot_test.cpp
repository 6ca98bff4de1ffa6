#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Picture {
  SDL_Surface* s = nullptr;
  explicit Picture(const std::string& path) {
    if (SDL_Surface* raw = IMG_Load(path.c_str())) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Picture() { SDL_FreeSurface(s); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  [[nodiscard]] SDL_Color At(int x, int y) const {
    auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

// The slate blue of the board's walls, lit or in shade, and the cup's green.
bool Wall(SDL_Color c) { return c.r < 130 && c.g < 145 && c.b > c.r + 40 && c.b > c.g + 20; }
bool Cup(SDL_Color c) { return c.g > 130 && c.g > c.r + 50 && c.g > c.b + 70; }

// Level 1 in the program's own window at a window shape: how much of the window its board takes.
struct Framed {
  float widthShare = 0, heightShare = 0;
};

Framed ShootLevelOne(int width, int height) {
  const fs::path dir = fs::path(OVARO_BINARY_DIR) / "screenshots" / ("framing-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path shot = dir / ("level1-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
  std::ofstream(dir / "shot.txt") << "waitfor Pin_1 240\nwaitreal 0.5\nclickif closeDailyBtn\nwaitreal 0.5\nscreenshot "
                                  << shot.string() << "\n";
  const std::string cmd = std::string(OVARO_BINARY_DIR) + "/ovaro --data-dir '" + (dir / "data").string() +
                          "' --set window.width=" + std::to_string(width) + " --set window.height=" + std::to_string(height) +
                          " --set debug.preLoad=false --set loading.reviewPopup=false --set debug.startupNetwork=false"
                          " --script '" + (dir / "shot.txt").string() + "' > '" + (dir / "run.out").string() + "' 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  Picture p(shot.string());
  EXPECT_NE(p.s, nullptr) << shot;
  if (!p.s) return {};
  EXPECT_EQ(p.s->w, width);
  EXPECT_EQ(p.s->h, height);
  // Across the middle rows only the board is drawn: the HUD keeps to the top and bottom.
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = height * 3 / 10; y < height * 7 / 10; ++y)
    for (int x = 0; x < width; ++x)
      if (Wall(p.At(x, y))) left = std::min(left, x), right = std::max(right, x);
  // Up and down: from the roof's wall to the cup's floor, in the board's columns.
  for (int y = 0; y < height; ++y)
    for (int x = std::max(0, left); x <= right; ++x) {
      const SDL_Color c = p.At(x, y);
      if (Wall(c) || Cup(c)) top = std::min(top, y), bottom = std::max(bottom, y);
    }
  fs::remove_all(dir);
  if (right < left || bottom < top) return {};
  return {static_cast<float>(right - left + 1) / width, static_cast<float>(bottom - top + 1) / height};
}

// At a phone's shape, a tall phone's and a desktop's, the board is as large as the room between the
// HUD and the buttons lets it be: it spans the window's width, or (a tall board) most of its height.
// One test a shape, so a loaded machine gives each its own time.
void ExpectTheBoardFillsItsRoom(int width, int height) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
  const Framed f = ShootLevelOne(width, height);
  EXPECT_GT(std::max(f.widthShare / 0.9f, f.heightShare / 0.6f), 1.0f)
      << "the board takes " << f.widthShare << " of the width and " << f.heightShare << " of the height";
  EXPECT_LE(f.widthShare, 1.0f);
}

TEST(BoardFramingPicture, PhoneShapeTheBoardFillsTheRoomBetweenTheHudAndTheButtons) { ExpectTheBoardFillsItsRoom(450, 800); }
TEST(BoardFramingPicture, TallPhoneShapeTheBoardFillsTheRoomBetweenTheHudAndTheButtons) { ExpectTheBoardFillsItsRoom(360, 800); }
TEST(BoardFramingPicture, DesktopShapeTheBoardFillsTheRoomBetweenTheHudAndTheButtons) { ExpectTheBoardFillsItsRoom(800, 600); }

}  // namespace
