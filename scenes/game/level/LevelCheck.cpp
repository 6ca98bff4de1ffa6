#include "scenes/game/level/LevelCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <vector>

#include "scenes/game/level/LevelPrefab.h"

namespace {

// The least gap between a spike and a wall, in ball widths.
constexpr float kSpikeRoom = 2.6f;

// The free board as a grid: which cells a ball's centre can reach with every pin pulled. Walls and the
// cup are solid, and so is a designed exit's door: only an undesigned gap lets the flood off the board.
bool FloodLeaves(const LevelData& l, std::string& where) {
  constexpr float kCell = 0.04f;
  const LevelRect area{{kBoardArea.min.x - 0.3f, kBoardArea.min.y - 0.3f}, {kBoardArea.max.x + 0.3f, kBoardArea.max.y + 0.3f}};
  const int nx = static_cast<int>(area.size().x / kCell), ny = static_cast<int>(area.size().y / kCell);
  // Each solid with its rotation worked out once and the box around it, so most cells skip it at once.
  struct Solid {
    glm::vec2 c, half;
    float cos, sin;
    glm::vec2 lo, hi;
  };
  std::vector<Solid> solids;
  const float r = l.ballScale * 0.5f - 0.02f;
  auto add = [&](glm::vec2 c, glm::vec2 half, float degrees) {
    const float a = glm::radians(degrees);
    const float ca = std::cos(a), sa = std::sin(a);
    const glm::vec2 reach{std::abs(ca) * half.x + std::abs(sa) * half.y + r, std::abs(sa) * half.x + std::abs(ca) * half.y + r};
    solids.push_back({c, half, ca, sa, c - reach, c + reach});
  };
  for (auto& w : l.walls) add(w.pos, w.size * 0.5f, w.angle);
  for (auto& p : l.pins)
    if (p.exit) add(p.pos, {p.length * 0.5f, 0.1f}, p.angle);
  const auto& c = l.cup;
  add({c.pos.x, c.pos.y + 0.1f}, {c.width * 0.5f, 0.1f}, 0);
  add({c.pos.x - c.width * 0.5f + 0.1f, c.pos.y + c.height * 0.5f}, {0.1f, c.height * 0.5f}, 0);
  add({c.pos.x + c.width * 0.5f - 0.1f, c.pos.y + c.height * 0.5f}, {0.1f, c.height * 0.5f}, 0);
  auto blocked = [&](glm::vec2 p) {
    for (auto& s : solids) {
      if (p.x < s.lo.x || p.y < s.lo.y || p.x > s.hi.x || p.y > s.hi.y) continue;
      const glm::vec2 d = p - s.c;
      const glm::vec2 local{d.x * s.cos + d.y * s.sin, -d.x * s.sin + d.y * s.cos};
      const glm::vec2 q = glm::max(glm::abs(local) - s.half, glm::vec2(0.0f));
      if (q.x * q.x + q.y * q.y < r * r) return true;
    }
    return false;
  };
  std::vector<signed char> seen(static_cast<std::size_t>(nx * ny), 0);
  std::vector<int> todo;
  auto cellOf = [&](glm::vec2 p) {
    return glm::ivec2(static_cast<int>((p.x - area.min.x) / kCell), static_cast<int>((p.y - area.min.y) / kCell));
  };
  auto push = [&](glm::ivec2 q) {
    if (q.x < 0 || q.y < 0 || q.x >= nx || q.y >= ny) return;
    auto& s = seen[static_cast<std::size_t>(q.y * nx + q.x)];
    if (s) return;
    s = 1;
    if (blocked(area.min + (glm::vec2(q) + 0.5f) * kCell)) return;
    s = 2;
    todo.push_back(q.y * nx + q.x);
  };
  std::vector<glm::vec2> starts = l.coloredBalls;
  starts.insert(starts.end(), l.greyBalls.begin(), l.greyBalls.end());
  for (auto& b : l.balloons) starts.push_back(b.pos);
  for (auto p : starts) push(cellOf(p));
  while (!todo.empty()) {
    const int k = todo.back();
    todo.pop_back();
    const glm::ivec2 q{k % nx, k / nx};
    const glm::vec2 p = area.min + (glm::vec2(q) + 0.5f) * kCell;
    if (!kBoardArea.Contains({p, p})) {
      std::ostringstream o;
      o << "a ball can leave the board near (" << std::lround(p.x * 10) / 10.0 << ", " << std::lround(p.y * 10) / 10.0 << ")";
      where = o.str();
      return true;
    }
    for (glm::ivec2 d : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) push(q + d);
  }
  return false;
}

// The corners of a box, how far a point lies outside it (0 inside), and the gap between two boxes.
std::array<glm::vec2, 4> Corners(const LevelBox& b) {
  const float a = glm::radians(b.angle), c = std::cos(a), s = std::sin(a);
  std::array<glm::vec2, 4> out;
  std::size_t k = 0;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      const glm::vec2 l{sx * b.size.x * 0.5f, sy * b.size.y * 0.5f};
      out[k++] = b.pos + glm::vec2(l.x * c - l.y * s, l.x * s + l.y * c);
    }
  return out;
}
float Outside(glm::vec2 p, const LevelBox& b) {
  const float a = -glm::radians(b.angle), c = std::cos(a), s = std::sin(a);
  const glm::vec2 d = p - b.pos, l{d.x * c - d.y * s, d.x * s + d.y * c};
  return glm::length(glm::max(glm::abs(l) - b.size * 0.5f, glm::vec2(0.0f)));
}
float Gap(const LevelBox& a, const LevelBox& b) {
  float gap = 1e9f;
  for (auto p : Corners(a)) gap = std::min(gap, Outside(p, b));
  for (auto p : Corners(b)) gap = std::min(gap, Outside(p, a));
  return gap;
}

}  // namespace

std::string CheckLevelBuild(const LevelData& l) {
  if (l.solution.empty()) return "no solution (the chambers do not fit the board)";
  // One golden pin: a second one in the level pays the bonus again.
  if (const auto golden = std::count_if(l.pins.begin(), l.pins.end(), [](auto& p) { return p.golden; }); golden > 1)
    return std::to_string(golden) + " golden pins (a level has at most one)";
  if (!kBoardArea.Contains(LevelBounds(l))) return "the level reaches past the board";
  const auto& c = l.cup;
  const float ball = l.ballScale;
  // Room: the balls in rows across the cup's inside, filling no more than two thirds of its height.
  const float inner = c.width - 0.4f;
  const int perRow = static_cast<int>(inner / ball);
  const int rows = static_cast<int>((c.height - 0.2f) * (2.0f / 3.0f) / (ball * 0.87f));
  if (perRow * rows < l.ballCount())
    return "the cup holds " + std::to_string(perRow * rows) + " balls with room to spare, the level has " +
           std::to_string(l.ballCount());
  // The entry must reach down to a ball resting on the cup's floor and up to a ball at its mouth.
  const LevelZone* entry = nullptr;
  for (auto& z : l.zones)
    if (z.tag == "CupEntry") entry = &z;
  if (!entry) return "the cup has no entry zone";
  const float floorTop = c.pos.y + 0.2f, mouth = c.pos.y + c.height;
  const float lo = entry->box.pos.y - entry->box.size.y * 0.5f, hi = entry->box.pos.y + entry->box.size.y * 0.5f;
  if (lo > floorTop + ball || hi < mouth - 0.3f || entry->box.size.x < inner - ball)
    return "the cup's entry zone does not count a ball resting in the cup";
  for (auto& b : l.balloons) {
    bool under = false;
    for (auto& s : l.spikes)
      under |= std::abs(s.pos.x - b.pos.x) < b.scale + 0.1f && s.pos.y < b.pos.y && b.pos.y - s.pos.y < 2.0f;
    if (!under) return "a balloon has no spike under it";
  }
  // Balls a spike throws aside need room to fall past it: through a gap of a couple of balls a handful
  // of them lock into an arch that nothing moves, and the level can be neither won nor lost.
  for (auto& s : l.spikes)
    for (auto& w : l.walls)
      if (Gap(s, w) < kSpikeRoom * ball) return "a spike leaves the balls too little room beside a wall";
  std::string where;
  if (FloodLeaves(l, where)) return where;
  return {};
}

