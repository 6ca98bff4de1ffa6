#include "scenes/game/RaceTrack.h"

#include <algorithm>
#include <numeric>

std::vector<glm::vec2> SpreadRaceTokens(const std::vector<float>& along, const RaceTrackShape& shape) {
  const std::size_t n = along.size();
  // Leader first; equal places keep the racers' own order.
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return along[a] > along[b]; });
  std::vector<float> x(n);
  for (std::size_t k = 0; k < n; ++k) x[k] = std::clamp(along[order[k]], shape.start, shape.end);

  // Each racer keeps the one behind it no further ahead than itself, and the one two behind (its lane's
  // neighbour) a token's width back. Pairs that break a rule move apart by halves, so a bunch spreads
  // around its middle rather than from its leader.
  const float gap = shape.tokenSize;
  for (int pass = 0; pass < 64; ++pass) {
    for (std::size_t k = 0; k + 1 < n; ++k) {
      if (x[k] < x[k + 1]) x[k] = x[k + 1] = (x[k] + x[k + 1]) * 0.5f;
      if (k + 2 < n && x[k] - x[k + 2] < gap) {
        const float half = (gap - (x[k] - x[k + 2])) * 0.5f;
        x[k] += half;
        x[k + 2] -= half;
      }
    }
    for (float& v : x) v = std::clamp(v, shape.start, shape.end);
  }
  // Exactly, from the last racer forward: what the halving left a hair short is made up now.
  for (std::size_t k = n; k-- > 0;) {
    if (k + 1 < n) x[k] = std::max(x[k], x[k + 1]);
    if (k + 2 < n) x[k] = std::max(x[k], x[k + 2] + gap);
  }
  std::vector<glm::vec2> out(n);
  for (std::size_t k = 0; k < n; ++k) out[order[k]] = {x[k], k % 2 == 0 ? shape.upperLane : shape.lowerLane};
  return out;
}

void RaceTrack::Place() {
  std::vector<float> along;
  for (const auto& bar : bars)
    along.push_back(bar ? shape.start + (shape.end - shape.start) * bar->normalizedValue() : shape.start);
  const std::vector<glm::vec2> at = SpreadRaceTokens(along, shape);
  for (std::size_t i = 0; i < at.size() && i < tokens.size(); ++i) {
    if (!tokens[i]) continue;
    tokens[i]->localPosition = {at[i].x, at[i].y, 0.0f};
    const bool upper = at[i].y == shape.upperLane;
    if (i < badges.size() && badges[i])
      badges[i]->localPosition = {badgeOffset.x, upper ? badgeOffset.y : -badgeOffset.y, 0.0f};
  }
}
