#include "tools/levels/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>

namespace {

constexpr float kBall = 0.3f;    // ball diameter
constexpr float kRow = kBall * 0.866f + 0.001f;  // height of a row of balls lying in the dips of the one below
constexpr float kWall = 0.2f;    // wall thickness (and a pin's)
constexpr float kSide = 3.0f;    // the board's side walls stand at ±kSide
constexpr float kInner = kSide - kWall * 0.5f;
constexpr float kRoof = 5.7f;
constexpr float kTop = kRoof - kWall * 0.5f;
// The cup at the bottom, wide and deep enough for the biggest level with room to spare, under a funnel
// that takes whatever falls anywhere across the board.
constexpr float kCupFloor = -5.2f;
constexpr float kCupWidth = 3.4f;
constexpr float kCupHeight = 2.3f;
constexpr float kFunnelTop = -1.6f;
constexpr float kLowest = -0.8f;  // lowest pocket floor over the cup's funnel
// The basin under the chambers of a Collector level: a pocket across the board, its floor one pin.
constexpr float kBasinFloor = -0.9f;
// Room between a pile's top and the pin above it: what that pin lets go lands on the pile at once.
constexpr float kHeadroom = 0.07f;
constexpr float kBalloon = 0.8f;
// Half the inner width of a balloon's cradle: once the balloon has gone, the cradle is the chute the
// balls above pour through, five balls wide so they cannot lock into an arch across it.
constexpr float kCradleHalf = 0.75f;
constexpr float kCradle = 0.95f;  // height of a balloon's cradle above its pin
constexpr float kSpikeBelow = 1.25f;  // a balloon's spike under its pin
constexpr float kBomb = 0.55f;
constexpr float kPullGap = 1.2f;  // seconds between the stored solution's pulls

struct Builder {
  LevelData l;
  std::vector<std::pair<float, float>> leftDoors, rightDoors;  // gaps in the side walls: (low, high)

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
  static int PerRow(float width) { return std::max(2, static_cast<int>((width - 0.02f) / kBall)); }
  static int Rows(int n, float width) {
    // Rows alternate between a full row and one ball fewer.
    const int per = PerRow(width);
    int rows = 0;
    for (int placed = 0; placed < n; ++rows) placed += per - rows % 2;
    return std::max(rows, 1);
  }
  // Balls in rows from the pocket's left wall, each ball touching the next and the row above lying in
  // the dips of the one below, so the pile stands still between the walls and touches all through
  // (colour passes through it once a pin is pulled). Grey balls lie at the bottom.
  void Fill(float x0, float x1, float floorY, int colored, int grey) {
    const int n = colored + grey, per = PerRow(x1 - x0);
    std::vector<glm::vec2> spots;
    for (int row = 0; static_cast<int>(spots.size()) < n; ++row) {
      const int m = per - row % 2;
      const float y = floorY + kWall * 0.5f + kBall * 0.5f + 0.001f + static_cast<float>(row) * kRow;
      // A single row stands alone in the middle of its floor; more rows lean on the left wall.
      const float from = n <= per ? (x0 + x1) * 0.5f - kBall * static_cast<float>(n) * 0.5f : x0;
      for (int k = 0; k < m && static_cast<int>(spots.size()) < n; ++k)
        spots.push_back({from + kBall * (0.5f + 0.5f * static_cast<float>(row % 2) + static_cast<float>(k)) + 0.005f, y});
    }
    for (int i = 0; i < n; ++i) (i < grey ? l.greyBalls : l.coloredBalls).push_back(spots[static_cast<std::size_t>(i)]);
  }
};

int BallsOf(const PocketSpec& p) {
  if (p.kind == PocketSpec::Kind::Balloon) return p.balloonBalls;
  return p.colored + p.grey;
}

// Height of a pile of `n` balls in a pocket `width` wide, from the floor pin's middle to the top ball's top.
float PileHeight(int n, float width) {
  return kWall * 0.5f + kBall + static_cast<float>(Builder::Rows(n, width) - 1) * kRow + 0.01f;
}

// What a pocket needs above its floor pin's middle, and below it (down to what the next pocket may fill).
float Above(const PocketSpec& p, float width) {
  switch (p.kind) {
    case PocketSpec::Kind::Balls: return PileHeight(BallsOf(p), width);
    case PocketSpec::Kind::Balloon: return kCradle + std::max(0.0f, width * 0.5f - kCradleHalf) * std::tan(glm::radians(35.0f));
    case PocketSpec::Kind::Bomb: return kWall * 0.5f + kBomb + 0.12f;
    case PocketSpec::Kind::Trap: return kWall * 0.5f + kBomb + 0.08f;
  }
  return 0;
}
float BombDrop(const PocketSpec& p, float width) { return p.steep ? std::max(1.35f, width * 0.48f) : width * 0.18f; }
float Below(const PocketSpec& p, float width) {
  switch (p.kind) {
    case PocketSpec::Kind::Balloon: return kSpikeBelow + 0.35f + 0.3f;
    case PocketSpec::Kind::Bomb: return BombDrop(p, width) + kWall * 0.5f;
    default: return kWall * 0.5f;
  }
}

// The top of a basin, over its own row of balls: as low as a stack over the basin may reach.
constexpr float kBasinTop = kBasinFloor + kWall * 0.5f + kBall + 0.12f;

// A level on its way: the level and the gaps in its side walls (the builder), and what each pin does.
struct Board {
  Builder b;
  BoardModel m;

  void Role(int pin, BoardModel::Role r, int c, int p) {
    if (static_cast<int>(m.pins.size()) <= pin) m.pins.resize(static_cast<std::size_t>(pin) + 1);
    m.pins[static_cast<std::size_t>(pin)] = {r, c, p};
  }
};

// Where a chamber stands and which way its pins are pulled.
struct ChamberPlace {
  float x0, x1;  // inner faces
  int chamber;
  bool leftSide;
  [[nodiscard]] float width() const { return x1 - x0; }
  [[nodiscard]] float middle() const { return (x0 + x1) * 0.5f; }
  [[nodiscard]] glm::vec2 out() const { return {leftSide ? -1.0f : 1.0f, 0.0f}; }
};

// The level's own settings, before anything stands on the board.
LevelData Settings(const LevelSpec& spec, const std::string& name) {
  LevelData l;
  l.name = name;
  l.kind = spec.idea;
  l.tutorial = spec.tutorial;
  l.hard = spec.hard;
  l.minCoins = spec.minCoins;
  l.maxCoins = spec.maxCoins;
  l.background = spec.background;
  l.ballScale = kBall;
  return l;
}

bool HasBomb(const ChamberSpec& c) {
  return std::any_of(c.pockets.begin(), c.pockets.end(), [](auto& p) { return p.kind == PocketSpec::Kind::Bomb; });
}

// Chamber bounds (inner faces), left to right: each chamber exactly as wide as a row of its balls, so
// every pocket's bottom row reaches from wall to wall and whatever falls into a pocket lands on its
// pile. Side chambers stand against the board's walls (where bombs find their doors), a lone chamber
// in the middle unless it holds a bomb, the middle one of three in the middle.
std::vector<std::pair<float, float>> ChamberSpans(const LevelSpec& spec) {
  std::vector<std::pair<float, float>> spans;
  const std::size_t n = spec.chambers.size();
  for (std::size_t ci = 0; ci < n; ++ci) {
    const float w = std::min(spec.chambers[ci].width, 2 * kInner);
    const bool left = ci == 0 && (n > 1 || (HasBomb(spec.chambers[ci]) && spec.pullLeft));
    const bool right = ci + 1 == n && n > 1 ? true : n == 1 && HasBomb(spec.chambers[ci]) && !spec.pullLeft;
    if (left) spans.push_back({-kInner, -kInner + w});
    else if (right) spans.push_back({kInner - w, kInner});
    else {
      // A lone or middle chamber stands off the middle by its shift, within the board.
      const float room = std::max(0.0f, kInner - w * 0.5f - 0.35f);
      const float x = std::clamp(spec.chambers[ci].shift, -room, room) * (n == 3 ? 0.0f : 1.0f);
      spans.push_back({x - w * 0.5f, x + w * 0.5f});
    }
  }
  return spans;
}

// How tall a chamber's stack of pockets stands, `w` wide.
float StackHeight(const ChamberSpec& ch, float w) {
  float h = 0;
  for (std::size_t pi = 0; pi < ch.pockets.size(); ++pi) {
    h += Above(ch.pockets[pi], w) + (pi ? kHeadroom : 0.0f);
    if (pi + 1 < ch.pockets.size()) h += Below(ch.pockets[pi], w);
  }
  // Under a balloon at the bottom hangs its spike.
  if (!ch.pockets.empty() && ch.pockets.back().kind == PocketSpec::Kind::Balloon) h += Below(ch.pockets.back(), w);
  return h + kWall * 0.5f;
}

//---------------------------------------------------------------------------------------------------
// One function per kind of pocket, each given its floor pin's height.

void BuildBallsPocket(Board& board, const ChamberPlace& at, int pocket, float floorY, const PocketSpec& p) {
  board.b.Fill(at.x0, at.x1, floorY, p.colored, p.grey);
  board.Role(board.b.Pin({at.middle(), floorY}, at.width() + 0.06f, 0, at.out()), BoardModel::Role::Floor, at.chamber, pocket);
}

void BuildTrapPocket(Board& board, const ChamberPlace& at, int pocket, float floorY) {
  board.b.l.bombs.push_back({at.middle() + (at.leftSide ? 0.4f : -0.4f), floorY + kWall * 0.5f + kBomb * 0.5f + 0.02f});
  board.Role(board.b.Pin({at.middle(), floorY}, at.width() + 0.06f, 0, at.out()), BoardModel::Role::Floor, at.chamber, pocket);
}

// The balloon stands in a cradle on its pin, under slopes that bring whatever falls from above onto
// it, and over a spike: dropped, it cannot miss the spike, however the pull throws it.
void BuildBalloonPocket(Board& board, const ChamberPlace& at, int pocket, float floorY, const PocketSpec& p) {
  Builder& b = board.b;
  const float cx = at.middle(), w = at.width();
  const float inner = kCradleHalf, ctop = floorY + kCradle;
  b.Wall(cx - inner - kWall * 0.5f, floorY - 0.2f, ctop);
  b.Wall(cx + inner + kWall * 0.5f, floorY - 0.2f, ctop);
  const float rise = (w * 0.5f - inner) * std::tan(glm::radians(35.0f));
  b.Segment({at.x0 - kWall * 0.5f, ctop + rise}, {cx - inner, ctop});
  b.Segment({at.x1 + kWall * 0.5f, ctop + rise}, {cx + inner, ctop});
  LevelBalloon bl;
  bl.pos = {cx, floorY + kWall * 0.5f + kBalloon * 0.5f + 0.01f};
  bl.colored = p.balloonColored;
  bl.balls = p.balloonBalls;
  bl.ballSize = kBall;
  bl.scale = kBalloon;
  b.l.balloons.push_back(bl);
  board.Role(b.Pin({cx, floorY}, 2 * inner + kWall + 0.1f, 0, at.out()), BoardModel::Role::Floor, at.chamber, pocket);
  // The spike waits under the cradle's open bottom, off its middle: the balloon bursts clear of the
  // cradle, and the balls falling after it roll off the spike's slope instead of resting on its tip.
  b.l.spikes.push_back({{cx + (at.leftSide ? 0.12f : -0.12f), floorY - kSpikeBelow}, glm::vec2(0.35f * std::sqrt(2.0f)), 38.0f});
}

// A floor tilted down to the side wall, where the bomb leans on a door: opened, the bomb rolls out of
// the board; the floor pulled first drops the bomb on what lies below, and once the bomb has gone,
// whatever falls on the floor rolls out through the open door.
void BuildBombPocket(Board& board, const ChamberPlace& at, int pocket, float floorY, const PocketSpec& p) {
  Builder& b = board.b;
  const bool leftSide = at.leftSide;
  const float drop = BombDrop(p, at.width());
  const float wallX = leftSide ? -kSide : kSide, innerX = leftSide ? at.x1 + 0.03f : at.x0 - 0.03f;
  // The floor stops short of the wall (too short a gap for a ball), so its pin stays on the board.
  const glm::vec2 lo{leftSide ? -kInner + 0.12f : kInner - 0.12f, floorY - drop}, hi{innerX, floorY};
  const glm::vec2 axis = glm::normalize(lo - hi);
  board.Role(b.Pin((lo + hi) * 0.5f, glm::length(lo - hi), glm::degrees(std::atan2(axis.y, axis.x)), axis), BoardModel::Role::Floor,
             at.chamber, pocket);
  const float slope = (hi.y - lo.y) / (hi.x - lo.x);
  const float thick = kWall * 0.5f / std::cos(std::atan(slope));
  const float bx = leftSide ? -kInner + kBomb * 0.5f + 0.02f : kInner - kBomb * 0.5f - 0.02f;
  b.l.bombs.push_back({bx, lo.y + slope * (bx - lo.x) + thick + kBomb * 0.5f + 0.04f});
  const float doorLo = lo.y + thick, doorHi = doorLo + kBomb + 0.3f;
  (leftSide ? b.leftDoors : b.rightDoors).push_back({doorLo, doorHi});
  const int door = b.Pin({wallX, (doorLo + doorHi) * 0.5f}, doorHi - doorLo, 90.0f, {0, 1});
  b.l.pins[static_cast<std::size_t>(door)].exit = true;
  board.Role(door, BoardModel::Role::Door, at.chamber, pocket);
}

void BuildPocket(Board& board, const ChamberPlace& at, int pocket, float floorY, const PocketSpec& p) {
  switch (p.kind) {
    case PocketSpec::Kind::Balls: return BuildBallsPocket(board, at, pocket, floorY, p);
    case PocketSpec::Kind::Trap: return BuildTrapPocket(board, at, pocket, floorY);
    case PocketSpec::Kind::Balloon: return BuildBalloonPocket(board, at, pocket, floorY, p);
    case PocketSpec::Kind::Bomb: return BuildBombPocket(board, at, pocket, floorY, p);
  }
}

// A chamber's pockets from `top` down, each lying right on the one under it, and how far what each
// lets go falls (down to `lowest` for the last). Returns where the stack ends below; `fits` goes false
// when something reaches under `lowest`.
float BuildChamber(Board& board, const ChamberSpec& ch, const ChamberPlace& at, float top, float lowest, bool& fits) {
  const auto ci = static_cast<std::size_t>(at.chamber);
  const float w = at.width();
  board.m.chambers[ci] = ch.pockets;
  auto& fall = board.m.fall[ci];
  fall.assign(ch.pockets.size(), 0.0f);
  float y = top;  // the ceiling of the next pocket
  float prevFloor = 0;
  for (std::size_t pi = 0; pi < ch.pockets.size(); ++pi) {
    const auto& p = ch.pockets[pi];
    const float floorY = y - Above(p, w) - (pi ? kHeadroom : 0.0f);
    BuildPocket(board, at, static_cast<int>(pi), floorY, p);
    // How far what lands here falls: the room left between this pocket and the one above.
    if (pi > 0) fall[pi - 1] = prevFloor - floorY - Above(p, w) + (p.kind == PocketSpec::Kind::Balloon ? 0.6f : 0.0f);
    prevFloor = floorY;
    y = floorY - Below(p, w);
    const float reach = p.kind == PocketSpec::Kind::Bomb ? BombDrop(p, w) : p.kind == PocketSpec::Kind::Balloon ? kSpikeBelow + 0.35f : 0.0f;
    if (floorY - reach < lowest - 0.01f) fits = false;
    if (pi + 1 == ch.pockets.size()) fall[pi] = std::max(0.0f, floorY - lowest);
  }
  return y;
}

// Every chamber, the side ones first so that the middle one of three knows where it may start.
// Returns false when a stack does not fit over what lies below it.
bool BuildChambers(Board& board, const LevelSpec& spec, const std::vector<std::pair<float, float>>& spans) {
  const std::size_t n = spec.chambers.size();
  const bool tiers = n == 3;
  const float lowest = spec.basin ? kBasinTop : kLowest;
  bool fits = true;
  float sideBottom = kTop;  // tiers: the lowest pin of the side chambers; the middle one stands below it
  std::vector<std::size_t> build(n);
  std::iota(build.begin(), build.end(), 0);
  if (tiers) build = {0, 2, 1};
  board.m.chambers.resize(n);
  board.m.fall.resize(n);
  for (std::size_t ci : build) {
    const auto& ch = spec.chambers[ci];
    // A lone chamber pulls to either side; side by side, each pulls out through its own side wall, and
    // the middle one of three through the left chamber, under that chamber's stack.
    const bool leftSide = n == 1 ? spec.pullLeft : ci == 0 || (tiers && ci == 1);
    const ChamberPlace at{spans[ci].first, spans[ci].second, static_cast<int>(ci), leftSide};
    // Where the stack's top stands: under the roof, lowered by the chamber's drop; over a basin the stack
    // sits on the basin, so what its lowest pocket lets go lands there at once.
    float top = kTop - ch.drop;
    if (tiers && ci == 1) top = std::min(top, sideBottom - 0.55f);
    if (spec.basin && (!tiers || ci == 1)) top = std::min(top, lowest + StackHeight(ch, at.width()) + 0.02f);
    const float bottom = BuildChamber(board, ch, at, top, lowest, fits);
    if (ci != 1 || !tiers) sideBottom = std::min(sideBottom, bottom);
  }
  return fits;
}

// Walls: the roof, the sides (with their doors), the dividers, the funnels.
void BuildWalls(Builder& b, const LevelSpec& spec, const std::vector<std::pair<float, float>>& spans) {
  b.l.walls.push_back({{0, kRoof}, {2 * kSide + kWall, kWall}, 0});
  b.WallWithGaps(-kSide, kFunnelTop - 0.3f, kRoof, b.leftDoors);
  b.WallWithGaps(kSide, kFunnelTop - 0.3f, kRoof, b.rightDoors);
  const float dividerBottom = spec.basin ? kBasinTop - 0.02f : kLowest - 0.3f;
  for (auto [x0, x1] : spans) {
    if (x0 > -kInner + 0.01f) b.Wall(x0 - kWall * 0.5f, dividerBottom, kRoof);
    if (x1 < kInner - 0.01f) b.Wall(x1 + kWall * 0.5f, dividerBottom, kRoof);
  }
  const float mouth = kCupFloor + kCupHeight;
  const float rim = kCupWidth * 0.5f - kWall * 0.5f;
  b.Segment({-kSide, kFunnelTop}, {-rim, mouth + 0.1f});
  b.Segment({kSide, kFunnelTop}, {rim, mouth + 0.1f});
}

// The basin's own balls lie spread across its floor, too close for a ball to fall between two of them:
// whatever a chamber lets go lands on colour.
void BuildBasin(Board& board, const LevelSpec& spec) {
  const int count = spec.basinBalls;
  const float step = (2 * kInner - 0.1f) / static_cast<float>(count);
  for (int k = 0; k < count; ++k)
    board.b.l.coloredBalls.push_back({-kInner + 0.05f + step * (static_cast<float>(k) + 0.5f), kBasinFloor + kWall * 0.5f + kBall * 0.5f + 0.001f});
  board.Role(board.b.Pin({0, kBasinFloor}, 2 * kInner + 0.06f, 0, {spec.pullLeft ? -1.0f : 1.0f, 0}), BoardModel::Role::Basin, -1, -1);
}

// The cup: its entry counts every ball inside it, from one resting on the floor to one at the mouth;
// the destroyers take what leaves the board.
void BuildCupAndZones(LevelData& l) {
  const float mouth = kCupFloor + kCupHeight;
  l.cup.pos = {0, kCupFloor};
  l.cup.width = kCupWidth;
  l.cup.height = kCupHeight;
  l.cup.holderRise = kCupHeight - 0.5f;
  l.cup.blastTargets = {{-4.5f, -7.0f}, {4.5f, -7.0f}};
  const float inside = kCupWidth - 2 * kWall;
  const float entryLo = kCupFloor + kWall, entryHi = mouth - 0.15f;
  l.zones.push_back({"CupEntry", {{0, (entryLo + entryHi) * 0.5f}, {inside - 0.05f, entryHi - entryLo}, 0}});
  l.zones.push_back({"EntryBorder", {{0, mouth - 0.1f}, {inside - 0.05f, 0.85f}, 0}});
  l.zones.push_back({"Destroyer", {{0, -8.0f}, {14, 1}, 0}});
  l.zones.push_back({"Destroyer", {{-5.5f, 0}, {1, 18}, 0}});
  l.zones.push_back({"Destroyer", {{5.5f, 0}, {1, 18}, 0}});
}

// The golden pin lies in the corner beside the cup, holding nothing: pulling it is a bonus, never a
// step of the solution. The puzzle piece waits in the other corner.
void BuildCorners(Board& board, const LevelSpec& spec) {
  if (spec.golden) {
    const int g = board.b.Pin({2.35f, kCupFloor + 0.35f}, 0.9f, 0, {1, 0});
    board.b.l.pins[static_cast<std::size_t>(g)].golden = true;
    board.Role(g, BoardModel::Role::Golden, -1, -1);
  }
  if (spec.puzzlePiece) board.b.l.puzzlePiece = glm::vec2(-2.35f, kCupFloor + 0.75f);
}

// The stored solution, a pull every kPullGap seconds; a hard level's clock; a tutorial's hands on the
// solution's pins in their order.
void Solve(LevelData& l, const BoardModel& m, const LevelSpec& spec) {
  float t = 1.0f;
  for (int p : SolveOrder(l, m)) {
    l.solution.push_back({p, t});
    t += kPullGap;
  }
  // A hard level's clock: a few seconds to read the board, 2.5 s a pull, the last balls' way to the cup.
  if (spec.hard && !l.solution.empty())
    l.time = static_cast<int>(std::ceil(4.0f + 2.5f * static_cast<float>(l.solution.size()) + spec.timeSlack));
  if (spec.tutorial) {
    for (std::size_t i = 0; i < l.solution.size(); ++i) {
      auto& pin = l.pins[static_cast<std::size_t>(l.solution[i].pin)];
      pin.tutorial = true;
      pin.pinID = static_cast<int>(i);
      l.hands.push_back(l.solution[i].pin);
    }
  }
}

}  // namespace

LevelData BuildLevel(const LevelSpec& spec, const std::string& name, BoardModel* model) {
  Board board;
  board.b.l = Settings(spec, name);
  board.m.basin = spec.basin;
  board.m.basinBalls = spec.basin ? spec.basinBalls : 0;
  const auto spans = ChamberSpans(spec);
  const bool fits = BuildChambers(board, spec, spans);
  BuildWalls(board.b, spec, spans);
  if (spec.basin) BuildBasin(board, spec);
  LevelData& l = board.b.l;
  BuildCupAndZones(l);
  BuildCorners(board, spec);
  board.m.pins.resize(l.pins.size());
  board.m.balls = l.ballCount();
  // A stack that does not fit is left unsolved, and so refused.
  if (fits) Solve(l, board.m, spec);
  if (model) *model = std::move(board.m);
  return l;
}

// ---- The board's logic ----------------------------------------------------------------------------

namespace {

struct Load {
  int balls = 0;
  bool colored = false, bomb = false;
  [[nodiscard]] bool empty() const { return balls == 0 && !bomb; }
};

struct Play {
  const BoardModel& m;
  std::vector<std::vector<bool>> held;
  std::vector<std::vector<Load>> load;  // what rests on each pocket's floor (a bomb pocket: its bomb)
  std::vector<std::vector<bool>> doorOpen;
  bool basinHeld = false;
  Load basin;
  int inCup = 0;
  bool lost = false;

  explicit Play(const BoardModel& model) : m(model) {
    for (auto& ch : m.chambers) {
      held.emplace_back(ch.size(), true);
      doorOpen.emplace_back(ch.size(), false);
      std::vector<Load> l;
      for (auto& p : ch) {
        Load x;
        if (p.kind == PocketSpec::Kind::Balls) x = {p.colored + p.grey, p.colored > 0, false};
        if (p.kind == PocketSpec::Kind::Bomb || p.kind == PocketSpec::Kind::Trap) x.bomb = true;
        if (p.kind == PocketSpec::Kind::Balloon) x.colored = p.balloonColored;  // balls on it take its colour
        l.push_back(x);
      }
      load.push_back(l);
    }
    basinHeld = m.basin;
    basin = {m.basinBalls, m.basinBalls > 0, false};
  }
  [[nodiscard]] bool won() const { return !lost && inCup >= m.balls; }

  void ToCup(const Load& g) {
    if (g.bomb || (g.balls > 0 && !g.colored)) lost = true;
    inCup += g.balls;
  }
  void Below(int c, int p, const Load& g) {
    if (g.empty()) return;
    const auto& ps = m.chambers[static_cast<std::size_t>(c)];
    for (int q = p + 1; q < static_cast<int>(ps.size()); ++q) {
      if (!held[c][q]) continue;
      auto& target = load[c][q];
      switch (ps[q].kind) {
        case PocketSpec::Kind::Bomb:
        case PocketSpec::Kind::Trap:
          // Onto a bomb, or onto its empty floor that leads out through the open door.
          lost = true;
          return;
        case PocketSpec::Kind::Balloon:
          if (g.bomb) lost = true;
          target.balls += g.balls;
          target.colored = target.colored || g.colored;
          return;
        case PocketSpec::Kind::Balls:
          if (g.bomb) lost = true;
          target.balls += g.balls;
          target.colored = target.colored || g.colored;
          return;
      }
    }
    if (basinHeld) {
      if (g.bomb) lost = true;
      basin.balls += g.balls;
      basin.colored = basin.colored || g.colored;
      return;
    }
    ToCup(g);
  }
  void Pull(int pin) {
    const auto& r = m.pins[static_cast<std::size_t>(pin)];
    switch (r.role) {
      case BoardModel::Role::Golden: return;
      case BoardModel::Role::Basin:
        if (!basinHeld) return;
        basinHeld = false;
        ToCup(basin);
        basin = {};
        return;
      case BoardModel::Role::Door:
        if (doorOpen[r.chamber][r.pocket]) return;
        doorOpen[r.chamber][r.pocket] = true;
        if (held[r.chamber][r.pocket]) load[r.chamber][r.pocket].bomb = false;  // it rolls out
        return;
      case BoardModel::Role::Floor: {
        if (!held[r.chamber][r.pocket]) return;
        held[r.chamber][r.pocket] = false;
        const auto& p = m.chambers[static_cast<std::size_t>(r.chamber)][static_cast<std::size_t>(r.pocket)];
        Load g = load[r.chamber][r.pocket];
        load[r.chamber][r.pocket] = {};
        if (p.kind == PocketSpec::Kind::Balloon) {
          // The balls resting on it fall after it; it bursts into balls of its own colour.
          Load burst{p.balloonBalls, p.balloonColored, false};
          Below(r.chamber, r.pocket, burst);
          g.colored = g.colored && g.balls > 0;
          if (g.balls > 0) Below(r.chamber, r.pocket, g);
          return;
        }
        Below(r.chamber, r.pocket, g);
        return;
      }
    }
  }
};

}  // namespace

bool ModelWins(const BoardModel& m, const std::vector<int>& order) {
  Play play(m);
  for (int p : order) {
    if (play.won()) return true;
    play.Pull(p);
    if (play.lost) return false;
  }
  return play.won();
}

std::vector<int> PullablePins(const LevelData& l) {
  std::vector<int> out;
  for (std::size_t i = 0; i < l.pins.size(); ++i)
    if (!l.pins[i].golden) out.push_back(static_cast<int>(i));
  return out;
}

namespace {

bool IsTrap(const BoardModel& m, int pin) {
  const auto& r = m.pins[static_cast<std::size_t>(pin)];
  return r.role == BoardModel::Role::Floor &&
         m.chambers[static_cast<std::size_t>(r.chamber)][static_cast<std::size_t>(r.pocket)].kind == PocketSpec::Kind::Trap;
}

// The order a player who goes chamber by chamber takes: doors first, then each chamber from the top
// down, left to right, then the basin. The stored order departs from it only where it must.
std::vector<int> ChamberOrder(const LevelData& l, const BoardModel& m) {
  std::vector<int> pins = PullablePins(l);
  auto rank = [&](int p) {
    const auto& r = m.pins[static_cast<std::size_t>(p)];
    if (r.role == BoardModel::Role::Door) return std::make_pair(0, -l.pins[static_cast<std::size_t>(p)].pos.y);
    if (r.role == BoardModel::Role::Basin) return std::make_pair(100, 0.0f);
    return std::make_pair(1 + r.chamber, -l.pins[static_cast<std::size_t>(p)].pos.y);
  };
  std::stable_sort(pins.begin(), pins.end(), [&](int a, int b) { return rank(a) < rank(b); });
  return pins;
}

// Pulls needed between a pull that drops something onto a held pocket and that pocket's own pull, at
// 0.4 s a pull, for what falls `fall` units to land first (it lets go within 0.15 s of the pull).
int PullsToLand(float fall) {
  const float seconds = 0.15f + std::sqrt(2.0f * std::max(0.0f, fall) / 9.81f);
  return std::max(1, static_cast<int>(std::ceil((seconds - 0.1f) / 0.4f)));
}

// How short of time an order leaves what falls onto held pockets: for each pull that lets something
// fall onto a pocket still held, the pulls until that pocket goes, less the pulls the fall needs.
int Spacing(const BoardModel& m, const std::vector<int>& order) {
  int worst = 100;
  std::vector<std::vector<int>> pulledAt;
  for (auto& ch : m.chambers) pulledAt.emplace_back(ch.size(), 1 << 20);
  int basinAt = 1 << 20;
  for (int k = 0; k < static_cast<int>(order.size()); ++k) {
    const auto& r = m.pins[static_cast<std::size_t>(order[k])];
    if (r.role == BoardModel::Role::Floor) pulledAt[r.chamber][r.pocket] = k;
    if (r.role == BoardModel::Role::Basin) basinAt = k;
  }
  for (int k = 0; k < static_cast<int>(order.size()); ++k) {
    const auto& r = m.pins[static_cast<std::size_t>(order[k])];
    // A bomb sent out through its door takes a second to roll clear of its floor.
    if (r.role == BoardModel::Role::Door && pulledAt[r.chamber][r.pocket] < (1 << 20))
      worst = std::min(worst, pulledAt[r.chamber][r.pocket] - k - 3);
    if (r.role != BoardModel::Role::Floor) continue;
    const auto& ps = m.chambers[static_cast<std::size_t>(r.chamber)];
    float fall = m.fall[r.chamber][r.pocket];
    int q = r.pocket + 1;
    for (; q < static_cast<int>(ps.size()) && pulledAt[r.chamber][q] < k; ++q) fall += 0.8f;  // through an emptied pocket
    const int landsAt = q < static_cast<int>(ps.size()) ? pulledAt[r.chamber][q] : m.basin ? basinAt : 1 << 20;
    if (landsAt >= (1 << 20)) continue;
    worst = std::min(worst, landsAt - k - PullsToLand(fall));
  }
  return worst;
}

}  // namespace

std::vector<int> SolveOrder(const LevelData& l, const BoardModel& m) {
  // A trap never goes, nor the floor of a bomb that has gone out through its door with nothing over it.
  std::vector<int> pins;
  for (int p : ChamberOrder(l, m)) {
    const auto& r = m.pins[static_cast<std::size_t>(p)];
    const bool bareBombFloor = r.role == BoardModel::Role::Floor && r.pocket == 0 &&
                               m.chambers[static_cast<std::size_t>(r.chamber)][0].kind == PocketSpec::Kind::Bomb;
    if (!IsTrap(m, p) && !bareBombFloor) pins.push_back(p);
  }
  // Every winning order (a search in the chamber-by-chamber order, cut off when large), keeping the
  // best spaced; on a tie the one nearest the chamber-by-chamber order.
  std::vector<int> best, path;
  int bestSpacing = -1000;
  long visited = 0;
  std::vector<bool> used(pins.size(), false);
  std::function<void(const Play&)> search = [&](const Play& state) {
    if (++visited > 30000) return;
    if (path.size() == pins.size()) {
      if (!state.won()) return;
      const int s = Spacing(m, path);
      if (s > bestSpacing) {
        bestSpacing = s;
        best = path;
      }
      return;
    }
    for (std::size_t i = 0; i < pins.size(); ++i) {
      if (used[i]) continue;
      Play next = state;
      next.Pull(pins[i]);
      if (next.lost) continue;  // an order already lost goes no further
      used[i] = true;
      path.push_back(pins[i]);
      search(next);
      path.pop_back();
      used[i] = false;
      if (bestSpacing >= 1) return;  // spaced enough: keep the first found
    }
  };
  search(Play(m));
  return best;
}

double ModelShare(const LevelData& l, const BoardModel& m, int samples, unsigned seed) {
  auto pins = PullablePins(l);
  std::mt19937 rng(seed);
  int wins = 0;
  for (int k = 0; k < samples; ++k) {
    std::shuffle(pins.begin(), pins.end(), rng);
    wins += ModelWins(m, pins);
  }
  return static_cast<double>(wins) / samples;
}

const std::vector<std::pair<int, std::string>>& Ideas() {
  static const std::vector<std::pair<int, std::string>> ideas = {
      {1, "pull the pin"},
      {3, "grey balls take colour from coloured ones"},
      {11, "two chambers side by side"},
      {21, "hard levels against the clock"},
      {22, "a bomb sent out through a door in the wall"},
      {31, "chambers pour into a basin where their balls meet"},
      {41, "a bomb with no way out: leave its pin alone"},
      {51, "balloons burst on spikes"},
      {61, "a bomb in the middle of a chamber: its floor goes before the pocket above"},
      {71, "a coloured balloon colours the grey balls that land on it"},
      {81, "three chambers, the middle one low"},
      {91, "a grey pocket at the bottom waits for colour from above"},
      {101, "grey balloons that need colour"},
      {116, "bombs on both sides"},
      {131, "tight clocks on the hard levels"},
      {146, "three chambers over a basin"},
      {161, "everything at once, more pins"},
  };
  return ideas;
}

bool ShowsIdea(const LevelSpec& s, int index) {
  const int level = index + 1;
  int stretch = 1;
  for (auto& [from, what] : Ideas())
    if (level >= from) stretch = from;
  auto any = [&](const std::function<bool(const ChamberSpec&, std::size_t)>& f) {
    for (auto& c : s.chambers)
      for (std::size_t k = 0; k < c.pockets.size(); ++k)
        if (f(c, k)) return true;
    return false;
  };
  using K = PocketSpec::Kind;
  int doors = 0;
  for (auto& c : s.chambers)
    for (auto& p : c.pockets) doors += p.kind == K::Bomb;
  switch (stretch) {
    case 11: return s.chambers.size() >= 2;
    case 21: case 131: return s.hard || s.breather;
    case 22: return doors > 0;
    case 31: return s.basin;
    case 41: return any([](auto& c, auto k) { return c.pockets[k].kind == K::Trap; });
    case 51: return any([](auto& c, auto k) { return c.pockets[k].kind == K::Balloon; });
    case 61: return any([](auto& c, auto k) { return c.pockets[k].kind == K::Bomb && k > 0; });
    case 71:
      return any([](auto& c, auto k) {
        return k > 0 && c.pockets[k].kind == K::Balloon && c.pockets[k].balloonColored && c.pockets[k - 1].kind == K::Balls &&
               c.pockets[k - 1].colored == 0;
      });
    case 81: return s.chambers.size() == 3;
    case 91:
      return any([](auto& c, auto k) {
        return k + 1 == c.pockets.size() && k > 0 && c.pockets[k].kind == K::Balls && c.pockets[k].colored == 0;
      });
    case 101: return any([](auto& c, auto k) { return c.pockets[k].kind == K::Balloon && !c.pockets[k].balloonColored; });
    case 116: return doors >= 2;
    case 146: return s.chambers.size() == 3 && s.basin;
    default: return true;
  }
}

bool IsBreather(int index) {
  const int level = index + 1;
  return (level > 10 && level % 10 == 0) || level == 21;
}

LevelSpec DrawSpec(int index, int attempt) {
  std::mt19937 rng(static_cast<unsigned>(index * 7919 + attempt * 104729 + 17));
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const int level = index + 1;
  auto has = [&](int from) { return level >= from; };
  LevelSpec s;
  s.background = index % 5;  // the game scene has five pictures
  s.minCoins = 20 + (index / 25) * 2;
  s.maxCoins = s.minCoins + 11;
  s.pullLeft = chance(0.5);
  s.golden = level >= 7 && level % 9 == 7;
  s.puzzlePiece = level >= 5 && level % 12 == 5;
  s.breather = IsBreather(index);
  s.idea = "";
  for (auto& [from, what] : Ideas())
    if (level >= from) s.idea = what;
  // The stretch's own idea: (first level, idea), the newest one reached.
  int stretch = 1;
  for (auto& [from, what] : Ideas())
    if (level >= from) stretch = from;
  const bool fresh = level - stretch < 15;  // the stretch that brings an idea shows it in most levels

  auto balls = [&](int kind, int lo, int hi) {  // 0 coloured, 1 grey, 2 mixed
    PocketSpec p;
    const int n = pick(lo, hi);
    p.colored = kind == 0 ? n : kind == 2 ? std::max(1, n / 2) : 0;
    p.grey = kind == 1 ? n : kind == 2 ? n - p.colored : 0;
    return p;
  };
  auto balloon = [&](bool colored) {
    PocketSpec p;
    p.kind = PocketSpec::Kind::Balloon;
    p.balloonColored = colored;
    p.balloonBalls = pick(3, 6);
    return p;
  };
  auto bomb = [&](bool steep) {
    PocketSpec p;
    p.kind = PocketSpec::Kind::Bomb;
    p.steep = steep;
    return p;
  };
  auto trap = [&] {
    PocketSpec p;
    p.kind = PocketSpec::Kind::Trap;
    return p;
  };

  auto widthFor = [](int perRow) { return kBall * static_cast<float>(perRow) + 0.1f; };
  if (level <= 3) {
    // The tutorials keep their shapes: one pocket; colour over grey; grey, colour, grey.
    s.tutorial = true;
    s.idea = level == 1 ? "pull the pin" : "grey balls take colour from coloured ones";
    ChamberSpec c;
    if (level == 1) c.pockets = {balls(0, 6, 6)};
    if (level == 2) c.pockets = {balls(0, 8, 10), balls(1, 6, 6)};
    if (level == 3) c.pockets = {balls(1, 6, 8), balls(0, 8, 10), balls(1, 6, 8)};
    c.width = widthFor(6);
    c.drop = 0.3f;
    s.chambers = {c};
    return s;
  }

  // Difficulty: pins to pull rising with the level; breathers are short and easy.
  const int pins = s.breather ? 2 + (level > 100) : std::min(10, 2 + level / 24 + pick(0, 1));
  // Layout.
  std::vector<LevelSpec::Layout> layouts{LevelSpec::Layout::Column};
  if (has(11)) layouts.insert(layouts.end(), 2, LevelSpec::Layout::Twin);
  if (has(31)) layouts.push_back(LevelSpec::Layout::Collector);
  if (has(81)) layouts.insert(layouts.end(), 2, LevelSpec::Layout::Tiers);
  s.layout = layouts[static_cast<std::size_t>(pick(0, static_cast<int>(layouts.size()) - 1))];
  if (fresh && stretch == 11) s.layout = LevelSpec::Layout::Twin;
  if (fresh && stretch == 31) s.layout = LevelSpec::Layout::Collector;
  if (fresh && (stretch == 81 || stretch == 146)) s.layout = LevelSpec::Layout::Tiers;
  if (s.breather) s.layout = chance(0.5) ? LevelSpec::Layout::Column : LevelSpec::Layout::Twin;
  if (level == 21) s.layout = LevelSpec::Layout::Column;
  if (pins >= 6 && s.layout == LevelSpec::Layout::Column) s.layout = LevelSpec::Layout::Twin;
  const int chambers = s.layout == LevelSpec::Layout::Column ? 1 : s.layout == LevelSpec::Layout::Tiers ? 3 : 2;
  s.basin = s.layout == LevelSpec::Layout::Collector || (s.layout == LevelSpec::Layout::Tiers && has(146) && chance(fresh && stretch == 146 ? 1.0 : 0.4));
  s.basinBalls = pick(9, 11);
  s.chambers.resize(static_cast<std::size_t>(chambers));
  // Each chamber's row of balls: how many lie side by side, which sets its width.
  std::vector<int> per(static_cast<std::size_t>(chambers));
  for (int c = 0; c < chambers; ++c) {
    const int most = chambers == 1 ? 9 : chambers == 2 ? 8 : 5;
    per[static_cast<std::size_t>(c)] = pick(4, most);
  }
  if (chambers == 2 && has(116) && fresh && stretch == 116) per = {chance(0.5) ? 4 : 8, chance(0.5) ? 8 : 4};
  auto& chs = s.chambers;
  for (auto& c : chs) {
    c.drop = real(0.0f, has(41) ? 1.0f : 0.5f);
    c.shift = real(-1.2f, 1.2f);
  }

  // The things in play, each with the stretch that brings it.
  const bool bombs = has(22) && !s.breather;
  const bool balloons = has(51) && !s.breather;
  const bool traps = has(41) && !s.breather;
  int budget = pins - (s.basin ? 1 : 0);
  const int maxPockets = chambers == 1 || (chambers == 2 && has(101)) ? 4 : 3;
  std::vector<int> room(static_cast<std::size_t>(chambers), maxPockets);
  if (chambers == 3) room[1] = 2;
  if (chambers == 3 && !s.breather) ++budget;
  auto side = [&] { return chambers == 1 ? 0 : chance(0.5) ? 0 : chambers - 1; };
  auto put = [&](int c, PocketSpec p, bool atTop) {
    auto& ps = chs[static_cast<std::size_t>(c)].pockets;
    if (atTop) ps.insert(ps.begin(), p);
    else ps.push_back(p);
    --room[static_cast<std::size_t>(c)];
  };
  auto fill = [&](int c, int kind) {  // a pocket of one or two rows
    const int k = per[static_cast<std::size_t>(c)];
    return balls(kind, k, std::min(2 * k - 1, k + 4));
  };
  // Seed the stretch's idea first, so it shows in most of its levels.
  if (bombs && (fresh ? stretch == 22 || stretch == 61 || stretch == 116 : chance(has(61) ? 0.45 : 0.35))) {
    const int c = side();
    const bool middle = has(61) && chance(fresh && stretch == 61 ? 1.0 : 0.5);
    if (middle) {
      // A pocket over the bomb: it may drop only once the bomb has gone and its floor with it.
      put(c, fill(c, chance(0.5) ? 0 : 1), false);
      --budget;
    }
    put(c, bomb(has(41) && chance(0.6)), false);
    budget -= 2;
    if (has(116) && chambers > 1 && chance(fresh && stretch == 116 ? 1.0 : 0.35)) {
      const int other = c == 0 ? chambers - 1 : 0;
      put(other, bomb(chance(0.6)), true);
      budget -= 2;
    }
  }
  if (traps && (fresh && stretch == 41 ? true : chance(0.6))) {
    // A trap stands at the top of a chamber that has nothing but balls.
    for (int tries = 0; tries < 6; ++tries) {
      const int c = pick(0, chambers - 1);
      auto& ps = chs[static_cast<std::size_t>(c)].pockets;
      if (!ps.empty() || room[static_cast<std::size_t>(c)] < 2) continue;
      put(c, trap(), true);
      break;
    }
  }
  // Balls and balloons fill each chamber's stack.
  const double greyShare = level <= 10 ? 0.4 : std::min(0.65, 0.4 + (level - 10) / 400.0);
  int balloonsLeft = balloons ? (fresh && (stretch == 51 || stretch == 71 || stretch == 101) ? 1 : chance(0.3) ? 1 : 0) : 0;
  // A balloon takes a pocket's room but is one pull: a level with one gets a pocket more.
  if (balloonsLeft > 0 && chambers < 3) {
    ++budget;
    // A balloon's chamber is wide: the balloon's spike needs room beside it.
    const int c = pick(0, chambers - 1);
    auto& ps = chs[static_cast<std::size_t>(c)].pockets;
    if (std::none_of(ps.begin(), ps.end(), [](auto& p) { return p.kind != PocketSpec::Kind::Balls; }) && room[static_cast<std::size_t>(c)] >= 2) {
      per[static_cast<std::size_t>(c)] = 9;
      if (chambers == 2) per[static_cast<std::size_t>(1 - c)] = std::min(per[static_cast<std::size_t>(1 - c)], 8);
      const bool colored = !has(101) || chance(fresh && stretch == 101 ? 0.2 : 0.6);
      // Over a coloured balloon, grey balls wait to land on it; under a grey one, colour waits for its
      // balls.
      if (colored && has(71)) {
        put(c, fill(c, 1), false);
        --budget;
      }
      put(c, balloon(colored), false);
      --budget;
      if (!colored && room[static_cast<std::size_t>(c)] >= 1) {
        put(c, fill(c, 0), false);
        --budget;
      }
    }
  }
  int guard = 0;
  while (budget > 0 && guard++ < 40) {
    const int c = pick(0, chambers - 1);
    if (room[static_cast<std::size_t>(c)] <= 0) {
      if (std::all_of(room.begin(), room.end(), [](int r) { return r <= 0; })) break;
      continue;
    }
    const double roll = std::uniform_real_distribution<double>(0, 1)(rng);
    int kind = roll < greyShare ? 1 : roll < greyShare + 0.3 ? 0 : 2;
    auto& ps = chs[static_cast<std::size_t>(c)].pockets;
    // The stretch of the grey pocket at the bottom: the last pocket of a chamber is grey.
    if (fresh && stretch == 91 && !ps.empty() && room[static_cast<std::size_t>(c)] == 1) kind = 1;
    // Balls go under a bomb with a door or a trap, over the bottom pocket otherwise, so the idea seeded
    // above keeps its place.
    PocketSpec p = fill(c, kind);
    if (!ps.empty() && ps.back().kind == PocketSpec::Kind::Balloon && ps.size() >= 2 && chance(0.5)) {
      ps.insert(ps.begin(), p);
      --room[static_cast<std::size_t>(c)];
    } else {
      put(c, p, false);
    }
    --budget;
  }
  for (int c = 0; c < chambers; ++c) chs[static_cast<std::size_t>(c)].width = widthFor(per[static_cast<std::size_t>(c)]);
  // Every chamber holds balls; no more balls than the cup takes with room to spare.
  for (int c = 0; c < chambers; ++c) {
    auto& ps = chs[static_cast<std::size_t>(c)].pockets;
    if (std::none_of(ps.begin(), ps.end(), [](auto& p) { return p.kind == PocketSpec::Kind::Balls || p.kind == PocketSpec::Kind::Balloon; }) ||
        ps.back().kind == PocketSpec::Kind::Bomb)
      ps.push_back(fill(c, 0));
  }
  auto total = [&] {
    int t = s.basin ? s.basinBalls : 0;
    for (auto& ch : chs)
      for (auto& p : ch.pockets) t += BallsOf(p);
    return t;
  };
  // Pockets keep a full row: trim the second rows first.
  for (int c = 0; c < chambers && total() > 46; ++c)
    for (auto& p : chs[static_cast<std::size_t>(c)].pockets)
      while (p.kind == PocketSpec::Kind::Balls && BallsOf(p) > per[static_cast<std::size_t>(c)] && total() > 46) {
        if (p.grey > p.colored && p.grey > 0) --p.grey;
        else if (p.colored > 1) --p.colored;
        else --p.grey;
      }
  // Hard levels every fifth level, and every other one in the stretch of tight clocks.
  if (has(21) && (level % 5 == 1 || (level >= 131 && level < 146 && level % 2 == 1)) && (level == 21 || !s.breather)) {
    s.hard = true;
    // Level 21, the first against the clock, is a short breather with ten seconds to it.
    s.timeSlack = level == 21 ? 1.0f : has(131) ? 4.0f : 7.0f;
  }
  return s;
}
