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
#include "tools/levels/LevelRules.h"
#include "tools/levels/LevelTool.h"

namespace fs = std::filesystem;

namespace {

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

// The winning share a level aims at, falling steadily from level 41 to 260.
double ShareTarget(int index) {
  const int level = index + 1;
  if (level <= 40) return 0.3;
  const double t = std::min(1.0, (level - 41) / 219.0);
  return std::exp(std::log(0.2) * (1 - t) + std::log(0.02) * t);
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

}  // namespace

int CommandGenerate(const std::vector<std::string>& args) {
  const std::string out = Option(args, "--out", LevelFolder());
  const int count = std::stoi(Option(args, "--count", "260"));
  const int jobs = JobCount(args);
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
    int found = 0;
    std::map<std::string, int> refused;  // why candidates were refused, for --verbose
    // First the board's logic: up to twenty candidates it finds good, each scored: more pins to pull
    // the better, a winning share near the level's cap, the stretch's idea on show.
    struct Candidate {
      double score;
      int attempt;
    };
    std::vector<Candidate> good;
    for (int attempt = 0; attempt < kAttempts && static_cast<int>(good.size()) < 20; ++attempt) {
      BoardModel m;
      const LevelSpec spec = DrawSpec(i, attempt);
      const LevelData l = AsWritten(BuildLevel(spec, "Level " + std::to_string(i + 1), &m));
      if (l.solution.empty()) { ++refused["unsolved"]; continue; }
      if (const auto why = CheckLevelBuild(l); !why.empty()) { ++refused["build: " + why.substr(0, 30)]; continue; }
      const double share = ModelShare(l, m, 300, static_cast<unsigned>(i * 17 + attempt));
      if (i >= 3 && share >= 0.999) { ++refused["every order wins"]; continue; }  // past the tutorial, some order must lose
      if (spec.breather ? share < 0.3 : share > ShareCap(i)) { ++refused["share"]; continue; }
      int rulesWon = 0;
      for (const auto& rule : FixedRules()) rulesWon += ModelWins(m, rule.order(l));
      if (thought && rulesWon > 0) { ++refused["a rule wins"]; continue; }
      good.push_back({static_cast<double>(l.solution.size()) - (spec.breather ? 0.0 : 25.0 * std::abs(share - ShareTarget(i))) +
                          (ShowsIdea(spec, i) ? 4.0 : 0.0),
                      attempt});
    }
    std::stable_sort(good.begin(), good.end(), [](auto& a, auto& b) { return a.score > b.score; });
    // Then the physics, best first, until five pass: the stored order at every pace, the fixed rules,
    // and a handful of random orders that must all end with nothing stuck.
    for (const auto& c : good) {
      if (found == 5) break;
      const LevelData l = AsWritten(BuildLevel(DrawSpec(i, c.attempt), "Level " + std::to_string(i + 1)));
      if (!LevelPlayer::Play(l, l.solution).win) { ++refused["solution loses"]; continue; }
      if (thought && !RulesThatWin(l).empty()) {
        ++refused["a rule wins in play"];
        continue;
      }
      bool sound = true;
      for (const auto& order : RandomOrders(l, 6, OrderSeed(i) + static_cast<unsigned>(c.attempt))) {
        const auto r = PlayAtPace(l, order, OrderPace(), true);
        sound = sound && !Unended(r) && !r.jammed && r.restingOut.empty();
      }
      if (!sound) {
        ++refused["an order ends stuck"];
        continue;
      }
      if (auto why = FirstLosingPace(l, i); !why.empty()) {
        ++refused["pace: " + why.substr(why.find(':') + 2, 28)];
        continue;
      }
      s << c.attempt << ':' << c.score << ' ';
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
      if (std::any_of(kept.begin(), kept.end(), [&](const LevelData& k) { return NearDuplicate(k, level); })) continue;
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
