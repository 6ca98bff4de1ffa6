/*
 * Paints the race's place badges and trophies from simple shapes, coloured by one table of metals.
 * RaceBadges and RaceTrophies build their sprite lists on the first call, but each image is
 * painted on its own only when its texture asks for pixels. Places count from 0 in here, while the
 * sprite names and the digits on the badges count from 1.
 */
#include "scenes/game/art/RaceArt.h"

#include <array>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "scenes/game/art/PixelArt.h"

namespace {

// `dark` serves for rims and shadowed parts, `base` for the main face, `light` for highlights and
// the star.
struct Metal {
  glm::vec4 light, base, dark;
};

// Indexed by place from 0. Badges use all five rows and trophies the first three; a further place
// needs a row here first, as `at` throws past the end.
constexpr std::array<Metal, 5> kMetals = {{
    {{1.00f, 0.93f, 0.55f, 1}, {1.00f, 0.78f, 0.18f, 1}, {0.80f, 0.52f, 0.08f, 1}},
    {{0.97f, 0.97f, 1.00f, 1}, {0.78f, 0.80f, 0.86f, 1}, {0.52f, 0.55f, 0.63f, 1}},
    {{1.00f, 0.80f, 0.62f, 1}, {0.85f, 0.53f, 0.30f, 1}, {0.60f, 0.33f, 0.16f, 1}},
    {{0.70f, 0.82f, 1.00f, 1}, {0.40f, 0.62f, 0.95f, 1}, {0.25f, 0.40f, 0.72f, 1}},
    {{0.80f, 0.76f, 0.92f, 1}, {0.60f, 0.55f, 0.75f, 1}, {0.42f, 0.38f, 0.55f, 1}},
}};

constexpr int kBadgeSize = 96;
constexpr int kTrophySize = 256;

art::Bitmap Badge(int place) {
  constexpr int kSize = kBadgeSize;
  const Metal& m = kMetals.at(static_cast<std::size_t>(place));
  art::Bitmap b(kSize, kSize);
  const glm::vec2 c{kSize * 0.5f, kSize * 0.5f};
  b.Fill(art::Circle(c, 46), {0, 0}, {kSize, kSize}, m.dark);
  // Radius 41 over 46 leaves a dark rim 5 pixels wide. The outer disc stops 2 pixels short of the
  // 96-pixel image's border, which gives its soft edge room.
  b.Fill(art::Circle(c, 41), {0, 0}, {kSize, kSize}, m.base);
  b.Fill(art::Circle(c - glm::vec2(10, 12), 18), {0, 0}, {kSize, kSize}, glm::vec4(m.light.r, m.light.g, m.light.b, 0.55f));
  // A faint black copy, shifted by (1, 2), goes down first and becomes the white digit's shadow.
  b.Digit(place + 1, c + glm::vec2(1, 2), 46, {0.0f, 0.0f, 0.0f, 0.25f});
  b.Digit(place + 1, c, 46, {1, 1, 1, 1});
  return b;
}

art::Bitmap Trophy(int place) {
  constexpr int kSize = kTrophySize;
  const Metal& m = kMetals.at(static_cast<std::size_t>(place));
  art::Bitmap b(kSize, kSize);
  const glm::vec2 all{kSize, kSize};
  // Handles first, so the bowl covers their inner ends.
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec2 hc{128 + side * 66, 92};
    // Each handle is a ring 14 pixels thick, centred at x = 62 or 194.
    b.Fill(art::Cut(art::Circle(hc, 34), art::Circle(hc, 20)), {0, 0}, all, m.dark);
  }
  // The bowl: a wide half ellipse under a straight rim.
  const art::Shape bowl = art::Intersect(art::Ellipse({128, 60}, {76, 104}), art::Box({128, 110}, {80, 56}));
  // The box cuts the ellipse off above y = 54, so the bowl runs from there down to y = 164.
  b.Fill(bowl, {40, 50}, {216, 170}, m.dark);
  // The same form with radii 8 pixels smaller, which leaves a dark border around the face.
  b.Fill(art::Intersect(art::Ellipse({128, 60}, {68, 96}), art::Box({128, 112}, {72, 50})), {40, 50}, {216, 170}, m.base);
  b.Fill(art::Ellipse({100, 100}, {16, 40}), {70, 50}, {130, 150}, glm::vec4(m.light.r, m.light.g, m.light.b, 0.7f));
  b.Fill(art::Box({128, 58}, {80, 8}, 6), {40, 40}, {216, 80}, m.dark);
  // Stem, knot and the stepped base.
  b.Fill(art::Box({128, 180}, {14, 18}, 4), {100, 150}, {160, 210}, m.dark);
  // The knot hides the join between the bowl's bottom and the stem.
  b.Fill(art::Ellipse({128, 168}, {24, 9}), {100, 150}, {160, 190}, m.base);
  b.Fill(art::Box({128, 206}, {46, 10}, 5), {70, 190}, {190, 230}, m.base);
  b.Fill(art::Box({128, 226}, {62, 14}, 6), {60, 205}, {200, 250}, m.dark);
  b.Fill(art::Box({128, 226}, {30, 7}, 3), {90, 210}, {170, 240}, m.light);
  // A star on the bowl.
  const glm::vec2 s{140, 108};
  art::Shape star = art::Triangle(s + glm::vec2(0, -22), s + glm::vec2(13, 16), s + glm::vec2(-13, 16));
  // Both triangles become one shape, so the star is filled once.
  star = art::Union(star, art::Triangle(s + glm::vec2(-21, -6), s + glm::vec2(21, -6), s + glm::vec2(0, 12)));
  b.Fill(star, s - glm::vec2(24), s + glm::vec2(24), m.light);
  return b;
}

// Painted the first time a screen shows it: most runs never open the race's screens.
std::shared_ptr<Sprite> WhenShown(const std::string& name, int size, art::Bitmap (*paint)(int), int place) {
  // The loader keeps just the function and the place. `size` must be the side of the bitmap
  // `paint` returns, 96 for Badge and 256 for Trophy, since the texture is created before the
  // bitmap exists.
  return Sprite::Create(name, Texture::CreateDeferred(size, size, [paint, place] { return paint(place).ToRgba(); }));
}

}  // namespace

const std::vector<std::shared_ptr<Sprite>>& RaceBadges() {
  static const std::vector<std::shared_ptr<Sprite>> badges = [] {
    std::vector<std::shared_ptr<Sprite>> out;
    // Index i holds place i + 1, named "rank1" to "rank5".
    for (int i = 0; i < 5; ++i) out.push_back(WhenShown("rank" + std::to_string(i + 1), kBadgeSize, Badge, i));
    return out;
  }();
  return badges;
}

const std::vector<std::shared_ptr<Sprite>>& RaceTrophies() {
  static const std::vector<std::shared_ptr<Sprite>> trophies = [] {
    std::vector<std::shared_ptr<Sprite>> out;
    for (int i = 0; i < 3; ++i) out.push_back(WhenShown("trophy" + std::to_string(i + 1), kTrophySize, Trophy, i));
    return out;
  }();
  return trophies;
}
