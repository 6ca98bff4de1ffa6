/*
 * Turns a folder of levels into a report and an exit status. CommandVerify cuts the chosen levels
 * into pieces, RunParallel hands these to forked children over a shared counter, and each child
 * answers with one line of tab-separated fields from CheckLevel or CheckOrders. The parent splits
 * the lines again, sums them per level and per stretch of 20, and compares boards itself, with no
 * play needed. Writer and reader share nothing but the position of each field, so the two must
 * change together. The small helpers for arguments, job counts and plays have external linkage, so
 * other commands can call them.
 */
#include "tools/levels/LevelTool.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "scenes/game/level/LevelCheck.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelRules.h"

namespace fs = std::filesystem;

namespace {


// Gives the child a data folder of its own (preference store, usage-event log), removed by the caller.
fs::path OpenScratchData(int job) {
  // Runs after the fork, so the process id is the child's own and no two children open the same
  // store. The job number only sets the names further apart.
  auto dir = fs::temp_directory_path() / ("ovaro-levels-" + std::to_string(::getpid()) + "-" + std::to_string(job));
  fs::create_directories(dir);
  Application::SetPersistentDataPath(dir.string());
  if (!PlayerPrefs::Open(dir)) std::cerr << "ovaro-levels: cannot open a scratch preference store\n";
  return dir;
}

// Results travel from the jobs as one line: fields split by tabs, lists inside a field by '|'.
std::string Join(const std::vector<std::string>& items) {
  // An item must hold no '|', tab or line break, since these separate items, fields and results
  // when the parent reads the text back.
  std::string out;
  for (auto& s : items) out += (out.empty() ? "" : "|") + s;
  return out;
}
// Empty text gives no items rather than one empty item, so an empty field reads as "nothing to
// report". An empty last part is dropped too: "a\tb\t" gives two parts, which is why callers
// resize the result before they index it.
std::vector<std::string> Split(const std::string& line, char by) {
  std::vector<std::string> out;
  if (line.empty()) return out;
  std::istringstream in(line);
  for (std::string part; std::getline(in, part, by);) out.push_back(part);
  return out;
}
// A field that is absent or empty counts as 0; one that holds text other than a number makes
// std::stoi throw.
int Number(const std::vector<std::string>& f, std::size_t i) { return i < f.size() && !f[i].empty() ? std::stoi(f[i]) : 0; }

// Pins are printed from 1 while the code counts from 0: the order {1, 0, 2} reads "2,1,3".
std::string OrderText(const std::vector<int>& order) {
  std::string s;
  for (std::size_t k = 0; k < order.size(); ++k) s += (k ? "," : "") + std::to_string(order[k] + 1);
  return s;
}

//---------------------------------------------------------------------------------------------------
// The work of one level: its build, the solution at its own times, the stored order at every pace, the
// fixed rules. Fields: solution won, its reason, seconds, frames, build fault, paces tried, losing
// paces, rules that win, unended rule plays, jams.

std::string CheckLevel(const LevelData& l, int index) {
  // The solution is played here with its stored times. The plays further down keep only its order
  // and take their times from a pace.
  const PlayResult solution = LevelPlayer::Play(l, l.solution);
  const std::string build = CheckLevelBuild(l);
  std::vector<std::string> lostPaces, jams;
  if (!solution.restingOut.empty()) jams.push_back("the solution at its own times: " + solution.restingOut);
  const auto paces = PlayerPaces(index);
  std::map<std::vector<int>, PlayResult> played;  // at OrderPace: a rule that pulls as the solution does is not played twice
  // PlayablePins comes in index order, so the stored pins are sorted before the comparison.
  // Equality means the solution leaves no playable pin alone, and only then is a play without
  // pullTheRest the same as one with it.
  auto pins = StoredOrder(l);
  std::sort(pins.begin(), pins.end());
  const bool everyPin = pins == PlayablePins(l);
  for (const auto& pace : paces) {
    const auto r = PlayAtPace(l, StoredOrder(l), pace, false);
    if (!r.win) lostPaces.push_back(pace.name + ": " + r.reason);
    if (!r.restingOut.empty()) jams.push_back("the stored order at " + pace.name + ": " + r.restingOut);
    // With every pin in the order there is nothing left to pull, so the play is the rules' play too.
    if (everyPin && pace.name == OrderPace().name) played.emplace(StoredOrder(l), r);
  }
  std::vector<std::string> wins;
  int unended = 0;
  // Rules that give the same order share one play through the map. Its unended result and its jam
  // are therefore counted once, while its win is credited to every rule that led to it.
  for (const auto& rule : FixedRules()) {
    const auto order = rule.order(l);
    auto it = played.find(order);
    if (it == played.end()) {
      it = played.emplace(order, PlayAtPace(l, order, OrderPace(), true)).first;
      unended += Unended(it->second);
      if (!it->second.restingOut.empty()) jams.push_back("order " + OrderText(order) + ": " + it->second.restingOut);
    }
    if (it->second.win) wins.push_back(rule.name);
  }
  // CommandVerify reads these ten fields by position, 0 for the verdict up to 9 for the jams. A
  // field added in the middle shifts the ones after it there.
  std::ostringstream s;
  s << (solution.win ? "win" : "LOST") << '\t' << solution.reason << '\t' << solution.seconds << '\t' << solution.frames
    << '\t' << build << '\t' << paces.size() << '\t' << Join(lostPaces) << '\t' << Join(wins) << '\t' << unended << '\t'
    << Join(jams);
  return s.str();
}

// One chunk of a level's random orders. Fields: tried, won, unended, losses ("2,1,3: why"), jams.
constexpr int kOrderChunk = 10;

std::string CheckOrders(const LevelData& l, int index, int count, int chunk) {
  // Each chunk draws the whole list again from the level's seed and plays only its own slice, so
  // chunks in different processes fit together without exchanging orders. Chunk 2 plays orders 20
  // to 29, or 20 to 23 when there are only 24.
  const auto orders = RandomOrders(l, count, OrderSeed(index));
  int tried = 0, won = 0, unended = 0;
  std::vector<std::string> losses, jams;
  for (std::size_t k = static_cast<std::size_t>(chunk) * kOrderChunk; k < orders.size() && k < static_cast<std::size_t>(chunk + 1) * kOrderChunk; ++k) {
    const auto r = PlayOrder(l, orders[k]);
    ++tried;
    // A winning order adds to the counts alone; reasons and jams are gathered from the others.
    if (r.win) {
      ++won;
      continue;
    }
    unended += Unended(r);
    losses.push_back(OrderText(orders[k]) + ": " + r.reason);
    if (!r.restingOut.empty()) jams.push_back("order " + OrderText(orders[k]) + ": " + r.restingOut);
  }
  std::ostringstream s;
  s << tried << '\t' << won << '\t' << unended << '\t' << Join(losses) << '\t' << Join(jams);
  return s.str();
}

// The stretch of 20 levels level `index` (0-based) lies in, by its first level (from 1), and its name.
int Stretch(int index) { return index / 20 * 20 + 1; }
// Index 45 lies in the stretch that starts at 41, named "41-60". The name gives the full 20 even
// when the set or the run ends earlier.
std::string StretchName(int from) { return std::to_string(from) + "-" + std::to_string(from + 19); }

// One of three reads "1/3 (33 %)". With nothing to divide by, the percentage is left out.
std::string Share(int won, int of) {
  std::ostringstream o;
  o << won << "/" << of;
  if (of > 0) o << " (" << std::lround(100.0 * won / of) << " %)";
  return o.str();
}

}  // namespace

PlayResult PlayOrder(const LevelData& l, const std::vector<int>& order) { return PlayAtPace(l, order, OrderPace(), true); }

// The first occurrence wins, and whatever follows it is taken as the value, even another option. A
// name that stands last has no value and gives the fallback.
std::string Option(const std::vector<std::string>& args, const std::string& name, const std::string& fallback) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == name) return args[i + 1];
  return fallback;
}
bool Flag(const std::vector<std::string>& args, const std::string& name) {
  return std::find(args.begin(), args.end(), name) != args.end();
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test. It
// relies on the wording of the reason that the play returns.
bool Unended(const PlayResult& r) { return r.reason.rfind("no result", 0) == 0; }

int JobCount(const std::vector<std::string>& args) {
  // An explicit --jobs goes before the environment and is raised to at least 1. A value of
  // OVARO_JOBS that is not a positive number is passed over, and hardware_concurrency may return 0
  // when the core count is unknown, hence the floor of 1 there too.
  if (auto n = Option(args, "--jobs", ""); !n.empty()) return std::max(1, std::stoi(n));
  if (const char* cap = std::getenv("OVARO_JOBS"); cap && std::atoi(cap) > 0) return std::atoi(cap);
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The work runs in a forked copy of the caller's memory: it can read everything set up before the
// call, but what it changes is lost with the child. Only the returned text comes back, so it must
// hold no line break.
std::vector<std::string> RunParallel(int count, int jobs, const std::function<std::string(int)>& work) {
  // Every slot starts with this text, which stays if no result arrives. As a level's own result it
  // does not begin with "win", so that level counts as lost.
  std::vector<std::string> lines(static_cast<std::size_t>(std::max(0, count)), "no result (the job stopped)");
  if (count <= 0) return lines;
  // More children than pieces would find the queue empty at once.
  jobs = std::max(1, std::min(jobs, count));
  const auto dir = fs::temp_directory_path() / ("ovaro-levels-out-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The queue: the next piece of work, one counter in memory every child shares.
  void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    std::cerr << "ovaro-levels: cannot share the work queue\n";
    return lines;
  }
  // The counter is built inside the shared mapping before the first fork, so all children inherit
  // the same one. An ordinary variable would be copied by each fork, and every child would then do
  // all the work.
  auto* next = new (shared) std::atomic<int>(0);
  std::vector<pid_t> children;
  for (int j = 0; j < jobs; ++j) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      Log::SetStderrLevel(LogLevel::Error);
      const fs::path scratch = OpenScratchData(j);
      // Each child writes a file of its own, so lines from different children cannot mix.
      std::ofstream out(dir / std::to_string(j));
      // fetch_add hands out each index once, and a child leaves when its number reaches the count.
      // The index goes in front of the result because the order of completion is not known
      // beforehand. The flush after each line keeps finished results if the child dies later, and
      // _Exit below would not write out what is still buffered.
      for (int i = next->fetch_add(1); i < count; i = next->fetch_add(1)) out << i << '\t' << work(i) << '\n' << std::flush;
      PlayerPrefs::Close();
      std::error_code ec;
      fs::remove_all(scratch, ec);
      // Leaves without static destructors, exit handlers or the flushing of output buffers copied
      // from the parent, whose pending text could otherwise appear more than once.
      std::_Exit(0);
    }
    children.push_back(pid);
  }
  // The files are complete only once the children have ended, so reading starts after this.
  for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
  ::munmap(shared, sizeof(std::atomic<int>));
  // The index before the first tab decides the slot, so it does not matter which child did a
  // piece. Only that first tab is cut off; the later ones belong to the result.
  for (int j = 0; j < jobs; ++j) {
    std::ifstream in(dir / std::to_string(j));
    std::string line;
    while (std::getline(in, line)) {
      const auto tab = line.find('\t');
      if (tab == std::string::npos) continue;
      const int i = std::stoi(line.substr(0, tab));
      if (i >= 0 && i < count) lines[static_cast<std::size_t>(i)] = line.substr(tab + 1);
    }
  }
  fs::remove_all(dir);
  return lines;
}

int CommandVerify(const std::vector<std::string>& args) {
  const std::string folder = Option(args, "--dir", LevelFolder());
  const bool orders = Flag(args, "--orders");
  const bool verbose = Flag(args, "--verbose");
  // At least one order is asked for, whatever the argument says.
  const int orderCount = std::max(1, std::stoi(Option(args, "--order-count", std::to_string(kSampledOrders))));
  const int jobs = JobCount(args);
  // Checks whose failures are printed but do not fail the run: a set made before a check existed.
  std::set<std::string> reportOnly;
  // A misspelt name ends the run with status 2 before any level is loaded, instead of leaving a
  // check in force unnoticed. Only these four can be excused: lost solutions, unsound builds and
  // unended plays have no name here.
  for (auto& c : Split(Option(args, "--report-only", ""), ',')) {
    if (c != "paces" && c != "rules" && c != "duplicates" && c != "jams") {
      std::cerr << "ovaro-levels: --report-only takes paces, rules, duplicates, jams; not \"" << c << "\"\n";
      return 2;
    }
    reportOnly.insert(c);
  }
  std::string error;
  auto levels = LoadLevelFolder(folder, error);
  if (levels.empty()) {
    std::cerr << "ovaro-levels: " << (error.empty() ? "no levels in " + folder : error) << "\n";
    return 1;
  }
  int first = 0, last = static_cast<int>(levels.size()) - 1;
  // Levels are given from 1 and kept from 0: "41-60" becomes 40 to 59, and "7" becomes 6 to 6.
  // Both ends are held inside the set, and an end before the start is raised to it, so "9-3"
  // checks level 9 alone.
  if (auto only = Option(args, "--only", ""); !only.empty()) {
    const auto dash = only.find('-');
    first = std::stoi(only.substr(0, dash)) - 1;
    last = dash == std::string::npos ? first : std::stoi(only.substr(dash + 1)) - 1;
    first = std::clamp(first, 0, static_cast<int>(levels.size()) - 1);
    last = std::clamp(last, first, static_cast<int>(levels.size()) - 1);
  }
  // The work: each level's own checks, and with --orders its random orders in chunks, so that one
  // level's orders spread over the jobs too.
  struct Piece {
    int level, chunk;  // chunk -1: the level's own checks
  };
  std::vector<Piece> pieces;
  for (int i = first; i <= last; ++i) {
    pieces.push_back({i, -1});
    if (!orders) continue;
    // The orders are drawn here just for their number, which can be below orderCount on a board
    // with few pins: three pins have only six orders, so one chunk. It must use the same count and
    // seed as CheckOrders, or the chunks would not cover the list.
    const auto n = static_cast<int>(RandomOrders(levels[static_cast<std::size_t>(i)], orderCount, OrderSeed(i)).size());
    for (int c = 0; c * kOrderChunk < n; ++c) pieces.push_back({i, c});
  }
  // The longest pieces first (a level's plays grow with its pins), so that the jobs end together
  // instead of one of them playing the set's biggest board after the others are done.
  std::vector<std::size_t> queue(pieces.size()), pins(pieces.size());
  // The queue holds piece indices and pins is indexed by piece, so sorting the queue leaves both
  // pieces and pins in place. The stable sort keeps pieces with equal pin counts in level order.
  for (std::size_t k = 0; k < queue.size(); ++k) {
    queue[k] = k;
    pins[k] = StoredOrder(levels[static_cast<std::size_t>(pieces[k].level)]).size();
  }
  std::stable_sort(queue.begin(), queue.end(), [&](std::size_t a, std::size_t b) { return pins[a] > pins[b]; });
  const auto started = std::chrono::steady_clock::now();
  const auto queued = RunParallel(static_cast<int>(pieces.size()), jobs, [&](int q) {
    const Piece p = pieces[queue[static_cast<std::size_t>(q)]];
    const auto& l = levels[static_cast<std::size_t>(p.level)];
    return p.chunk < 0 ? CheckLevel(l, p.level) : CheckOrders(l, p.level, orderCount, p.chunk);
  });
  // Results come back by place in the queue and are put back by piece: with a queue of {2, 0, 1},
  // the first result belongs to piece 2.
  std::vector<std::string> lines(pieces.size());
  for (std::size_t q = 0; q < queue.size(); ++q) lines[queue[q]] = queued[q];

  struct Outcome {
    std::vector<std::string> level, orders;  // the level's fields; its order chunks' fields, summed
    int tried = 0, won = 0, unended = 0;
    std::vector<std::string> losses, jams;
  };
  std::vector<Outcome> out(static_cast<std::size_t>(last - first + 1));
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    auto& o = out[static_cast<std::size_t>(pieces[k].level - first)];
    auto f = Split(lines[k], '\t');
    if (pieces[k].chunk < 0) {
      // Split drops an empty last field, as when a level has no jams, and the text of a stopped
      // job has a single field. Resizing fills the rest with empty strings, so the fixed positions
      // read below exist.
      f.resize(10);
      o.level = f;
      o.unended += Number(f, 8);
      for (auto& j : Split(f[9], '|')) o.jams.push_back(j);
      continue;
    }
    f.resize(5);
    o.tried += Number(f, 0);
    o.won += Number(f, 1);
    o.unended += Number(f, 2);
    for (auto& x : Split(f[3], '|')) o.losses.push_back(x);
    for (auto& j : Split(f[4], '|')) o.jams.push_back(j);
  }

  // These count levels, apart from unended, which counts plays, and frames, which sums the frames
  // of the solution plays.
  int lost = 0, unsound = 0, paceLost = 0, unended = 0, jammed = 0, frames = 0;
  const auto& rules = FixedRules();
  std::map<int, std::vector<int>> ruleWins;  // by stretch: levels each rule wins
  std::map<int, int> stretchLevels, stretchTried, stretchWon;
  std::vector<int> ruleWinsLate(rules.size(), 0);
  int lateLevels = 0;
  for (std::size_t k = 0; k < out.size(); ++k) {
    const int i = first + static_cast<int>(k);
    const auto& l = levels[static_cast<std::size_t>(i)];
    const auto& o = out[k];
    const auto& f = o.level;
    const bool win = f[0] == "win";
    lost += !win;
    frames += Number(f, 3);
    std::cout << "level " << (i + 1) << " (" << l.kind << ", " << LayoutKind(l) << ", " << StoredOrder(l).size()
              << " pins): " << (win ? "win" : f[1]) << " in " << f[2] << " s";
    if (!f[4].empty()) {
      ++unsound;
      std::cout << "; UNSOUND: " << f[4];
    }
    const auto lostPaces = Split(f[6], '|');
    if (lostPaces.empty()) {
      std::cout << "; won at every pace (" << f[5] << ")";
    } else {
      ++paceLost;
      std::cout << "; LOST at " << lostPaces.size() << " of " << f[5] << " paces: ";
      // Without --verbose only the first losing pace is shown, though the count before it covers
      // all of them.
      for (std::size_t p = 0; p < (verbose ? lostPaces.size() : 1); ++p) std::cout << (p ? "; " : "") << lostPaces[p];
    }
    const auto wins = Split(f[7], '|');
    std::cout << "; rules that win: " << (wins.empty() ? "none" : "");
    for (std::size_t w = 0; w < wins.size(); ++w) std::cout << (w ? ", " : "") << wins[w];
    const int stretch = Stretch(i);
    auto& byRule = ruleWins[stretch];
    // The first level of a stretch creates an empty list, which is sized here to one zero per
    // rule; later levels leave it unchanged.
    byRule.resize(rules.size(), 0);
    ++stretchLevels[stretch];
    const bool late = i + 1 >= kRulesFrom && i + 1 <= kRulesTo;
    lateLevels += late;
    // Wins are matched by name, so two rules must not share one, and a name must not contain the
    // '|' that separates the list.
    for (std::size_t r = 0; r < rules.size(); ++r)
      if (std::find(wins.begin(), wins.end(), rules[r].name) != wins.end()) {
        ++byRule[r];
        ruleWinsLate[r] += late;
      }
    if (o.unended > 0) {
      unended += o.unended;
      std::cout << "; UNENDED: " << o.unended << " orders end neither won nor lost";
    }
    if (!o.jams.empty()) {
      ++jammed;
      std::cout << "; JAMMED: " << o.jams.front() << (o.jams.size() > 1 ? " (and " + std::to_string(o.jams.size() - 1) + " more plays)" : "");
    }
    if (orders) {
      stretchTried[stretch] += o.tried;
      stretchWon[stretch] += o.won;
      std::cout << "; " << o.won << " of " << o.tried << " random orders win";
      if (verbose && !o.losses.empty()) {
        std::cout << "\n    lost: ";
        for (std::size_t x = 0; x < o.losses.size(); ++x) std::cout << (x ? "; " : "") << o.losses[x];
      }
    }
    std::cout << "\n";
  }

  // Boards alike: each level of the run against every level before it in the set.
  int duplicates = 0;
  // The second loop starts at level 1 even when --only begins later, so a board outside the run
  // can be the one repeated. Each pair is judged once, at its later level: if 3, 7 and 9 are
  // alike, 7 names 3, 9 names 3 and 7, and the count is 2.
  for (int i = first; i <= last; ++i) {
    std::vector<int> alike;
    for (int j = 0; j < i; ++j)
      if (NearDuplicate(levels[static_cast<std::size_t>(i)], levels[static_cast<std::size_t>(j)])) alike.push_back(j + 1);
    if (alike.empty()) continue;
    ++duplicates;
    std::cout << "NEAR-DUPLICATE: level " << (i + 1) << " repeats the board of level " << alike.front();
    for (std::size_t k = 1; k < alike.size(); ++k) std::cout << (k + 1 == alike.size() ? " and " : ", ") << alike[k];
    std::cout << " (" << LayoutKind(levels[static_cast<std::size_t>(i)]) << ", every pin within " << kNearPin << ")\n";
  }

  std::cout << "levels won by each rule, by stretch of 20:\n";
  std::cout << "  " << std::left << std::setw(9) << "levels";
  for (auto& r : rules) std::cout << " | " << r.name;
  std::cout << "\n";
  for (auto& [stretch, wins] : ruleWins) {
    std::cout << "  " << std::left << std::setw(9) << StretchName(stretch);
    for (int w : wins) std::cout << " | " << Share(w, stretchLevels[stretch]);
    std::cout << "\n";
  }
  int rulesOver = 0;
  // The share is taken of the late levels in this run, not of the full 220 from 41 to 260. With
  // --only 50, a single win is already the whole share.
  if (lateLevels > 0) {
    std::cout << "  " << kRulesFrom << "-" << kRulesTo << (lateLevels < kRulesTo - kRulesFrom + 1 ? " (those verified)" : "");
    for (int w : ruleWinsLate) std::cout << " | " << Share(w, lateLevels);
    std::cout << "\n";
    for (std::size_t r = 0; r < rules.size(); ++r)
      if (RuleShareTooHigh(ruleWinsLate[r], lateLevels)) {
        ++rulesOver;
        std::cout << "RULE WINS TOO MUCH: \"" << rules[r].name << "\" wins " << ruleWinsLate[r] << " of " << lateLevels
                  << " levels in " << kRulesFrom << "-" << kRulesTo << ", more than a third\n";
      }
  }
  // The set by stretch: how big its boards are, what they hold, and (with --orders) how many orders win.
  std::cout << "the levels by stretch of 20: pins to pull (mean, most), chambers (mean), levels with a collector, a bomb,"
               " a balloon; the most frequent idea" << (orders ? "; random orders that win" : "") << ":\n";
  // An entry exists only for a stretch with at least one level in the run, so the divisions by
  // count below never meet zero.
  for (auto& [stretch, count] : stretchLevels) {
    int pins = 0, most = 0, chambers = 0, collectors = 0, bombs = 0, balloons = 0;
    std::map<std::string, int> ideas;
    // Stretch 41 covers indices 40 to 59, cut to the levels of this run so that the sums match
    // count.
    for (int i = std::max(first, stretch - 1); i <= std::min(last, stretch + 18); ++i) {
      const auto& l = levels[static_cast<std::size_t>(i)];
      const int n = static_cast<int>(StoredOrder(l).size());
      pins += n;
      most = std::max(most, n);
      const std::string kind = LayoutKind(l);
      // std::stoi reads the leading number and stops at the first other character: "2 chambers
      // over a collector" gives 2. The text of LayoutKind must therefore begin with the chamber
      // count.
      chambers += std::stoi(kind);
      collectors += kind.find("collector") != std::string::npos;
      bombs += !l.bombs.empty();
      balloons += !l.balloons.empty();
      ++ideas[l.kind];
    }
    // The map is sorted by name and max_element keeps the first of equals, so a tie goes to the
    // idea that comes first in that order.
    const auto idea = std::max_element(ideas.begin(), ideas.end(), [](auto& a, auto& b) { return a.second < b.second; });
    std::cout << "  " << std::left << std::setw(9) << StretchName(stretch) << std::setprecision(3) << " | pins "
              << static_cast<double>(pins) / count << ", " << most << " | chambers " << static_cast<double>(chambers) / count
              << " | collector " << collectors << ", bomb " << bombs << ", balloon " << balloons << " | \"" << idea->first
              << "\" " << idea->second << "/" << count;
    if (orders) std::cout << " | " << Share(stretchWon[stretch], stretchTried[stretch]);
    // The precision stays set on the stream, so it is put back to the default of 6 for the totals
    // below.
    std::cout << std::setprecision(6) << "\n";
  }

  // The clock started just before the children did, so this covers their plays and the report up
  // to here, but not loading the levels or drawing the orders for the pieces.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << out.size() << " levels, " << lost << " lost by their solution, " << unsound << " unsound, " << paceLost
            << " lost at a person's pace, " << unended << " orders unended, " << jammed << " jammed, " << duplicates
            << " near-duplicates, " << rulesOver << " rules winning over a third";
  if (orders) {
    // The overall share weighs each order alike, so levels with fewer possible orders count for
    // less than they would in a mean of the levels' shares.
    long tried = 0, won = 0;
    for (auto& o : out) tried += o.tried, won += o.won;
    if (tried > 0) std::cout << "; " << (100.0 * static_cast<double>(won) / static_cast<double>(tried)) << "% of random orders win";
  }
  std::cout << "; " << frames << " frames of solution play in " << wall << " s on " << jobs << " jobs\n";
  // A check fails the run when it found something and was not named in --report-only.
  auto fails = [&](const char* check, int n) { return n > 0 && !reportOnly.count(check); };
  const bool failed = lost > 0 || unsound > 0 || unended > 0 || fails("paces", paceLost) || fails("jams", jammed) ||
                      fails("duplicates", duplicates) || fails("rules", rulesOver);
  // The note appears only when excused failures are all there is. If another check failed, the
  // status is 1 and the note would mislead.
  if (!reportOnly.empty() && !failed && (paceLost || jammed || duplicates || rulesOver))
    std::cout << "(the failures above are reported only, as --report-only asks)\n";
  return failed ? 1 : 0;
}
