// ovaro-levels generate: draws candidates for every level, judges them by the board's logic first (the
// share of random orders that win, the fixed rules a hurried player follows), then plays the good ones:
// the stored order at a quick, a slow and an uneven pace, the fixed rules and some random orders, which
// must all end with nothing stuck. Of the candidates that pass, the one that fits the level's place in
// the run best and repeats no earlier board is written.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "scenes/game/level/LevelCheck.h"
#include "scenes/game/level/LevelPlayer.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelTool.h"

namespace fs = std::filesystem;

namespace {

std::string Option(const std::vector<std::string>& args, const std::string& name, const std::string& fallback) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == name) return args[i + 1];
  return fallback;
}
bool Flag(const std::vector<std::string>& args, const std::string& name) {
  return std::find(args.begin(), args.end(), name) != args.end();
}
int Jobs(const std::vector<std::string>& args) {
  int fallback = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (const char* cap = std::getenv("OVARO_JOBS"); cap && std::atoi(cap) > 0) fallback = std::atoi(cap);
  return std::stoi(Option(args, "--jobs", std::to_string(fallback)));
}

std::string LevelFile(int i) {
  const std::string n = std::to_string(i + 1);
  return std::string(n.size() < 3 ? 3 - n.size() : 0, '0') + n + ".json";
}

// The level exactly as its file will hold it (numbers rounded by the writer), so what is played here is
// what ships.
LevelData AsWritten(const LevelData& l) {
  std::string error;
  return *ParseLevel(WriteLevel(l), error);
}

PlayResult PlayPulls(const LevelData& l, const std::vector<LevelPull>& pulls) {
  PlayOptions o;
  o.checkPassThrough = false;
  return LevelPlayer::Play(l, pulls, o);
}

std::vector<LevelPull> Paced(const std::vector<int>& order, float first, const std::function<float(std::size_t)>& gap) {
  std::vector<LevelPull> pulls;
  float t = first;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k) t += gap(k);
    pulls.push_back({order[k], t});
  }
  return pulls;
}

std::vector<int> Order(const LevelData& l) {
  std::vector<int> o;
  for (auto& p : l.solution) o.push_back(p.pin);
  return o;
}

// The stored order at steady paces from quick to slow (first pull early or late) and at uneven ones:
// "" when every one wins, else the first that loses.
std::string PaceFault(const LevelData& l, int index) {
  const auto order = Order(l);
  struct Pace {
    float first, gap;
  };
  for (Pace p : {Pace{0.5f, 0.4f}, Pace{2.5f, 0.4f}, Pace{0.5f, 2.5f}, Pace{2.5f, 2.5f}, Pace{1.0f, 0.7f}, Pace{1.5f, 1.2f}, Pace{0.8f, 1.8f}}) {
    auto r = PlayPulls(l, Paced(order, p.first, [&](std::size_t) { return p.gap; }));
    if (!r.win) {
      std::ostringstream s;
      s << "first pull at " << p.first << " s, then every " << p.gap << " s: " << r.reason;
      return s.str();
    }
  }
  std::mt19937 rng(static_cast<unsigned>(index * 131 + 5));
  for (int draw = 0; draw < 4; ++draw) {
    const float first = std::uniform_real_distribution<float>(0.5f, 2.5f)(rng);
    std::vector<float> gaps;
    for (std::size_t k = 0; k < order.size(); ++k) gaps.push_back(std::uniform_real_distribution<float>(0.4f, 1.6f)(rng));
    auto r = PlayPulls(l, Paced(order, first, [&](std::size_t k) { return gaps[k]; }));
    if (!r.win) return "random gaps (draw " + std::to_string(draw + 1) + "): " + r.reason;
  }
  return {};
}

// An order of every playable pin played as a player out of ideas would: a pull every 1.2 s, and what
// is left pulled if the level is still undecided.
PlayResult PlayAll(const LevelData& l, const std::vector<int>& order) {
  PlayOptions o;
  o.checkPassThrough = false;
  o.pullTheRest = true;
  return LevelPlayer::Play(l, Paced(order, 1.0f, [](std::size_t) { return 1.2f; }), o);
}

// How far the level's place in the run asks for few winning orders: the most of a random sample that
// may win, falling from level 41 to 260.
double ShareCap(int index) {
  const int level = index + 1;
  if (level <= 10) return 1.0;
  if (level <= 40) return 0.6;
  const double t = std::min(1.0, (level - 41) / 219.0);
  return std::exp(std::log(0.36) * (1 - t) + std::log(0.035) * t);
}

// Two boards alike: the same number of chambers and of pins, every pin of one within 0.2 of a pin of
// the other, or of the other's mirror image.
bool NearRepeat(const LevelData& a, const LevelData& b) {
  if (a.pins.size() != b.pins.size() || a.kind.empty() != b.kind.empty()) return false;
  auto dividers = [](const LevelData& l) {
    int n = 0;
    for (auto& w : l.walls) n += w.angle == 0 && w.size.x < 0.3f && std::abs(w.pos.x) < 2.5f && w.size.y > 2.0f;
    return n;
  };
  if (dividers(a) != dividers(b)) return false;
  for (float mirror : {1.0f, -1.0f}) {
    std::vector<bool> used(b.pins.size(), false);
    bool all = true;
    for (auto& p : a.pins) {
      bool found = false;
      for (std::size_t k = 0; k < b.pins.size() && !found; ++k) {
        if (used[k]) continue;
        const glm::vec2 q{b.pins[k].pos.x * mirror, b.pins[k].pos.y};
        if (glm::length(q - p.pos) <= 0.2f) found = used[k] = true;
      }
      if (!found) {
        all = false;
        break;
      }
    }
    if (all) return true;
  }
  return false;
}

}  // namespace

int CommandGenerate(const std::vector<std::string>& args) {
  const std::string out = Option(args, "--out", LevelFolder());
  const int count = std::stoi(Option(args, "--count", "260"));
  const int jobs = Jobs(args);
  const int kAttempts = std::stoi(Option(args, "--attempts", "400"));
  // --from N keeps levels 1 to N-1 as they stand in the output folder and makes the rest; --to M stops
  // after level M (the rest kept too).
  const int from = std::clamp(std::stoi(Option(args, "--from", "1")) - 1, 0, count);
  const int to = std::clamp(std::stoi(Option(args, "--to", std::to_string(count))), from, count);
  const bool verbose = Flag(args, "--verbose");
  // --draft writes every level's first draw unchecked, to look at and verify while working on the
  // generator.
  if (Flag(args, "--draft")) {
    fs::create_directories(out);
    for (int i = from; i < to; ++i)
      std::ofstream(fs::path(out) / LevelFile(i)) << WriteLevel(BuildLevel(DrawSpec(i, 0), "Level " + std::to_string(i + 1)));
    std::cout << (to - from) << " draft levels written to " << out << "\n";
    return 0;
  }
  std::vector<LevelData> kept;
  for (int i = 0; i < count; ++i) {
    if (i >= from && i < to) continue;
    std::string error;
    std::ifstream in(fs::path(out) / LevelFile(i));
    if (!in) continue;
    std::stringstream text;
    text << in.rdbuf();
    if (auto l = ParseLevel(text.str(), error)) kept.push_back(*l);
  }
  // Each job finds, per level, up to four candidates that pass every check, each with its score; the
  // parent chooses in level order, dropping repeats.
  auto lines = RunParallel(to - from, jobs, [&](int k) {
    const int i = from + k;
    const bool thought = i >= 40 && !IsBreather(i);
    std::ostringstream s;
    int found = 0, played = 0;
    std::map<std::string, int> refused;  // why candidates were refused, for --verbose
    for (int attempt = 0; attempt < kAttempts && found < 8 && played < 24; ++attempt) {
      BoardModel m;
      const LevelSpec spec = DrawSpec(i, attempt);
      const LevelData l = AsWritten(BuildLevel(spec, "Level " + std::to_string(i + 1), &m));
      if (l.solution.empty()) { ++refused["unsolved"]; continue; }
      if (!CheckLevelBuild(l).empty()) { ++refused["build: " + CheckLevelBuild(l).substr(0, 30)]; continue; }
      const double share = ModelShare(l, m, 300, static_cast<unsigned>(i * 17 + attempt));
      if (i >= 3 && share >= 0.999) { ++refused["every order wins"]; continue; }  // past the tutorial, some order must lose
      if (spec.breather ? share < 0.3 : share > ShareCap(i)) { ++refused["share"]; continue; }
      int rulesWon = 0;
      for (auto& [rule, name] : HastyRules()) rulesWon += ModelWins(m, HastyOrder(l, rule));
      if (thought && rulesWon > 0) { ++refused["a rule wins"]; continue; }
      // The physics: the stored order at every pace, the rules and a handful of random orders.
      ++played;
      if (!LevelPlayer::Play(l, l.solution).win) { ++refused["solution loses"]; continue; }
      if (auto why = PaceFault(l, i); !why.empty()) {
        ++refused["pace: " + why.substr(why.find(':') + 2, 28)];
        continue;
      }
      bool sound = true;
      int physicsRules = 0;
      for (auto& [rule, name] : HastyRules()) {
        const auto r = PlayAll(l, HastyOrder(l, rule));
        physicsRules += r.win;
        sound = sound && !Unended(r) && !r.jammed;
      }
      if (thought && physicsRules > 0) { ++refused["a rule wins in play"]; continue; }
      std::mt19937 rng(static_cast<unsigned>(i * 7 + attempt));
      auto pins = PullablePins(l);
      int wins = 0, tried = 0;
      for (int k2 = 0; k2 < 16 && sound; ++k2, ++tried) {
        std::shuffle(pins.begin(), pins.end(), rng);
        const auto r = PlayAll(l, pins);
        wins += r.win;
        sound = !Unended(r) && !r.jammed;
      }
      if (!sound) {
        ++refused["an order ends stuck"];
        continue;
      }
      // The score: more pins to pull the better, and a winning share near the level's cap.
      const double score = static_cast<double>(l.solution.size()) - (spec.breather ? 0.0 : 6.0 * std::abs(share - ShareCap(i) * 0.6));
      s << attempt << ':' << score << ' ';
      ++found;
    }
    if (verbose) {
      std::cerr << "level " << i + 1 << ": " << found << " found;";
      for (auto& [why, times] : refused) std::cerr << " " << why << " x" << times << ";";
      std::cerr << "\n";
    }
    return s.str();
  });
  fs::create_directories(out);
  int missing = 0;
  for (int i = from; i < to; ++i) {
    std::istringstream in(lines[static_cast<std::size_t>(i - from)]);
    std::vector<std::pair<double, int>> found;
    for (std::string item; in >> item;) {
      const auto colon = item.find(':');
      if (colon == std::string::npos) continue;
      found.push_back({std::stod(item.substr(colon + 1)), std::stoi(item.substr(0, colon))});
    }
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first > b.first; });
    bool written = false;
    for (const auto& [score, attempt] : found) {
      const LevelData level = BuildLevel(DrawSpec(i, attempt), "Level " + std::to_string(i + 1));
      if (std::any_of(kept.begin(), kept.end(), [&](const LevelData& k) { return NearRepeat(k, level); })) continue;
      kept.push_back(level);
      std::ofstream(fs::path(out) / LevelFile(i)) << WriteLevel(level);
      written = true;
      break;
    }
    if (!written) {
      ++missing;
      std::cerr << "ovaro-levels: no good candidate for level " << (i + 1) << " (" << found.size() << " found, all repeats)\n";
    }
  }
  std::cout << (to - from - missing) << " levels written to " << out << "\n";
  return missing == 0 ? 0 : 1;
}
