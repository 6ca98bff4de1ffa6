#include "tools/levels/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sstream>

namespace {

constexpr float kBall = 0.3f;     // ball diameter
constexpr float kWall = 0.2f;     // wall thickness
constexpr float kTop = 5.6f;      // top of the column
constexpr float kChuteEnd = -3.72f;
constexpr float kCupFloor = -5.2f;
constexpr float kCupHeight = 1.45f;

struct Builder {
  LevelData l;
  float cx, w;
  // Gaps cut into the left and right column walls: (low, high) pairs.
  std::vector<std::pair<float, float>> leftGaps, rightGaps;

  void Segment(glm::vec2 a, glm::vec2 b, float t = kWall) {
    const glm::vec2 d = b - a;
    l.walls.push_back({(a + b) * 0.5f, {glm::length(d), t}, glm::degrees(std::atan2(d.y, d.x))});
  }
  void Wall(float x, float y0, float y1) {
    if (y1 - y0 > 0.01f) l.walls.push_back({{x, (y0 + y1) * 0.5f}, {kWall, y1 - y0}, 0});
  }
  void WallWithGaps(float x, float y0, float y1, std::vector<std::pair<float, float>> gaps) {
    std::sort(gaps.begin(), gaps.end());
    float from = y0;
    for (auto [lo, hi] : gaps) {
      Wall(x, from, lo);
      from = std::max(from, hi);
    }
    Wall(x, from, y1);
  }
  int Pin(glm::vec2 pos, float length, float angle, glm::vec2 pullDir) {
    LevelPin p;
    p.pos = pos;
    p.length = length;
    p.angle = angle;
    p.end = pos + glm::normalize(pullDir) * (length + 0.8f);
    l.pins.push_back(p);
    return static_cast<int>(l.pins.size()) - 1;
  }
  // Balls packed in rows that rest in each other's dips, so a settled pile touches all through.
  void Fill(float x0, float x1, float floorY, int colored, int grey, bool greyBelow) {
    std::vector<glm::vec2> spots;
    const float pitch = kBall + 0.012f;
    const float rowH = pitch * 0.87f + 0.004f;
    for (int row = 0; static_cast<int>(spots.size()) < colored + grey; ++row) {
      const float off = (row % 2) ? pitch * 0.5f : 0.0f;
      const float y = floorY + kWall * 0.5f + kBall * 0.5f + 0.01f + row * rowH;
      for (float x = x0 + kBall * 0.5f + 0.02f + off; x <= x1 - kBall * 0.5f - 0.02f; x += pitch)
        spots.push_back({x, y});
    }
    for (int i = 0; i < colored + grey; ++i) {
      const bool isGrey = greyBelow ? i < grey : i >= colored;
      (isGrey ? l.greyBalls : l.coloredBalls).push_back(spots[i]);
    }
  }
  static float PocketHeight(float width, int balls) {
    const int perRow = std::max(1, static_cast<int>((width - 0.04f) / (kBall + 0.012f)) - 1);
    const int rows = (balls + perRow - 1) / perRow;
    return rows * 0.27f + 0.55f;
  }
};

}  // namespace

std::string LevelSpec::Signature() const {
  std::ostringstream s;
  s << std::lround(cx * 10) << '/' << std::lround(width * 10) << (hard ? "H" : "") << time;
  for (auto& st : stages)
    s << '|' << static_cast<int>(st.kind) << ':' << st.colored << ',' << st.grey << ',' << st.twinColored << ','
      << st.twinGrey << ',' << st.balloonColored << st.balloonBalls << (st.pullLeft ? 'L' : 'R');
  return s.str();
}

LevelData BuildLevel(const LevelSpec& spec, const std::string& name) {
  Builder b;
  b.cx = spec.cx;
  b.w = spec.width;
  LevelData& l = b.l;
  l.name = name;
  l.tutorial = spec.tutorial;
  l.hard = spec.hard;
  l.time = spec.time;
  l.minCoins = spec.minCoins;
  l.maxCoins = spec.maxCoins;
  l.background = spec.background;
  l.ballScale = kBall;
  const float cx = spec.cx, w = spec.width;
  const float xl = cx - w * 0.5f, xr = cx + w * 0.5f;  // inner faces of the column
  float y = kTop;
  float columnTop = kTop;
  std::vector<int> bombPins, ballPins;
  std::vector<std::string> kinds;
  for (std::size_t si = 0; si < spec.stages.size(); ++si) {
    const auto& st = spec.stages[si];
    const glm::vec2 pull = st.pullLeft ? glm::vec2(-1, 0) : glm::vec2(1, 0);
    switch (st.kind) {
      case StageSpec::Kind::Balls: {
        const float h = Builder::PocketHeight(w, st.colored + st.grey);
        const float floorY = y - h;
        b.Fill(xl, xr, floorY, st.colored, st.grey, si % 2 == 0);
        ballPins.push_back(b.Pin({cx, floorY}, w + 0.5f, 0, pull));
        y = floorY - 0.15f;
        kinds.push_back("balls");
        break;
      }
      case StageSpec::Kind::Twin: {
        // Two pockets side by side, then a funnel into the column.
        const float tw = w * 0.5f + 0.35f;  // inner width of each twin pocket
        const float gap = kWall;
        const float lx0 = cx - gap * 0.5f - tw, lx1 = cx - gap * 0.5f;
        const float rx0 = cx + gap * 0.5f, rx1 = cx + gap * 0.5f + tw;
        const float h = std::max(Builder::PocketHeight(tw, st.colored + st.grey),
                                 Builder::PocketHeight(tw, st.twinColored + st.twinGrey));
        const float floorY = y - h;
        b.Wall(lx0 - kWall * 0.5f, floorY - 0.1f, y);
        b.Wall(rx1 + kWall * 0.5f, floorY - 0.1f, y);
        b.Wall(cx, floorY, y);
        b.Fill(lx0, lx1, floorY, st.colored, st.grey, true);
        b.Fill(rx0, rx1, floorY, st.twinColored, st.twinGrey, true);
        ballPins.push_back(b.Pin({(lx0 + lx1) * 0.5f, floorY}, tw + 0.3f, 0, {-1, 0}));
        ballPins.push_back(b.Pin({(rx0 + rx1) * 0.5f, floorY}, tw + 0.3f, 0, {1, 0}));
        const float funnelY = floorY - 0.1f - (lx1 - lx0 - (w * 0.5f - gap * 0.5f)) - 0.1f;
        b.Segment({lx0 - kWall * 0.5f, floorY - 0.1f}, {xl - kWall * 0.5f, funnelY});
        b.Segment({rx1 + kWall * 0.5f, floorY - 0.1f}, {xr + kWall * 0.5f, funnelY});
        columnTop = std::min(columnTop, funnelY);
        y = funnelY - 0.05f;
        kinds.push_back("twin");
        break;
      }
      case StageSpec::Kind::Bomb: {
        // The bomb pocket, then a ramp pin that rolls the bomb out through a gap in the wall on its low side.
        const float floorY = y - 0.9f;
        l.bombs.push_back({cx, floorY + 0.4f});
        const int bombPin = b.Pin({cx, floorY}, w + 0.5f, 0, pull);
        const float drop = 0.55f;
        const float rampHigh = floorY - 0.55f, rampLow = rampHigh - drop;
        const bool outLeft = !st.pullLeft;
        const glm::vec2 hi{outLeft ? xr : xl, rampHigh}, lo{outLeft ? xl : xr, rampLow};
        const glm::vec2 dir = glm::normalize(lo - hi);
        const float angle = glm::degrees(std::atan2(dir.y, dir.x));
        const float len = glm::length(lo - hi) + 0.3f;
        const int rampPin = b.Pin((hi + lo) * 0.5f, len, angle, dir);
        // Outside, a fixed ramp carries the bomb clear of the cup.
        const float side = outLeft ? -1.0f : 1.0f;
        const glm::vec2 outA = lo + glm::vec2(side * (kWall + 0.05f), -0.12f);
        const glm::vec2 outB = outA + glm::vec2(side * 1.3f, -0.45f);
        b.Segment(outA, outB, 0.16f);
        (outLeft ? b.leftGaps : b.rightGaps).push_back({rampLow - 0.05f, rampLow + 0.85f});
        bombPins.push_back(bombPin);
        bombPins.push_back(rampPin);
        y = rampLow - 0.35f;
        kinds.push_back("bomb");
        break;
      }
      case StageSpec::Kind::Balloon: {
        const float floorY = y - 1.0f;
        LevelBalloon bl;
        bl.pos = {cx, floorY + 0.5f};
        bl.colored = st.balloonColored;
        bl.balls = st.balloonBalls;
        bl.ballSize = kBall;
        bl.scale = 0.8f;
        l.balloons.push_back(bl);
        ballPins.push_back(b.Pin({cx, floorY}, w + 0.5f, 0, pull));
        l.spikes.push_back({{cx, floorY - 1.0f}, {0.26f, 0.26f}, 45.0f});
        y = floorY - 1.35f;
        kinds.push_back("balloon");
        break;
      }
    }
  }
  // Column walls from the top stage down to the cup's mouth.
  b.WallWithGaps(xl - kWall * 0.5f, kChuteEnd, columnTop, b.leftGaps);
  b.WallWithGaps(xr + kWall * 0.5f, kChuteEnd, columnTop, b.rightGaps);
  // A roof keeps the top pocket closed.
  if (spec.stages.empty() || spec.stages.front().kind != StageSpec::Kind::Twin)
    l.walls.push_back({{cx, columnTop + 0.1f}, {w + 2 * kWall, kWall}, 0});

  l.cup.pos = {cx, kCupFloor};
  l.cup.width = w + 0.4f;
  l.cup.height = kCupHeight;
  l.cup.holderRise = kCupHeight - 0.45f;
  l.cup.blastTargets = {{-4.5f, -7.0f}, {4.5f, -7.0f}};
  const float mouth = kCupFloor + kCupHeight;
  l.zones.push_back({"CupEntry", {{cx, mouth - 0.35f}, {w - 0.05f, 0.3f}, 0}});
  l.zones.push_back({"EntryBorder", {{cx, mouth - 0.1f}, {w - 0.05f, 0.85f}, 0}});
  l.zones.push_back({"Destroyer", {{0, -8.0f}, {14, 1}, 0}});
  l.zones.push_back({"Destroyer", {{-5.5f, 0}, {1, 18}, 0}});
  l.zones.push_back({"Destroyer", {{5.5f, 0}, {1, 18}, 0}});

  // Bombs first (each bomb pocket, then its ramp), then the ball pockets from the top down.
  float t = 0.8f;
  for (std::size_t i = 0; i < bombPins.size(); ++i) {
    l.solution.push_back({bombPins[i], t});
    t += (i % 2 == 0) ? 1.4f : 0.9f;
  }
  for (int p : ballPins) {
    l.solution.push_back({p, t});
    t += 1.8f;
  }
  if (spec.tutorial) {
    for (std::size_t i = 0; i < l.solution.size(); ++i) {
      auto& pin = l.pins[static_cast<std::size_t>(l.solution[i].pin)];
      pin.tutorial = true;
      pin.pinID = static_cast<int>(i);
      l.hands.push_back(l.solution[i].pin);
    }
  }
  std::ostringstream k;
  for (std::size_t i = 0; i < kinds.size(); ++i) k << (i ? "+" : "") << kinds[i];
  l.kind = k.str();
  return l;
}

LevelSpec DrawSpec(int index, int attempt) {
  std::mt19937 rng(static_cast<unsigned>(index * 7919 + attempt * 104729 + 17));
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
  LevelSpec s;
  s.width = std::array<float, 3>{1.6f, 1.8f, 2.0f}[pick(0, 2)];
  s.cx = static_cast<float>(pick(-6, 6)) * 0.1f;
  s.background = index % 6;
  s.minCoins = 20 + (index / 25) * 2;
  s.maxCoins = s.minCoins + 11;
  auto balls = [&](bool colored, bool grey) {
    StageSpec st;
    const int n = pick(4, 7 + std::min(index / 20, 7));
    st.colored = colored ? (grey ? std::max(1, n / 2) : n) : 0;
    st.grey = grey ? (colored ? n - st.colored : n) : 0;
    st.pullLeft = chance(0.5);
    return st;
  };
  if (index == 0) {
    s.tutorial = true;
    s.stages = {balls(true, false)};
    s.cx = 0;
    s.width = 1.8f;
    return s;
  }
  if (index == 1) {
    s.tutorial = true;
    s.stages = {balls(true, false), balls(false, true)};
    s.cx = 0;
    return s;
  }
  if (index == 2) {
    s.tutorial = true;
    s.stages = {balls(false, true), balls(true, false), balls(false, true)};
    return s;
  }
  // The ramp: more stages as levels go on; bombs from level 12, balloons from 20, twins from 8.
  const int maxStages = std::min(4, 2 + index / 30);
  const int n = pick(2, maxStages);
  bool anyColored = false;
  for (int i = 0; i < n; ++i) {
    const int roll = pick(0, 99);
    if (index >= 12 && roll < 22 && s.stages.size() + 1 < static_cast<std::size_t>(n + 1) &&
        std::count_if(s.stages.begin(), s.stages.end(), [](auto& x) { return x.kind == StageSpec::Kind::Bomb; }) == 0) {
      // Balls above the bomb make the player clear it first.
      if (s.stages.empty() || chance(0.5)) {
        auto above = balls(chance(0.7), chance(0.5));
        if (above.colored + above.grey == 0) above = balls(true, false);
        anyColored |= above.colored > 0;
        s.stages.push_back(above);
      }
      StageSpec st;
      st.kind = StageSpec::Kind::Bomb;
      st.pullLeft = chance(0.5);
      s.stages.push_back(st);
      continue;
    }
    if (index >= 20 && roll < 40) {
      StageSpec st;
      st.kind = StageSpec::Kind::Balloon;
      st.balloonColored = chance(0.6);
      st.balloonBalls = pick(3, 6);
      st.pullLeft = chance(0.5);
      anyColored |= st.balloonColored;
      s.stages.push_back(st);
      continue;
    }
    if (index >= 8 && i == 0 && roll < 55) {
      StageSpec st;
      st.kind = StageSpec::Kind::Twin;
      const bool leftColored = chance(0.5);
      const int a = pick(3, 6), c = pick(3, 6);
      st.colored = leftColored ? a : 0;
      st.grey = leftColored ? 0 : a;
      st.twinColored = leftColored ? 0 : c;
      st.twinGrey = leftColored ? c : 0;
      anyColored = true;
      s.stages.push_back(st);
      continue;
    }
    const int kind = pick(0, 2);  // 0 coloured, 1 grey, 2 mixed
    auto st = balls(kind != 1, kind != 0);
    anyColored |= st.colored > 0;
    s.stages.push_back(st);
  }
  // Every level needs coloured balls, and a bomb may not be the last stage (nothing to carry it past).
  if (!anyColored) s.stages.push_back(balls(true, false));
  if (s.stages.back().kind == StageSpec::Kind::Bomb) s.stages.push_back(balls(false, true));
  if (index >= 15 && index % 5 == 0) {
    s.hard = true;
    int pulls = 0;
    for (auto& st : s.stages) pulls += st.kind == StageSpec::Kind::Twin || st.kind == StageSpec::Kind::Bomb ? 2 : 1;
    s.time = std::max(10, static_cast<int>(std::ceil(0.8 + 1.8 * pulls + 4.0)));
  }
  return s;
}
