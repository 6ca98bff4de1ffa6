/*
 * Draws board objects as vector shapes on every frame: spikes, balloons, the bomb's fuse, the
 * marks for ticks and a spoiled cup, and the blast's flash. Each Draw turns world positions and
 * sizes into screen pixels through the WorldView, then adds shapes to the DrawList from back to
 * front. Spikes go through LocalToScreen and so follow the object's turn and scale; the others
 * take only a centre and a radius and stay upright on screen. World y points up and screen y down,
 * so a negative y offset in pixels means higher. Animation runs on unscaled time.
 */
#include "scenes/game/level/BoardLooks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "game/levels/pin/Bomb_Ovaro.h"
#include "game/shell/GameManager.h"

namespace {

// Maps points in an object's own plane (local units, y up) to screen pixels, with its turn and scale.
struct LocalToScreen {
  // Reads the transform once, so mapping many points costs no further lookups. The scale loses its
  // sign, so a mirrored object is drawn unmirrored.
  LocalToScreen(const Transform* t, const WorldView& view) : view(view) {
    pos = t->position();
    scale = glm::vec2(glm::abs(t->lossyScale()));
    const float a = glm::radians(t->eulerAngles().z);
    cs = std::cos(a);
    sn = std::sin(a);
  }
  glm::vec2 operator()(glm::vec2 p) const {
    // Scale first, then turn, then move. With scale (2, 1) and a quarter turn, (0.5, 0) becomes
    // (1, 0) and then (0, 1), one unit above the object.
    p *= scale;
    return view.ToScreen(pos + glm::vec3(p.x * cs - p.y * sn, p.x * sn + p.y * cs, 0.0f));
  }
  // A reference, so this object must not outlive the view it was made from; the code here keeps it
  // within one Draw.
  const WorldView& view;
  glm::vec3 pos;
  glm::vec2 scale;
  float cs, sn;
};

// A straight stroke with round ends, `width` pixels wide.
void Stroke(DrawList& list, glm::vec2 a, glm::vec2 b, float width, const glm::vec4& color) {
  const glm::vec2 d = b - a;
  // Adds half the width at each end, so the round caps are centred on `a` and `b` and two strokes
  // that share a point join without a gap. A stroke of length 10 and width 4 is 14 long overall;
  // one of zero length becomes a dot.
  const float half = glm::length(d) * 0.5f + width * 0.5f;
  shapes::FillConvex(list, shapes::RoundedRect((a + b) * 0.5f, {half, width * 0.5f}, width * 0.5f, std::atan2(d.y, d.x)),
                     color);
}

void Triangle(DrawList& list, glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& color) {
  shapes::FillConvex(list, {a, b, c}, color);
}

// A round badge with a white rim, for the marks over the cup.
void Badge(DrawList& list, glm::vec2 c, float r, const glm::vec4& color) {
  // A soft shadow, slightly larger and lower than the badge, so it shows beneath it.
  shapes::FillSoftDisc(list, c + glm::vec2(0.0f, r * 0.12f), r * 1.12f, {0.0f, 0.0f, 0.0f, 0.25f}, 0.4f);
  shapes::FillConvex(list, shapes::Circle(c, r), {1.0f, 1.0f, 1.0f, 1.0f});
  // The coloured face takes 86% of the radius and leaves the rest as the white rim.
  shapes::FillConvexRadial(list, shapes::Circle(c, r * 0.86f), c + glm::vec2(-0.3f, -0.35f) * r,
                           shapes::Shade(color, 0.25f), shapes::Shade(color, -0.12f));
}

// Uses the larger of the two scales, so an unevenly scaled object still gets one radius. A length
// of 0.5 at scale (1, 2) and 100 pixels per unit gives 100 pixels.
float PixelsOf(float localLength, const Transform* t, const WorldView& view) {
  const glm::vec3 s = glm::abs(t->lossyScale());
  return localLength * std::max(s.x, s.y) * view.pixelsPerUnit();
}

}  // namespace

void SpikeRenderer::Draw(const WorldView& view, DrawList& list) const {
  const LocalToScreen at(transform(), view);
  const glm::vec2 half = size * 0.5f;
  const glm::vec4 light{0.86f, 0.88f, 0.93f, 1.0f}, dark{0.52f, 0.55f, 0.63f, 1.0f}, edge{0.30f, 0.32f, 0.40f, 1.0f};
  // Blocks with sides less than 2:1 apart become a ball, the rest a toothed bar: 0.4 x 0.3 is a
  // ball, 1.0 x 0.2 a bar, and exactly 2:1 also a bar.
  if (size.x < 2.0f * size.y && size.y < 2.0f * size.x) {
    // A small block: a spiked ball, its points reaching out past the block on every side.
    const float hub = std::min(half.x, half.y) * 0.85f, tip = std::max(half.x, half.y) * 2.1f;
    constexpr int kPoints = 8;
    constexpr float kTurn = 6.2831853f / kPoints;
    for (int i = 0; i < kPoints; ++i) {
      // The half step turns the star by 22.5 degrees, so its points lie on either side of the
      // axes.
      const float a = kTurn * (static_cast<float>(i) + 0.5f);
      const glm::vec2 dir{std::cos(a), std::sin(a)}, across{-dir.y, dir.x};
      // The base corners are about 0.81 of the hub radius from the centre, so the hub disc drawn
      // afterwards covers them.
      const glm::vec2 base0 = dir * hub * 0.6f + across * hub * 0.55f, base1 = dir * hub * 0.6f - across * hub * 0.55f;
      const glm::vec2 point = dir * tip;
      // A slightly larger dark triangle goes under the light and dark halves and shows as their
      // outline.
      Triangle(list, at(base0 + across * 0.015f), at(base1 - across * 0.015f), at(point + dir * 0.02f), edge);
      Triangle(list, at(base0), at(dir * hub * 0.6f), at(point), light);
      Triangle(list, at(dir * hub * 0.6f), at(base1), at(point), dark);
    }
    const glm::vec2 c = at({0.0f, 0.0f});
    // The hub's radius is measured between two mapped points, so it includes the object's scale
    // along its local x.
    const float r = glm::distance(at({hub, 0.0f}), c);
    shapes::FillConvex(list, shapes::Circle(c, r), edge);
    shapes::FillConvexRadial(list, shapes::Circle(c, r * 0.8f), c + glm::vec2(-0.3f, -0.3f) * r, {0.75f, 0.78f, 0.85f, 1},
                             {0.45f, 0.48f, 0.57f, 1});
    return;
  }
  // Picks the tooth count that brings the width nearest to 0.2 units, but at least two, then
  // stretches the teeth to fill the bar: a size of 0.65 gives 3 teeth of about 0.217.
  const int teeth = std::max(2, static_cast<int>(std::lround(size.x / 0.2f)));
  const float step = size.x / static_cast<float>(teeth);
  // Teeth first, so the bar covers their roots; each tooth lit on its left face.
  for (float side : {1.0f, -1.0f}) {
    // `side` mirrors the row to the bottom. The tips stand `toothHeight` beyond the block, while
    // the roots lie on the bar's edge at 60% of its half height.
    const float root = side * half.y * 0.6f, tip = side * (half.y + toothHeight);
    for (int i = 0; i < teeth; ++i) {
      const float x0 = -half.x + step * static_cast<float>(i), x1 = x0 + step, xm = (x0 + x1) * 0.5f;
      Triangle(list, at({x0 - 0.01f, root}), at({x1 + 0.01f, root}), at({xm, tip + side * 0.02f}), edge);
      Triangle(list, at({x0 + 0.015f, root}), at({xm, root}), at({xm, tip}), light);
      Triangle(list, at({xm, root}), at({x1 - 0.015f, root}), at({xm, tip}), dark);
    }
  }
  const std::vector<glm::vec2> bar = {at({-half.x, -half.y * 0.6f}), at({half.x, -half.y * 0.6f}),
                                      at({half.x, half.y * 0.6f}), at({-half.x, half.y * 0.6f})};
  shapes::FillConvex(list, bar, edge);
  const float inset = 0.03f;
  // The lighter face is drawn 0.03 units inside the dark bar, leaving a border. This needs 0.3 *
  // size.y to be more than 0.03, so a bar taller than 0.1 units.
  shapes::FillConvexVertical(list,
                             {at({-half.x + inset, -half.y * 0.6f + inset}), at({half.x - inset, -half.y * 0.6f + inset}),
                              at({half.x - inset, half.y * 0.6f - inset}), at({-half.x + inset, half.y * 0.6f - inset})},
                             {0.62f, 0.65f, 0.74f, 1.0f}, {0.42f, 0.45f, 0.54f, 1.0f});
}

void BalloonTail::Draw(const WorldView& view, DrawList& list) const {
  if (!body) return;
  const glm::vec4 col = body->color();
  const glm::vec2 c = view.ToScreen(transform()->position());
  // The radius comes from half the body's width, so the balloon grows and shrinks with its object.
  const float r = PixelsOf(body->size.x * 0.5f, transform(), view);
  // Below one pixel there is nothing worth drawing.
  if (r < 1.0f) return;
  // The body: a little taller than wide, as a blown balloon is, with a gloss streak; the string hangs
  // straight down the screen whatever way the balloon has turned.
  auto oval = [&](float k) {
    std::vector<glm::vec2> pts = shapes::Circle({0.0f, 0.0f}, r * k);
    // The circle is built around the origin and stretched before it moves to `c`; stretching it in
    // place would shift it as well.
    for (auto& q : pts) q = c + glm::vec2(q.x * 0.94f, q.y * 1.06f - r * 0.04f);
    return pts;
  };
  shapes::FillConvex(list, oval(1.0f), shapes::Shade(col, -0.3f));
  shapes::FillConvexRadial(list, oval(0.92f), c + glm::vec2(-0.3f, -0.4f) * r, shapes::Shade(col, 0.4f),
                           shapes::Shade(col, -0.08f));
  // The gloss takes the body's alpha, so it fades along with the balloon.
  shapes::FillConvex(list, shapes::RoundedRect(c + glm::vec2(-0.42f, -0.38f) * r, {r * 0.1f, r * 0.24f}, r * 0.1f, 0.5f),
                     {1.0f, 1.0f, 1.0f, 0.7f * col.a});
  const glm::vec2 knot = c + glm::vec2(0.0f, r * 1.06f);
  const glm::vec4 stringColor{0.35f, 0.36f, 0.42f, 0.9f};
  const float w = std::max(1.5f, r * 0.05f);
  // The string swings right, left and right again while it drops 0.88 r in all. The strokes share
  // their end points, so the round caps close the bends.
  const glm::vec2 s1 = knot + glm::vec2(r * 0.14f, r * 0.3f), s2 = s1 + glm::vec2(-r * 0.24f, r * 0.3f),
                  s3 = s2 + glm::vec2(r * 0.14f, r * 0.28f);
  Stroke(list, knot, s1, w, stringColor);
  Stroke(list, s1, s2, w, stringColor);
  Stroke(list, s2, s3, w, stringColor);
  // The knot comes last and covers the string's upper end. Its tip reaches up to 0.94 r, inside
  // the body's lower edge at about 1.02 r, so no gap shows.
  Triangle(list, knot + glm::vec2(0.0f, -r * 0.12f), knot + glm::vec2(-r * 0.16f, r * 0.12f),
           knot + glm::vec2(r * 0.16f, r * 0.12f), shapes::Shade(col, -0.3f));
}

void BombFuse::Draw(const WorldView& view, DrawList& list) const {
  const glm::vec2 c = view.ToScreen(transform()->position());
  // Treats the bomb as one local unit wide, so the radius is half a unit.
  const float r = PixelsOf(0.5f, transform(), view);
  if (r < 1.0f) return;
  // Looked up afresh for each draw; without the component the fuse is drawn as unarmed.
  auto* bomb = gameObject()->GetComponent<Bomb_Ovaro>();
  const bool armed = bomb && bomb->isBlast;
  // The cap on top, tilted a little, and the cord curling up from it (screen y points down).
  const glm::vec2 capAt = c + glm::vec2(r * 0.28f, -r * 0.86f);
  shapes::FillConvex(list, shapes::RoundedRect(capAt, {r * 0.24f, r * 0.17f}, r * 0.05f, 0.45f), {0.30f, 0.31f, 0.36f, 1});
  shapes::FillConvex(list, shapes::RoundedRect(capAt, {r * 0.19f, r * 0.11f}, r * 0.04f, 0.45f), {0.45f, 0.46f, 0.52f, 1});
  const glm::vec2 f0 = capAt + glm::vec2(r * 0.1f, -r * 0.12f), f1 = f0 + glm::vec2(r * 0.05f, -r * 0.3f),
                  f2 = f1 + glm::vec2(r * 0.28f, -r * 0.12f);
  const glm::vec4 cord{0.80f, 0.66f, 0.45f, 1.0f};
  const float w = std::max(1.5f, r * 0.11f);
  Stroke(list, f0, f1, w, cord);
  Stroke(list, f1, f2, w, cord);
  // The spark flickers; armed, it flares and throws a glow over the bomb.
  const float t = static_cast<float>(Time::unscaledTime);
  // The product of the sines lies between -1 and 1, so the flicker stays within 0.6 and 1.0. With
  // r = 40, an unarmed spark has a radius between about 6.2 and 10.4 pixels. Arming raises the
  // first sine's rate from 13 to 47.
  const float flicker = 0.8f + 0.2f * std::sin(t * (armed ? 47.0f : 13.0f)) * std::sin(t * 7.3f);
  const float spark = r * (armed ? 0.55f : 0.26f) * flicker;
  if (armed) shapes::FillSoftDisc(list, c, r * 1.5f, {1.0f, 0.45f, 0.15f, 0.35f * flicker}, 0.7f);
  shapes::FillSoftDisc(list, f2, spark, {1.0f, 0.55f, 0.1f, 0.9f}, 0.6f);
  shapes::FillSoftDisc(list, f2, spark * 0.5f, {1.0f, 0.97f, 0.7f, 1.0f}, 0.5f);
}

namespace {

// All offsets are fractions of the badge radius, so the mark scales with it; the strokes never get
// thinner than 2 pixels.
void TickOrCross(DrawList& list, glm::vec2 c, float r, bool tick) {
  const float w = std::max(2.0f, r * 0.26f);
  const glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
  if (tick) {
    const glm::vec2 a = c + glm::vec2(-0.42f, 0.02f) * r, b = c + glm::vec2(-0.12f, 0.32f) * r, e = c + glm::vec2(0.45f, -0.3f) * r;
    Stroke(list, a, b, w, white);
    Stroke(list, b, e, w, white);
  } else {
    const float k = 0.36f * r;
    Stroke(list, c + glm::vec2(-k, -k), c + glm::vec2(k, k), w, white);
    Stroke(list, c + glm::vec2(-k, k), c + glm::vec2(k, -k), w, white);
  }
}

}  // namespace

void TickRenderer::Draw(const WorldView& view, DrawList& list) const {
  const glm::vec2 c = view.ToScreen(transform()->position());
  // This size follows the object's scale, unlike the cup's mark below.
  const float r = PixelsOf(size * 0.5f, transform(), view);
  if (r < 1.0f) return;
  Badge(list, c, r, {0.18f, 0.66f, 0.32f, 1.0f});
  TickOrCross(list, c, r, true);
}

void CupSpoiledMark::Draw(const WorldView& view, DrawList& list) const {
  auto* gm = GameManager::Instance.get();
  // The mark exists only while balls without colour are in the cup, and it goes away once the
  // level is won. Without a GameManager nothing is drawn.
  if (!gm || gm->noColorBallsinCup <= 0 || gm->gameState == Game_State::Win) return;
  const glm::vec2 c = view.ToScreen(transform()->position() + offset);
  // `size` and `offset` count in world units here, so the cup's own scale and turn have no effect
  // on the mark.
  const float r = size * 0.5f * view.pixelsPerUnit();
  Badge(list, c, r, {0.85f, 0.18f, 0.24f, 1.0f});
  TickOrCross(list, c, r, false);
}

void BlastFlash::Update() {
  // An age of exactly 0 marks the first update, so the other bursts are started once. Those
  // already playing are left alone.
  if (age_ == 0.0f) {
    // The effect's other bursts (smoke, sparks) go off with the flash; the bomb plays only the first.
    for (auto* ps : gameObject()->GetComponentsInChildren<ParticleSystem>())
      if (!ps->isPlaying()) ps->Play();
  }
  // The minimum step moves the age off zero even when the frame time is 0; otherwise the bursts
  // would be started again on the next update.
  age_ += std::max(Time::unscaledDeltaTime, 1e-4f);
}

void BlastFlash::Draw(const WorldView& view, DrawList& list) const {
  const float t = std::clamp(age_ / duration, 0.0f, 1.0f);
  // Growth is fast at first and then slows: halfway through, `grow` is 0.75 and the radius about
  // 84% of full size. The flash starts at 35% and fades evenly to nothing.
  const float grow = 1.0f - (1.0f - t) * (1.0f - t);
  const glm::vec2 c = view.ToScreen(transform()->position());
  const float r = radius * view.pixelsPerUnit() * (0.35f + 0.65f * grow);
  const float fade = 1.0f - t;
  // Three discs from large and orange to small and white, laid over one another so the centre
  // looks hottest. After `duration` their alpha is 0 and they no longer show.
  shapes::FillSoftDisc(list, c, r, {1.0f, 0.55f, 0.15f, 0.75f * fade}, 0.6f);
  shapes::FillSoftDisc(list, c, r * 0.6f, {1.0f, 0.92f, 0.55f, 0.95f * fade}, 0.5f);
  shapes::FillSoftDisc(list, c, r * 0.3f, {1.0f, 1.0f, 1.0f, fade}, 0.5f);
}
