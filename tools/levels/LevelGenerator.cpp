#include "tools/levels/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sstream>

namespace {

constexpr float kBall = 0.3f;    // ball diameter
constexpr float kWall = 0.2f;    // wall thickness
constexpr float kSide = 3.0f;    // the board's side walls stand at ±kSide
constexpr float kInner = kSide - kWall * 0.5f;
constexpr float kRoof = 5.7f;
constexpr float kTop = kRoof - kWall * 0.5f;
// The cup at the bottom, wide and deep enough for the biggest level with room to spare, under a funnel
// that takes whatever falls anywhere across the board.
constexpr float kCupFloor = -5.2f;
constexpr float kCupWidth = 3.4f;
constexpr float kCupHeight = 1.8f;
constexpr float kFunnelTop = -1.6f;
constexpr float kChambersBottom = -0.8f;  // lowest pocket floor over the cup's funnel
// The collecting funnel under the chambers of a Collector level: slopes from the side walls into a
// pocket in the middle held by one pin.
constexpr float kCollectorTop = 0.5f;
constexpr float kCollectorFloor = -1.1f;
constexpr float kCollectorHalf = 0.8f;  // half the inner width of its pocket
constexpr float kBalloon = 0.8f;
// Half the inner width of a balloon's cradle: once the balloon has gone, the cradle is the chute the
// balls above pour through, five balls wide so they cannot lock into an arch across it.
constexpr float kCradleHalf = 0.75f;
constexpr float kCradle = 0.95f;  // height of a balloon's cradle above its pin
constexpr float kBomb = 0.55f;
constexpr float kPullGap = 1.8f;  // seconds between the solution's pulls
constexpr float kSettleGap = 2.6f;  // before a pull that must wait for balls to come to it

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
  static int Rows(int n, float width) { return (n + PerRow(width) - 1) / PerRow(width); }
  // Balls in rows from the pocket's left wall, each ball touching the next and the row above lying in
  // the dips of the one below, so the pile stands still between the walls and touches all through
  // (colour passes through it once a pin is pulled). Returns the x span of the bottom row.
  std::pair<float, float> Fill(float x0, float x1, float floorY, int colored, int grey) {
    const int n = colored + grey, per = PerRow(x1 - x0);
    std::vector<glm::vec2> spots;
    for (int row = 0; static_cast<int>(spots.size()) < n; ++row) {
      const int m = per - row % 2;
      const float y = floorY + kWall * 0.5f + kBall * 0.5f + 0.001f + static_cast<float>(row) * (kBall * 0.866f + 0.001f);
      // A single row stands alone in the middle of its floor; more rows lean on the left wall.
      const float from = n <= per ? (x0 + x1) * 0.5f - kBall * static_cast<float>(n) * 0.5f : x0;
      for (int k = 0; k < m && static_cast<int>(spots.size()) < n; ++k)
        spots.push_back({from + kBall * (0.5f + 0.5f * static_cast<float>(row % 2) + static_cast<float>(k)) + 0.005f, y});
    }
    for (int i = 0; i < n; ++i) (i < grey ? l.greyBalls : l.coloredBalls).push_back(spots[static_cast<std::size_t>(i)]);
    return {spots.front().x - kBall * 0.5f, spots[static_cast<std::size_t>(std::min(n, per) - 1)].x + kBall * 0.5f};
  }
};

int BallsOf(const PocketSpec& p) { return p.colored + p.grey + (p.kind == PocketSpec::Kind::Balloon ? p.balloonBalls : 0); }

// Height a pocket needs for `balls` resting in it (its own and all that will be dropped onto it).
float PocketHeight(float width, int balls, const PocketSpec& p) {
  float h = static_cast<float>(Builder::Rows(balls, width) + 1) * 0.26f + 0.4f;
  if (p.kind == PocketSpec::Kind::Balloon)
    h = kCradle + std::max(0.0f, width * 0.5f - kCradleHalf) * std::tan(glm::radians(35.0f)) +
        static_cast<float>(Builder::Rows(balls - p.balloonBalls, width)) * 0.26f + 0.2f;
  if (p.kind == PocketSpec::Kind::Bomb) h = 0.9f;
  return h;
}

}  // namespace

std::string LevelSpec::Signature() const {
  std::ostringstream s;
  s << static_cast<int>(layout) << '/' << std::lround(split * 10) << (hard ? "H" : "") << (golden ? "G" : "")
    << (puzzlePiece ? "P" : "");
  for (auto& c : chambers) {
    s << '[';
    for (auto& p : c.pockets)
      s << static_cast<int>(p.kind) << ':' << p.colored << ',' << p.grey << ',' << p.balloonColored << p.balloonBalls << ' ';
    s << ']';
  }
  return s.str();
}

LevelData BuildLevel(const LevelSpec& spec, const std::string& name) {
  Builder b;
  LevelData& l = b.l;
  l.name = name;
  l.kind = spec.idea;
  l.tutorial = spec.tutorial;
  l.hard = spec.hard;
  l.minCoins = spec.minCoins;
  l.maxCoins = spec.maxCoins;
  l.background = spec.background;
  l.ballScale = kBall;

  // Chamber bounds (inner faces), left to right.
  std::vector<std::pair<float, float>> spans;
  if (spec.chambers.size() == 1) {
    spans.push_back({-kInner, kInner});
  } else {
    spans.push_back({-kInner, spec.split - kWall * 0.5f});
    spans.push_back({spec.split + kWall * 0.5f, kInner});
  }
  const bool collector = spec.layout == LevelSpec::Layout::Collector;
  const float lowest = collector ? kCollectorTop + 0.35f : kChambersBottom;
  bool fits = true;

  // The solution: doors first (a bomb leaves before anything moves), then every chamber from the top
  // down, then the collector's pin.
  std::vector<int> doors;
  std::vector<std::vector<int>> chamberPins(spec.chambers.size());
  for (std::size_t ci = 0; ci < spec.chambers.size(); ++ci) {
    const auto& ch = spec.chambers[ci];
    const auto [x0, x1] = spans[ci];
    const float w = x1 - x0, cx = (x0 + x1) * 0.5f;
    // Single chambers pull to either side; side by side, each pulls out through its own side wall.
    const bool leftSide = spans.size() > 1 ? ci == 0 : spec.pullLeft;
    const glm::vec2 out{leftSide ? -1.0f : 1.0f, 0.0f};
    // The pockets spread down the chamber, so the chambers fill the board's height.
    float need = 0;
    for (std::size_t pi = 0, sum = 0; pi < ch.pockets.size(); ++pi) {
      sum += static_cast<std::size_t>(BallsOf(ch.pockets[pi]));
      need += PocketHeight(w, static_cast<int>(sum), ch.pockets[pi]) + 0.6f;
    }
    const float spread = std::clamp((kTop - lowest - need) / static_cast<float>(ch.pockets.size()), 0.0f, 1.4f);
    float y = kTop;
    int above = 0;
    for (std::size_t pi = 0; pi < ch.pockets.size(); ++pi) {
      const auto& p = ch.pockets[pi];
      const int here = BallsOf(p) + above;
      above = here;
      const float h = PocketHeight(w, here, p) + (pi == 0 ? 0.0f : spread);
      const float floorY = y - h;
      switch (p.kind) {
        case PocketSpec::Kind::Balls:
          b.Fill(x0, x1, floorY, p.colored, p.grey);
          chamberPins[ci].push_back(b.Pin({cx, floorY}, w + 0.06f, 0, out));
          y = floorY - 0.15f;
          break;
        case PocketSpec::Kind::Balloon: {
          // The balloon stands in a cradle on its pin, under slopes that bring whatever falls from above
          // onto it, and over a spike: dropped, it cannot miss the spike, however the pull throws it.
          const float inner = kCradleHalf, top = floorY + kCradle;
          b.Wall(cx - inner - kWall * 0.5f, floorY - 0.2f, top);
          b.Wall(cx + inner + kWall * 0.5f, floorY - 0.2f, top);
          const float rise = (w * 0.5f - inner) * std::tan(glm::radians(35.0f));
          b.Segment({x0 - kWall * 0.5f, top + rise}, {cx - inner, top});
          b.Segment({x1 + kWall * 0.5f, top + rise}, {cx + inner, top});
          LevelBalloon bl;
          bl.pos = {cx, floorY + kWall * 0.5f + kBalloon * 0.5f + 0.01f};
          bl.colored = p.balloonColored;
          bl.balls = p.balloonBalls;
          bl.ballSize = kBall;
          bl.scale = kBalloon;
          l.balloons.push_back(bl);
          chamberPins[ci].push_back(b.Pin({cx, floorY}, 2 * inner + kWall + 0.1f, 0, out));
          // The spike waits under the cradle's open bottom: the balloon bursts clear of the cradle, and its
          // balls fall free around the spike.
          l.spikes.push_back({{cx, floorY - 1.0f}, glm::vec2(0.35f * std::sqrt(2.0f)), 45.0f});
          y = floorY - 1.45f;
          break;
        }
        case PocketSpec::Kind::Bomb: {
          // A floor tilted down to the side wall, where the bomb leans on a door: opened, the bomb rolls
          // out of the board; the floor pulled first drops the bomb on what lies below.
          const float drop = w * 0.2f;
          const float wallX = leftSide ? -kSide : kSide, innerX = leftSide ? x1 + 0.03f : x0 - 0.03f;
          const glm::vec2 lo{leftSide ? -kInner : kInner, floorY - drop}, hi{innerX, floorY};
          const glm::vec2 axis = glm::normalize(lo - hi);
          b.Pin((lo + hi) * 0.5f, glm::length(lo - hi), glm::degrees(std::atan2(axis.y, axis.x)), axis);
          // The floor's top at a point x, and the bomb resting on it against the door.
          const float slope = (hi.y - lo.y) / (hi.x - lo.x);
          const float top = kWall * 0.5f / std::cos(std::atan(slope));
          const float bx = leftSide ? -kInner + kBomb * 0.5f + 0.02f : kInner - kBomb * 0.5f - 0.02f;
          l.bombs.push_back({bx, lo.y + slope * (bx - lo.x) + top + kBomb * 0.5f + 0.04f});
          const float doorLo = lo.y + top, doorHi = doorLo + kBomb + 0.3f;
          (leftSide ? b.leftDoors : b.rightDoors).push_back({doorLo, doorHi});
          const int door = b.Pin({wallX, (doorLo + doorHi) * 0.5f}, doorHi - doorLo, 90.0f, {0, 1});
          l.pins[static_cast<std::size_t>(door)].exit = true;
          doors.push_back(door);
          y = floorY - drop - 0.35f;
          break;
        }
      }
      if (floorY < lowest) fits = false;
    }
  }

  // Walls: the roof, the sides (with their doors), the dividers, the funnels.
  l.walls.push_back({{0, kRoof}, {2 * kSide + kWall, kWall}, 0});
  b.WallWithGaps(-kSide, kFunnelTop - 0.3f, kRoof, b.leftDoors);
  b.WallWithGaps(kSide, kFunnelTop - 0.3f, kRoof, b.rightDoors);
  const float dividerBottom = collector ? kCollectorTop - 0.2f : kChambersBottom - 0.3f;
  if (spans.size() > 1) b.Wall(spec.split, dividerBottom, kRoof);
  const float mouth = kCupFloor + kCupHeight;
  const float rim = kCupWidth * 0.5f - kWall * 0.5f;
  b.Segment({-kSide, kFunnelTop}, {-rim, mouth + 0.1f});
  b.Segment({kSide, kFunnelTop}, {rim, mouth + 0.1f});
  int collectorPin = -1;
  if (collector) {
    const float lip = kCollectorFloor + 0.35f;
    b.Segment({-kSide, kCollectorTop}, {-kCollectorHalf - 0.1f, lip});
    b.Segment({kSide, kCollectorTop}, {kCollectorHalf + 0.1f, lip});
    b.Wall(-kCollectorHalf - kWall * 0.5f, kCollectorFloor, lip);
    b.Wall(kCollectorHalf + kWall * 0.5f, kCollectorFloor, lip);
    collectorPin = b.Pin({0, kCollectorFloor}, 2 * kCollectorHalf + kWall, 0, {spec.pullLeft ? -1.0f : 1.0f, 0});
  }

  // The cup: its entry counts every ball inside it, from one resting on the floor to one at the mouth.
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

  // The golden pin lies in the corner beside the cup, holding nothing: pulling it is a bonus, never
  // a step of the solution. The puzzle piece waits in the other corner.
  if (spec.golden) {
    const int g = b.Pin({2.35f, kCupFloor + 0.35f}, 0.9f, 0, {1, 0});
    l.pins[static_cast<std::size_t>(g)].golden = true;
  }
  if (spec.puzzlePiece) l.puzzlePiece = glm::vec2(-2.35f, kCupFloor + 0.75f);

  float t = 0.6f;
  for (int d : doors) {
    l.solution.push_back({d, t});
    t += kSettleGap;
  }
  // Chambers one after the other; inside a chamber from the top down.
  for (auto& pins : chamberPins)
    for (int p : pins) {
      l.solution.push_back({p, t});
      t += kPullGap;
    }
  if (collectorPin >= 0) l.solution.push_back({collectorPin, t - kPullGap + kSettleGap + 0.6f});
  if (!fits) l.solution.clear();  // CheckLevelBuild refuses a level without a solution
  if (spec.hard && !l.solution.empty()) l.time = static_cast<int>(std::ceil(l.solution.back().at + spec.timeSlack));
  if (spec.tutorial) {
    for (std::size_t i = 0; i < l.solution.size(); ++i) {
      auto& pin = l.pins[static_cast<std::size_t>(l.solution[i].pin)];
      pin.tutorial = true;
      pin.pinID = static_cast<int>(i);
      l.hands.push_back(l.solution[i].pin);
    }
  }
  return l;
}

const std::vector<std::pair<int, std::string>>& Ideas() {
  static const std::vector<std::pair<int, std::string>> ideas = {
      {1, "pull the pin"},
      {3, "grey balls take colour from coloured ones"},
      {11, "two chambers side by side"},
      {21, "hard levels against the clock"},
      {22, "a bomb sent out through a door in the wall"},
      {31, "chambers pour into a funnel where their balls meet"},
      {51, "balloons burst on spikes"},
      {61, "deep chambers of three pockets"},
      {71, "a coloured balloon colours the grey balls that land on it"},
      {86, "bombs on both sides"},
      {101, "grey balloons that need colour"},
      {116, "uneven chambers"},
      {131, "tight clocks on the hard levels"},
      {146, "everything at once, more pins"},
  };
  return ideas;
}

bool IsBreather(int index) {
  const int level = index + 1;
  return (level > 10 && level % 10 == 0) || level == 21;
}

LevelSpec DrawSpec(int index, int attempt) {
  std::mt19937 rng(static_cast<unsigned>(index * 7919 + attempt * 104729 + 17));
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
  const int level = index + 1;
  auto has = [&](int from) { return level >= from; };
  LevelSpec s;
  s.background = index % 5;  // the game scene has five pictures
  s.minCoins = 20 + (index / 25) * 2;
  s.maxCoins = s.minCoins + 11;
  s.pullLeft = chance(0.5);
  s.golden = level >= 7 && level % 9 == 7;
  s.puzzlePiece = level >= 5 && level % 12 == 5;
  // Difficulty: pins to pull, rising with the level, with a short easy breather every tenth level.
  // Level 21, the first against the clock, is an easy one: two pockets and ten seconds.
  const bool breather = IsBreather(index);
  const int target = breather ? 2 : std::min(9, 2 + level / 20 + (pick(0, 3) == 0 ? 1 : 0));
  int perPocket = 6 + std::min(level / 25, 6);  // most balls a pocket holds; fewer in deep chambers
  auto balls = [&](int kind) {  // 0 coloured, 1 grey, 2 mixed
    PocketSpec p;
    const int n = pick(std::min(4, perPocket), perPocket);
    p.colored = kind == 0 ? n : kind == 2 ? std::max(1, n / 2) : 0;
    p.grey = kind == 1 ? n : kind == 2 ? n - p.colored : 0;
    return p;
  };
  auto balloon = [&](bool colored, int greys) {
    PocketSpec p;
    p.kind = PocketSpec::Kind::Balloon;
    p.balloonColored = colored;
    p.balloonBalls = pick(3, 6);
    p.grey = greys;
    return p;
  };
  if (level <= 3) {
    s.tutorial = true;
    s.idea = level == 1 ? "pull the pin" : "grey balls take colour from coloured ones";
    ChamberSpec c;
    if (level == 1) c.pockets = {balls(0)};
    if (level == 2) c.pockets = {balls(0), balls(1)};
    if (level == 3) c.pockets = {balls(1), balls(0), balls(1)};
    s.chambers = {c};
    return s;
  }
  // The layout: what the level has reached, drawn with a lean toward the newest idea; a lone chamber
  // holds no more than four pockets, the collector's chambers two each.
  const int deep = has(61) ? 3 : 2;
  std::vector<LevelSpec::Layout> layouts;
  if (target <= 2 + (has(61) ? 2 : 1)) layouts.push_back(LevelSpec::Layout::Column);
  if (has(11)) layouts.insert(layouts.end(), 2, LevelSpec::Layout::Twin);
  if (has(31) && target <= 7) layouts.insert(layouts.end(), level < 50 ? 3 : 2, LevelSpec::Layout::Collector);
  if (layouts.empty()) layouts.push_back(LevelSpec::Layout::Column);
  s.layout = breather ? LevelSpec::Layout::Column : layouts[static_cast<std::size_t>(pick(0, static_cast<int>(layouts.size()) - 1))];
  const bool collector = s.layout == LevelSpec::Layout::Collector;
  const int chambers = s.layout == LevelSpec::Layout::Column ? 1 : 2;
  s.split = 0;
  if (has(116) && chambers == 2) s.split = std::array<float, 5>{-0.8f, -0.4f, 0.0f, 0.4f, 0.8f}[pick(0, 4)];
  s.chambers.resize(static_cast<std::size_t>(chambers));
  const int maxPockets = chambers == 1 ? (has(61) ? 4 : 3) : chambers * (collector ? 2 : deep);
  // Bombs ride at the top of a side chamber, with a door in that chamber's wall.
  int bombs = 0;
  if (has(22) && chambers == 2 && !breather && chance(0.45)) bombs = has(86) && chance(0.4) ? 2 : 1;
  const int pockets = std::clamp(target - bombs - (collector ? 1 : 0), chambers, maxPockets);
  if (pockets > 2 * chambers) perPocket = std::min(perPocket, 7);
  for (int b = 0; b < bombs; ++b) {
    PocketSpec p;
    p.kind = PocketSpec::Kind::Bomb;
    const int c = bombs == 2 ? b : pick(0, 1);
    if (!s.chambers[static_cast<std::size_t>(c)].pockets.empty()) continue;
    s.chambers[static_cast<std::size_t>(c)].pockets.push_back(p);
  }
  for (int k = 0; k < pockets; ++k) {
    int c = k % chambers;
    auto& ch = s.chambers[static_cast<std::size_t>(c)].pockets;
    const int roll = pick(0, 99);
    const bool balloonHere = std::any_of(ch.begin(), ch.end(), [](auto& p) { return p.kind == PocketSpec::Kind::Balloon; });
    // A balloon's cradle is tall: one to a chamber, and none over a collector.
    if (has(51) && roll < 22 && !balloonHere && !collector) {
      const bool colored = !has(101) || chance(0.6);
      // From level 66 grey balls may wait over a coloured balloon, which colours them as they land.
      if (has(71) && colored && chance(0.5)) ch.push_back(balls(1));
      ch.push_back(balloon(colored, 0));
    } else {
      // Past level 40 more and more pockets are all grey: a grey pocket must meet colour above or below
      // it before either falls, which is what makes the order matter (coloured and mixed pockets colour
      // themselves and go in any order).
      const double on = std::min(1.0, (level - 41) / 220.0);
      const double coloured = 1.0 / 3.0 - on * 0.2, grey = 1.0 / 3.0 + on * 0.4;
      const double roll = std::uniform_real_distribution<double>(0, 1)(rng);
      const int kind = level < 3 ? 0 : level <= 40 ? pick(0, 2) : roll < coloured ? 0 : roll < coloured + grey ? 1 : 2;
      ch.push_back(balls(kind));
    }
  }
  // Every chamber must end up coloured where its balls leave it, unless they meet in a collector that
  // has colour from somewhere; a chamber left with only a bomb is filled.
  auto colourIn = [](const std::vector<PocketSpec>& ps) {
    for (auto& p : ps)
      if (p.colored > 0 || (p.kind == PocketSpec::Kind::Balloon && p.balloonColored)) return true;
    return false;
  };
  bool any = false;
  for (auto& ch : s.chambers) {
    if (ch.pockets.empty() || ch.pockets.back().kind == PocketSpec::Kind::Bomb) ch.pockets.push_back(balls(0));
    if (s.layout != LevelSpec::Layout::Collector && !colourIn(ch.pockets)) ch.pockets.back() = balls(chance(0.5) ? 0 : 2);
    any |= colourIn(ch.pockets);
  }
  if (!any) s.chambers.back().pockets.back() = balls(0);
  // No more balls than the cup takes with room to spare.
  auto total = [&] {
    int n = 0;
    for (auto& ch : s.chambers)
      for (auto& p : ch.pockets) n += BallsOf(p);
    return n;
  };
  while (total() > 36)
    for (auto& ch : s.chambers)
      for (auto& p : ch.pockets) {
        if (p.colored > 1) --p.colored;
        if (p.grey > 0) --p.grey;
      }
  s.idea = "";
  for (auto& [from, what] : Ideas())
    if (level >= from) s.idea = what;
  if (has(21) && level % 5 == 1 && (level == 21 || !breather)) {
    s.hard = true;
    s.timeSlack = has(131) ? 5.5f : 7.0f;
  }
  return s;
}
