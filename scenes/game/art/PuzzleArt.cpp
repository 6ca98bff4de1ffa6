/*
 * Paints the puzzle pictures in code and turns each into ten images: nine jigsaw pieces and one
 * board. PuzzlePictures reads the list once and builds sprites whose textures are still unpainted;
 * the first texture asked for its pixels makes the PaintOnce it shares with its nine siblings run
 * the drawing and cut it up. Pieces and board are cut with the same masks from PieceCuts, which is
 * why a piece fits exactly over its groove. Drawing is back to front, so the order of fills
 * decides what covers what. Picture pixels run y down, while PuzzlePieceOffset answers in canvas
 * units with y up.
 */
#include "scenes/game/art/PuzzleArt.h"

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/levels/collection/PuzzleLevelScriptableObject.h"
#include "scenes/game/ContentFile.h"
#include "scenes/game/art/PixelArt.h"

using art::Bitmap;
using glm::vec2;
using glm::vec4;

namespace {

// 3 x 160 = 480 pixels a side. The drawings below place things with plain numbers for a 480-pixel
// square, so a new cell size would not rescale them.
constexpr int kSize = kPuzzleCell * 3;
constexpr vec2 kAll{kSize, kSize};

// Takes channels as 0 to 255 but alpha as 0 to 1.
vec4 Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

/// An ellipse, visiting only its bounding box.
void Oval(Bitmap& b, vec2 c, vec2 radii, vec4 col) { b.Fill(art::Ellipse(c, radii), c - radii, c + radii, col); }
// `reach` is half the side of the square that is visited, not the shape's radius. It has to hold
// the whole shape plus a pixel or so of soft edge; whatever lies outside the square is not
// painted.
void FillIn(Bitmap& b, const art::Shape& s, vec2 c, float reach, vec4 col) { b.Fill(s, c - reach, c + reach, col); }

/// A puffy cloud of overlapping discs.
void Cloud(Bitmap& b, vec2 c, float s, vec4 col) {
  // The discs are joined into one shape and filled once. With a translucent colour, separate fills
  // would show a denser patch wherever two discs overlap.
  const art::Shape cloud = art::Union(art::Union(art::Circle(c + vec2(-30, 6) * s, 26 * s), art::Circle(c + vec2(0, -10) * s, 34 * s)),
                                      art::Union(art::Circle(c + vec2(32, 4) * s, 26 * s), art::Box(c + vec2(0, 16) * s, vec2(52, 14) * s, 14 * s)));
  FillIn(b, cloud, c, 90 * s, col);
}

// Draws a five-pointed star of two overlapping triangles: the upright one gives the top point and
// the two feet, the flat upside-down one gives the left and right points. No corner lies more than
// `r` from the centre along either axis, so a reach of r + 2 holds the star and its soft edge.
void Star(Bitmap& b, vec2 c, float r, vec4 col) {
  const art::Shape star = art::Union(art::Triangle(c + vec2(0, -r), c + vec2(r * 0.6f, r * 0.8f), c + vec2(-r * 0.6f, r * 0.8f)),
                                     art::Triangle(c + vec2(-r, -r * 0.25f), c + vec2(r, -r * 0.25f), c + vec2(0, r * 0.55f)));
  FillIn(b, star, c, r + 2, col);
}

// Stem first, then petals, then the yellow heart, so each layer hides the inner ends of the one
// before. The petals sit 72 degrees apart on a ring of radius 11; with their own radius of 9 they
// reach 20 pixels, inside the 24 visited.
void Flower(Bitmap& b, vec2 c, vec4 petal) {
  b.Fill(art::Line(c, c + vec2(0, 40), 5), c - vec2(10), c + vec2(10, 50), Rgb(60, 150, 70));
  for (int i = 0; i < 5; ++i) {
    const float a = 6.2831853f * i / 5.0f;
    FillIn(b, art::Circle(c + vec2(std::cos(a), std::sin(a)) * 11.0f, 9), c, 24, petal);
  }
  FillIn(b, art::Circle(c, 7), c, 10, Rgb(255, 214, 80));
}

void Meadow(Bitmap& b) {
  b.Gradient({0, 0}, kAll, Rgb(120, 196, 248), Rgb(214, 240, 255));
  // Twelve sun rays, one every 30 degrees, from 62 to 84 pixels out. The sun's disc has radius 50,
  // so a gap stays between disc and rays.
  for (int i = 0; i < 12; ++i) {
    const float a = 6.2831853f * i / 12.0f;
    const vec2 c{372, 100};
    FillIn(b, art::Line(c + vec2(std::cos(a), std::sin(a)) * 62.0f, c + vec2(std::cos(a), std::sin(a)) * 84.0f, 9), c, 92,
           Rgb(255, 220, 90, 0.9f));
  }
  FillIn(b, art::Circle({372, 100}, 50), {372, 100}, 56, Rgb(255, 206, 60));
  Cloud(b, {120, 90}, 1.0f, Rgb(255, 255, 255, 0.95f));
  Cloud(b, {250, 170}, 0.7f, Rgb(255, 255, 255, 0.9f));
  // The hills are ovals centred near or below the lower edge, so only their tops show. This one
  // visits (-140, 300) to (380, 640), well outside the 480-pixel picture, so Fill has to keep to
  // the bitmap itself.
  Oval(b, {120, 470}, {260, 170}, Rgb(120, 200, 90));
  Oval(b, {400, 500}, {260, 190}, Rgb(96, 180, 80));
  // A round tree on the far hill.
  b.Fill(art::Box({380, 300}, {12, 44}, 4), {360, 250}, {400, 350}, Rgb(140, 96, 60));
  const art::Shape crown = art::Union(art::Circle({380, 236}, 46), art::Union(art::Circle({346, 266}, 34), art::Circle({414, 266}, 34)));
  b.Fill(crown, {300, 180}, {460, 310}, Rgb(70, 160, 80));
  b.Fill(art::Circle({362, 222}, 12), {340, 200}, {380, 240}, Rgb(235, 80, 80));
  b.Fill(art::Circle({400, 252}, 12), {380, 230}, {420, 270}, Rgb(235, 80, 80));
  const std::array<vec4, 4> petals = {Rgb(255, 120, 150), Rgb(255, 255, 255), Rgb(190, 130, 250), Rgb(255, 160, 70)};
  const std::array<vec2, 8> at = {vec2{60, 380}, {130, 420}, {200, 370}, {90, 440}, {250, 430}, {320, 400}, {430, 420}, {40, 330}};
  // Eight flowers share four colours in turn: flowers 0 and 4 are both pink.
  for (std::size_t i = 0; i < at.size(); ++i) Flower(b, at[i], petals[i % petals.size()]);
}

// Every length is multiplied by `s`, so one set of numbers serves each size of fish. `dir` mirrors
// the tail, stripes and eye, while the top fin keeps the same slant whichever way the fish faces.
void Fish(Bitmap& b, vec2 c, float s, vec4 body, vec4 fin, bool left) {
  const float dir = left ? -1.0f : 1.0f;
  // The tail goes before the body: its tip lies 40 units behind the centre and the body reaches
  // 54, so the body hides the join.
  FillIn(b, art::Triangle(c + vec2(-dir * 40, 0) * s, c + vec2(-dir * 78, -30) * s, c + vec2(-dir * 78, 30) * s), c, 90 * s, fin);
  FillIn(b, art::Ellipse(c, vec2(54, 34) * s), c, 60 * s, body);
  FillIn(b, art::Triangle(c + vec2(-10, -26) * s, c + vec2(20, -26) * s, c + vec2(-4, -50) * s), c, 60 * s, fin);
  for (int k = 0; k < 2; ++k)
    FillIn(b, art::Line(c + vec2(dir * (-8 - 14 * k), -22) * s, c + vec2(dir * (-8 - 14 * k), 22) * s, 6 * s), c, 40 * s,
           vec4(1, 1, 1, 0.45f));
  FillIn(b, art::Circle(c + vec2(dir * 28, -6) * s, 9 * s), c + vec2(dir * 28, -6) * s, 12 * s, Rgb(255, 255, 255));
  // The pupil sits 2 units further forward than the white of the eye, so the fish looks where it
  // swims.
  FillIn(b, art::Circle(c + vec2(dir * 30, -6) * s, 5 * s), c + vec2(dir * 30, -6) * s, 8 * s, Rgb(40, 40, 60));
}

void Ocean(Bitmap& b) {
  b.Gradient({0, 0}, kAll, Rgb(110, 210, 240), Rgb(30, 110, 190));
  for (int i = 0; i < 5; ++i)
    b.Fill(art::Line({-20.0f + 120.0f * i, 30}, {60.0f + 120.0f * i, 30}, 10), {0, 10}, {kSize, 50}, vec4(1, 1, 1, 0.25f));
  Oval(b, {240, 540}, {330, 120}, Rgb(240, 214, 150));
  // Four strands of weed, each a zigzag of four strokes. A stroke starts where the last one ended:
  // k = 0 runs from (x - 8, 470) to (x + 8, 434), and k = 1 from there to (x - 8, 398). Changing
  // the 36-pixel step means changing 434 too, as it is 470 - 36.
  for (int i = 0; i < 4; ++i) {
    const float x = 40.0f + 130.0f * i;
    for (int k = 0; k < 4; ++k)
      b.Fill(art::Line({x + (k % 2 ? 8.0f : -8.0f), 470.0f - 36.0f * k}, {x + (k % 2 ? -8.0f : 8.0f), 434.0f - 36.0f * k}, 12),
             {x - 30, 300}, {x + 30, 480}, Rgb(60, 170, 90));
  }
  Fish(b, {150, 190}, 1.1f, Rgb(255, 150, 60), Rgb(255, 110, 40), false);
  Fish(b, {340, 300}, 0.9f, Rgb(250, 220, 70), Rgb(240, 170, 40), true);
  Fish(b, {330, 120}, 0.6f, Rgb(240, 110, 160), Rgb(210, 80, 140), true);
  const std::array<vec2, 7> bubbles = {vec2{60, 90}, {80, 60}, {250, 250}, {240, 220}, {430, 200}, {420, 160}, {440, 120}};
  // The radii cycle through 8, 11 and 14 pixels, so the widest ring still fits the reach of 16.
  for (std::size_t i = 0; i < bubbles.size(); ++i)
    FillIn(b, art::Outline(art::Circle(bubbles[i], 8.0f + 3.0f * (i % 3)), 3), bubbles[i], 16, vec4(1, 1, 1, 0.8f));
  // A starfish on the sand.
  Star(b, {90, 470}, 30, Rgb(250, 120, 100));
}

void NightSky(Bitmap& b) {
  b.Gradient({0, 0}, kAll, Rgb(24, 30, 80), Rgb(110, 70, 150));
  const std::array<vec2, 12> stars = {vec2{40, 40}, {120, 90}, {200, 30}, {260, 120}, {310, 60}, {80, 170},
                                      {170, 200}, {440, 220}, {20, 250}, {230, 250}, {420, 40}, {350, 190}};
  for (std::size_t i = 0; i < stars.size(); ++i) Star(b, stars[i], 7.0f + 4.0f * (i % 3), Rgb(255, 240, 170));
  // A crescent: the second circle, shifted up and right, is cut out of the first, which leaves the
  // lit part at the lower left.
  FillIn(b, art::Cut(art::Circle({380, 110}, 56), art::Circle({406, 92}, 50)), {380, 110}, 60, Rgb(255, 236, 160));
  Oval(b, {80, 500}, {280, 170}, Rgb(40, 60, 110));
  Oval(b, {420, 520}, {260, 200}, Rgb(54, 80, 130));
  // A cottage on the hill with a lit window.
  b.Fill(art::Box({160, 380}, {70, 50}, 4), {80, 320}, {240, 440}, Rgb(230, 170, 120));
  b.Fill(art::Triangle({76, 336}, {244, 336}, {160, 262}), {70, 255}, {250, 340}, Rgb(200, 80, 80));
  // The chimney follows the roof, so it stands in front of the slope.
  b.Fill(art::Box({208, 290}, {10, 22}), {190, 260}, {225, 315}, Rgb(150, 70, 70));
  b.Fill(art::Box({130, 372}, {20, 18}, 3), {105, 350}, {155, 395}, Rgb(255, 222, 100));
  b.Fill(art::Box({192, 398}, {18, 32}, 4), {170, 360}, {215, 432}, Rgb(140, 90, 60));
  // The window's glow comes last, as a faint disc that tints the wall already painted around it.
  b.Fill(art::Circle({130, 372}, 40), {80, 320}, {180, 420}, Rgb(255, 222, 100, 0.15f));
}

// Draws from back to front: ropes, basket, envelope, stripe, gloss. The envelope hides the upper
// ends of the ropes and the basket hides the lower ones. The ropes stay 3 pixels thick at any `s`.
void Balloon(Bitmap& b, vec2 c, float s, vec4 a, vec4 stripe) {
  const art::Shape body = art::Ellipse(c, vec2(52, 62) * s);
  const vec2 basket = c + vec2(0, 108) * s;
  for (float side : {-1.0f, 1.0f})
    FillIn(b, art::Line(c + vec2(side * 30, 48) * s, basket + vec2(side * 16, -10) * s, 3), c + vec2(0, 60) * s, 80 * s, Rgb(120, 90, 60));
  FillIn(b, art::Box(basket, vec2(20, 16) * s, 4 * s), basket, 30 * s, Rgb(170, 110, 60));
  FillIn(b, body, c, 70 * s, a);
  // The stripe's ellipse is slightly taller than the envelope (64 against 62), so the stripe runs
  // all the way from top to bottom; the intersection trims what would stick out.
  FillIn(b, art::Intersect(body, art::Ellipse(c, vec2(20, 64) * s)), c, 70 * s, stripe);
  FillIn(b, art::Ellipse(c + vec2(-20, -24) * s, vec2(10, 18) * s), c, 70 * s, vec4(1, 1, 1, 0.35f));
}

void Balloons(Bitmap& b) {
  b.Gradient({0, 0}, kAll, Rgb(255, 200, 150), Rgb(150, 210, 250));
  Cloud(b, {90, 330}, 1.1f, Rgb(255, 255, 255, 0.9f));
  Cloud(b, {390, 400}, 0.9f, Rgb(255, 255, 255, 0.85f));
  Cloud(b, {330, 80}, 0.6f, Rgb(255, 255, 255, 0.8f));
  Balloon(b, {130, 150}, 1.2f, Rgb(240, 90, 90), Rgb(255, 220, 90));
  Balloon(b, {330, 230}, 1.0f, Rgb(110, 150, 240), Rgb(255, 255, 255));
  Balloon(b, {250, 80}, 0.6f, Rgb(130, 210, 120), Rgb(250, 250, 160));
  Oval(b, {240, 560}, {360, 110}, Rgb(110, 180, 100));
  for (int i = 0; i < 6; ++i) b.Fill(art::Circle({30.0f + 84.0f * i, 462}, 22), {0, 430}, {kSize, kSize}, Rgb(80, 150, 80));
}

void Cupcake(Bitmap& b) {
  b.Gradient({0, 0}, kAll, Rgb(255, 214, 230), Rgb(255, 180, 205));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      // Odd rows shift by 40, half the spacing, which staggers the dots. The last dot of an odd
      // row is centred at x = 480, so only its left half shows.
      const vec2 c{40.0f + 80.0f * x + (y % 2) * 40.0f, 40.0f + 80.0f * y};
      FillIn(b, art::Circle(c, 6), c, 8, vec4(1, 1, 1, 0.45f));
    }
  // Wrapper with its folds, then the swirl of icing, the sprinkles and the cherry.
  const art::Shape wrapper = art::Union(art::Triangle({130, 300}, {350, 300}, {170, 440}), art::Triangle({350, 300}, {310, 440}, {170, 440}));
  // The two triangles share the diagonal from (350, 300) to (170, 440) and make one tapering cup.
  // Filled one by one, their soft edges would leave a thin seam along that diagonal.
  b.Fill(wrapper, {120, 290}, {360, 450}, Rgb(120, 190, 240));
  for (int i = 0; i < 5; ++i) {
    // The folds follow the cup's taper: t runs 0.1, 0.3, 0.5, 0.7, 0.9, and each line joins the
    // same fraction of the top edge (130 to 350) and of the bottom edge (170 to 310). The middle
    // fold is upright at x = 240.
    const float t = (i + 0.5f) / 5.0f;
    b.Fill(art::Line({130 + 220 * t, 300}, {170 + 140 * t, 440}, 7), {120, 290}, {360, 450}, Rgb(90, 160, 220));
  }
  const vec4 icing = Rgb(255, 250, 240);
  // Four tiers of one opaque colour, each narrower and higher than the last. They overlap
  // vertically, so they merge into a single swirl.
  b.Fill(art::Ellipse({240, 292}, {128, 34}), {100, 250}, {380, 330}, icing);
  b.Fill(art::Ellipse({240, 250}, {100, 36}), {130, 210}, {350, 290}, icing);
  b.Fill(art::Ellipse({240, 210}, {70, 32}), {160, 175}, {320, 245}, icing);
  b.Fill(art::Ellipse({240, 176}, {36, 24}), {200, 150}, {280, 200}, icing);
  const std::array<vec4, 4> colors = {Rgb(240, 90, 120), Rgb(90, 190, 240), Rgb(250, 200, 60), Rgb(130, 200, 110)};
  const std::array<vec2, 10> sprinkles = {vec2{170, 280}, {210, 300}, {260, 296}, {310, 284}, {190, 246},
                                          {240, 256}, {292, 244}, {214, 210}, {262, 214}, {240, 180}};
  for (std::size_t i = 0; i < sprinkles.size(); ++i) {
    const vec2 c = sprinkles[i];
    const vec2 d = (i % 2 ? vec2(6, -4) : vec2(6, 4));
    // The tilt changes every sprinkle and the colour repeats every fourth.
    FillIn(b, art::Line(c - d, c + d, 6), c, 12, colors[i % colors.size()]);
  }
  b.Fill(art::Line({246, 128}, {262, 98}, 5), {236, 90}, {270, 140}, Rgb(110, 160, 60));
  b.Fill(art::Circle({242, 144}, 22), {216, 118}, {268, 170}, Rgb(220, 40, 60));
  b.Fill(art::Circle({234, 136}, 6), {224, 126}, {244, 146}, vec4(1, 1, 1, 0.6f));
}

void Snowman(Bitmap& b) {
  b.Gradient({0, 0}, kAll, Rgb(140, 190, 240), Rgb(220, 236, 252));
  Oval(b, {240, 540}, {380, 140}, Rgb(250, 252, 255));
  const vec4 snow = Rgb(255, 255, 255);
  const vec4 shade = Rgb(215, 228, 245);
  // Each ball is a shaded disc with a slightly smaller white disc moved up and left over it, so
  // the shade shows as a crescent at the lower right.
  b.Fill(art::Circle({240, 380}, 86), {150, 290}, {330, 470}, shade);
  b.Fill(art::Circle({232, 372}, 80), {150, 290}, {330, 470}, snow);
  b.Fill(art::Circle({240, 250}, 62), {170, 180}, {310, 320}, shade);
  b.Fill(art::Circle({234, 244}, 58), {170, 180}, {310, 320}, snow);
  b.Fill(art::Circle({240, 150}, 46), {190, 100}, {290, 200}, shade);
  b.Fill(art::Circle({236, 146}, 43), {190, 100}, {290, 200}, snow);
  // Hat, eyes, carrot, scarf and buttons.
  b.Fill(art::Box({240, 104}, {56, 8}, 3), {180, 90}, {300, 120}, Rgb(50, 50, 70));
  b.Fill(art::Box({240, 74}, {36, 30}, 4), {200, 40}, {280, 110}, Rgb(50, 50, 70));
  b.Fill(art::Box({240, 92}, {36, 6}), {200, 80}, {280, 100}, Rgb(220, 60, 70));
  for (float x : {222.0f, 254.0f}) b.Fill(art::Circle({x, 138}, 6), {x - 8, 130}, {x + 8, 146}, Rgb(40, 40, 50));
  b.Fill(art::Triangle({236, 152}, {236, 166}, {286, 162}), {230, 148}, {290, 170}, Rgb(250, 140, 40));
  b.Fill(art::Box({240, 192}, {56, 12}, 10), {180, 176}, {300, 210}, Rgb(220, 60, 70));
  b.Fill(art::Box({270, 222}, {12, 30}, 8), {255, 190}, {285, 255}, Rgb(200, 50, 60));
  for (int i = 0; i < 3; ++i) {
    // The first two buttons sit on the middle ball at y = 228 and 258. The third gets 60 more and
    // lands on the bottom ball at y = 348, clear of the place where the balls meet.
    const vec2 c{238, 228.0f + 30.0f * i + (i == 2 ? 60.0f : 0.0f)};
    FillIn(b, art::Circle(c, 7), c, 9, Rgb(50, 50, 70));
  }
  for (float side : {-1.0f, 1.0f})
    b.Fill(art::Line({240 + side * 56, 240}, {240 + side * 120, 196}, 6), {100, 180}, {380, 260}, Rgb(130, 90, 60));
  const std::array<vec2, 10> flakes = {vec2{50, 60}, {120, 140}, {70, 250}, {400, 80}, {340, 170},
                                       {430, 270}, {380, 330}, {30, 360}, {150, 40}, {320, 40}};
  for (std::size_t i = 0; i < flakes.size(); ++i) FillIn(b, art::Circle(flakes[i], 5.0f + (i % 3) * 2.0f), flakes[i], 12, snow);
}

// The keys are what an entry's "drawing" in pictures.json must match exactly. A new picture needs
// its painting function and a line here; the map sorts by name, so the order of the lines has no
// effect.
const std::map<std::string, void (*)(Bitmap&)>& Drawings() {
  static const std::map<std::string, void (*)(Bitmap&)> drawings = {
      {"meadow", Meadow}, {"ocean", Ocean}, {"night", NightSky}, {"balloons", Balloons}, {"cupcake", Cupcake}, {"snowman", Snowman}};
  return drawings;
}

// Tabs: the edge between two cells bulges into one of them, the same way for both pieces. The pattern
// alternates so neighbouring pieces look different.
constexpr float kTabRadius = 24.0f;
// A tab reaches 10 + 24 = 34 pixels past the edge, within the 40 of kPuzzleTabMargin. Raise the
// radius or the offset beyond that and the tab is cut off at the border of the piece's image.
constexpr float kTabOffset = 10.0f;  // how far the tab's centre lies past the edge

/// Does the tab on the right edge of cell (row, col) bulge out of it (else into it)?
bool RightTabOut(int row, int col) { return (row + col) % 2 == 0; }
// The opposite parity to the right edge: a cell whose right tab bulges out has its bottom tab
// bulging in, and the reverse.
bool BottomTabOut(int row, int col) { return (row + col) % 2 == 1; }

/// The mask of piece (row, col) with its cell's top-left corner at `origin` (pixels, y down).
art::Shape PieceMask(int row, int col, vec2 origin) {
  // Starts from the plain cell and changes one side at a time, adding a disc for a tab or cutting
  // one for a notch. The outer sides of the picture stay straight.
  const float c = kPuzzleCell;
  art::Shape shape = art::Box(origin + vec2(c * 0.5f), vec2(c * 0.5f), 3.0f);
  auto edge = [&](bool exists, bool out, vec2 mid, vec2 outward) {
    if (!exists) return;
    // `mid` is the middle of the side and `outward` points away from the cell, so a positive
    // offset puts the disc's centre outside and a negative one inside.
    const art::Shape tab = art::Circle(mid + outward * (out ? kTabOffset : -kTabOffset), kTabRadius);
    shape = out ? art::Union(shape, tab) : art::Cut(shape, tab);
  };
  edge(col < 2, RightTabOut(row, col), origin + vec2(c, c * 0.5f), {1, 0});
  // The left and top sides ask the neighbour that owns the edge and negate the answer, so both
  // pieces use the same disc. Between cells (0, 0) and (0, 1) the tab leaves the first: one adds a
  // disc centred 10 pixels right of the shared edge, the other cuts that very disc.
  edge(col > 0, !RightTabOut(row, col - 1), origin + vec2(0, c * 0.5f), {-1, 0});
  edge(row < 2, BottomTabOut(row, col), origin + vec2(c * 0.5f, c), {0, 1});
  edge(row > 0, !BottomTabOut(row - 1, col), origin + vec2(c * 0.5f, 0), {0, -1});
  return shape;
}

// The cut is the same for every picture: each piece's mask, its light inner rim and its dark edge are
// worked out once, in the piece image's own pixels.
struct PieceCut {
  // All three cover the full 240 x 240 piece image, margin included, so they can be laid on it at
  // (0, 0).
  art::Coverage mask, rim, edge;
};

const std::array<PieceCut, 9>& PieceCuts() {
  static const std::array<PieceCut, 9> cuts = [] {
    std::array<PieceCut, 9> out;
    constexpr int kImage = kPuzzleCell + 2 * kPuzzleTabMargin;
    for (int piece = 0; piece < 9; ++piece) {
      const art::Shape mask = PieceMask(piece / 3, piece % 3, vec2(kPuzzleTabMargin));
      // The rim is trimmed by the mask and stays inside the piece. The edge line is not trimmed,
      // so it can also cover pixels just outside the mask.
      out[static_cast<std::size_t>(piece)] = {art::Rasterize(mask, kImage, kImage),
                                              art::Rasterize(art::Intersect(art::Outline(mask, 5), mask), kImage, kImage),
                                              art::Rasterize(art::Outline(mask, 2.5f), kImage, kImage)};
    }
    return out;
  }();
  return cuts;
}

// Top-left corner of a piece's image in the picture, margin included: piece 5 (row 1, column 2)
// gives (280, 120). Pieces in the first row or column get a coordinate of -40, so Cutout and Fill
// must cope with an area that starts outside the picture.
glm::ivec2 PieceOrigin(int piece) {
  return {(piece % 3) * kPuzzleCell - kPuzzleTabMargin, (piece / 3) * kPuzzleCell - kPuzzleTabMargin};
}

Bitmap Piece(const Bitmap& picture, int piece) {
  const PieceCut& cut = PieceCuts()[static_cast<std::size_t>(piece)];
  // The cutout comes before the two fills because it scales the alpha of what it copies; the rim
  // and edge are then laid on the finished piece.
  Bitmap out = picture.Cutout(PieceOrigin(piece), cut.mask);
  // A soft rim, so each piece reads as a piece on the picture.
  out.Fill(cut.rim, {0, 0}, vec4(1, 1, 1, 0.35f));
  out.Fill(cut.edge, {0, 0}, vec4(0.2f, 0.15f, 0.1f, 0.35f));
  return out;
}

Bitmap Board(const Bitmap& picture) {
  Bitmap b(kSize, kSize);
  b.Gradient({0, 0}, kAll, Rgb(246, 236, 220), Rgb(240, 228, 210));
  // The finished picture shows faintly, so the player sees what the pieces make.
  b.Draw(picture, 0.22f);
  // Uses the pieces' own edge lines at their own origins, so each groove matches the piece that
  // belongs there. An inner edge is drawn by both its neighbours, which is why the colour is
  // opaque.
  for (int piece = 0; piece < 9; ++piece) b.Fill(PieceCuts()[static_cast<std::size_t>(piece)].edge, PieceOrigin(piece), Rgb(190, 170, 145));
  return b;
}

// The textures are given this size before any pixel exists, so it has to equal the size of the
// bitmaps Piece makes, which comes from `kImage` in PieceCuts.
constexpr int kPieceImage = kPuzzleCell + 2 * kPuzzleTabMargin;
constexpr int kBoardImage = 9;  // after the nine pieces

// A picture is painted the first time a screen shows one of its images (a run that never opens the
// collection paints none): the drawing is made once then and cut into its pieces and its board, and
// each image's texture takes its own pixels.
class PaintOnce {
 public:
  // Keeps only the function pointer; nothing is painted until the first Take.
  explicit PaintOnce(void (*draw)(Bitmap&)) : draw_(draw) {}
  std::vector<std::uint8_t> Take(int image) {
    if (!painted_) Paint();
    // Moves the pixels out, so this object doesn't hold a second copy once a texture has them.
    // Each image can therefore be taken once; asking again for the same number gives an empty
    // vector.
    return std::move(images_[static_cast<std::size_t>(image)]);
  }

 private:
  void Paint() {
    painted_ = true;
    // The full picture lives only during this call. What stays is nine pieces of 230,400 bytes and
    // a board of 921,600, each until its Take.
    Bitmap picture(kSize, kSize);
    draw_(picture);
    for (int i = 0; i < 9; ++i) images_[static_cast<std::size_t>(i)] = Piece(picture, i).ToRgba();
    images_[kBoardImage] = Board(picture).ToRgba();
  }
  void (*draw_)(Bitmap&);
  bool painted_ = false;
  std::array<std::vector<std::uint8_t>, 10> images_;
};

// The loader holds a share of the PaintOnce, so the painter lives as long as some texture may
// still need it. `size` must match the image: kPieceImage for 0 to 8, kSize for the board.
std::shared_ptr<Sprite> Deferred(const std::shared_ptr<PaintOnce>& paint, int image, int size, const std::string& name) {
  return Sprite::Create(name, Texture::CreateDeferred(size, size, [paint, image] { return paint->Take(image); }));
}

// An unknown name throws std::out_of_range, which PuzzlePictures catches and logs.
PuzzleType FrameByName(const std::string& name) {
  static const std::map<std::string, PuzzleType> frames = {{"RightBottom", PuzzleType::RightBottom},
                                                           {"RightTop", PuzzleType::RightTop},
                                                           {"LeftBottom", PuzzleType::LeftBottom},
                                                           {"LeftTop", PuzzleType::LeftTop}};
  return frames.at(name);
}

}  // namespace

// The middle piece is the origin. Rows count downwards but canvas y points up, hence 1 - row:
// piece 0 gives (-160, 160) and piece 5 gives (160, 0).
glm::vec2 PuzzlePieceOffset(int piece) {
  return {static_cast<float>((piece % 3 - 1) * kPuzzleCell), static_cast<float>((1 - piece / 3) * kPuzzleCell)};
}

// Painted in full on the first call, unlike the pictures, and kept for the rest of the run.
const std::shared_ptr<Sprite>& PuzzlePieceIcon() {
  static const std::shared_ptr<Sprite> icon = [] {
    constexpr int kIcon = kPuzzleCell + 2 * kPuzzleTabMargin;
    // Piece 4 (the middle one) has a tab or a notch on every side.
    const art::Shape mask = PieceMask(1, 1, vec2(kPuzzleTabMargin));
    Bitmap b(kIcon, kIcon);
    const vec2 all(kIcon);
    b.Fill(mask, {0, 0}, all, Rgb(150, 110, 230));
    b.Fill(art::Intersect(art::Outline(mask, 14), mask), {0, 0}, all, Rgb(190, 160, 250));
    // The dark outline goes on after the body and the light border, so it lies on top of both.
    b.Fill(art::Outline(mask, 5), {0, 0}, all, Rgb(90, 60, 160));
    Star(b, all * 0.5f, 44, Rgb(255, 220, 90));
    return b.ToSprite("puzzlePieceIcon");
  }();
  return icon;
}

// Names come out in the map's alphabetical order, from "balloons" to "snowman".
std::vector<std::string> PuzzleDrawingNames() {
  std::vector<std::string> names;
  for (auto& [name, draw] : Drawings()) names.push_back(name);
  return names;
}

// Reads the list on the first call and keeps the result, even when reading fails: a corrected file
// is only seen in the next run.
const std::vector<PuzzlePicture>& PuzzlePictures() {
  static const std::vector<PuzzlePicture> pictures = [] {
    std::vector<PuzzlePicture> out;
    const std::string path = ContentFile("puzzles/pictures.json");
    try {
      std::ifstream in(path);
      const auto doc = nlohmann::json::parse(in);
      int expectedId = 1;
      for (const auto& entry : doc.at("pictures")) {
        PuzzlePicture p;
        p.data = std::make_shared<PuzzleLevelScriptableObject>();
        p.data->puzzleID = entry.at("id").get<int>();
        // Ids have to run 1, 2, 3 with no gap or repeat, so a picture's place in the vector is its
        // id minus 1.
        if (p.data->puzzleID != expectedId++) throw std::runtime_error("picture ids must count up from 1");
        p.data->puzzleType = FrameByName(entry.at("frame").get<std::string>());
        p.data->completeReward = entry.at("reward").get<int>();
        p.name = entry.at("name").get<std::string>();
        const std::string drawing = entry.at("drawing").get<std::string>();
        // One painter per entry, shared by its ten textures. Two entries that name the same
        // drawing would each paint it.
        const auto paint = std::make_shared<PaintOnce>(Drawings().at(drawing));
        for (int i = 0; i < 9; ++i) p.data->puzzlePieces.push_back(Deferred(paint, i, kPieceImage, drawing + "_" + std::to_string(i)));
        p.data->board = Deferred(paint, kBoardImage, kSize, drawing + "_board");
        // Added only when complete. If an entry throws, it is dropped with all that follow, while
        // the earlier ones stay: a bad third entry leaves two pictures.
        out.push_back(std::move(p));
      }
    } catch (const std::exception& e) {
      // A missing file, broken JSON, a missing key or an unknown name all end here; the caller
      // just gets a shorter or empty list.
      Log::Error("puzzle: " + path + ": " + e.what());
    }
    return out;
  }();
  return pictures;
}
