// The app's three notification icons, drawn at start: the game's mark (a ball in a cup), the wallet
// and the gift, white on the game's colours, in a round badge.
#include <cmath>

#include "platform/notifications/NotificationPresenter.h"

namespace {

struct Rgb {
  std::uint8_t r, g, b;
};

// A square RGBA buffer painted in call order: later shapes overwrite earlier ones without
// blending, so cut-outs are simply drawn in the badge colour.
class Canvas {
 public:
  // Zeroed pixels are fully transparent, so the corners outside the disc stay see-through.
  explicit Canvas(Rgb back) : px_(kNotificationIconSize * kNotificationIconSize * 4, 0) {
    Disc(32, 32, 31, back);
  }
  void Disc(float cx, float cy, float radius, Rgb c) {
    Fill([&](float x, float y) { return std::hypot(x - cx, y - cy) <= radius; }, c);
  }
  void Box(float x0, float y0, float x1, float y1, Rgb c) {
    Fill([&](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, c);
  }
  // Leaves the canvas without pixels; nothing may be drawn on it afterwards.
  std::vector<std::uint8_t> Take() { return std::move(px_); }

 private:
  template <class Inside>
  void Fill(Inside inside, Rgb c) {
    // Pixels are tested at their centres: a box from 16 to 48 covers pixels 16 to 47. Parts of a
    // shape beyond the canvas are clipped.
    for (int y = 0; y < kNotificationIconSize; ++y)
      for (int x = 0; x < kNotificationIconSize; ++x)
        if (inside(x + 0.5f, y + 0.5f)) {
          // Rows are stored top to bottom: pixel (2, 1) starts at byte (1 * 64 + 2) * 4 = 264.
          std::uint8_t* p = &px_[(y * kNotificationIconSize + x) * 4];
          p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
  }
  std::vector<std::uint8_t> px_;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kPurple{168, 133, 230};
constexpr Rgb kGreen{107, 204, 115};
constexpr Rgb kPink{245, 140, 168};
constexpr Rgb kGold{255, 209, 64};

}  // namespace

std::vector<std::uint8_t> NotificationIconPixels(const std::string& name) {
  if (name == "icon_0") {
    Canvas c(kPurple);
    c.Disc(32, 22, 9, kGold);
    c.Box(16, 34, 48, 48, kWhite);
    c.Box(20, 48, 44, 52, kWhite);
    return c.Take();
  }
  if (name == "icon_1") {
    Canvas c(kGreen);
    c.Box(14, 20, 50, 46, kWhite);
    // Must follow the white body, out of which it cuts the clasp.
    c.Box(38, 28, 50, 38, kGreen);
    c.Disc(43, 33, 3, kWhite);
    return c.Take();
  }
  if (name == "icon_2") {
    Canvas c(kPink);
    c.Box(16, 28, 48, 50, kWhite);
    c.Box(13, 21, 51, 28, kWhite);
    // Splits both white boxes with one stripe.
    c.Box(29, 21, 35, 50, kPink);
    c.Disc(26, 16, 5, kWhite);
    c.Disc(38, 16, 5, kWhite);
    return c.Take();
  }
  return {};
}
