#include "tools/levels/LevelTool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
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
int DefaultJobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

std::vector<int> PinOrder(const LevelData& l) {
  std::vector<int> order;
  for (auto& p : l.solution) order.push_back(p.pin);
  return order;
}

// Gives the child a data folder of its own (preference store, usage-event log), removed by the caller.
fs::path OpenScratchData(int job) {
  auto dir = fs::temp_directory_path() / ("ovaro-levels-" + std::to_string(::getpid()) + "-" + std::to_string(job));
  fs::create_directories(dir);
  Application::SetPersistentDataPath(dir.string());
  if (!PlayerPrefs::Open(dir)) std::cerr << "ovaro-levels: cannot open a scratch preference store\n";
  return dir;
}

std::vector<LevelPull> Clamped(std::vector<LevelPull> pulls) {
  float previous = 0;
  for (auto& p : pulls) previous = p.at = std::max(p.at, previous);
  return pulls;
}

std::string Slack(float s) {
  std::ostringstream o;
  o << s;
  return o.str();
}

}  // namespace

std::vector<TimingPlay> PlayerTimings(const LevelData& l, float slack, unsigned seed) {
  std::vector<TimingPlay> out;
  const auto& base = l.solution;
  if (base.empty()) return out;
  auto add = [&](std::string name, const std::function<float(std::size_t)>& shift) {
    TimingPlay t;
    t.name = std::move(name);
    for (std::size_t i = 0; i < base.size(); ++i) t.pulls.push_back({base[i].pin, std::max(0.0f, base[i].at + shift(i))});
    t.pulls = Clamped(t.pulls);
    out.push_back(std::move(t));
  };
  const std::string s = Slack(slack) + " s";
  add("every pull " + s + " early", [&](std::size_t) { return -slack; });
  add("every pull " + s + " late", [&](std::size_t) { return slack; });
  add("pulls " + s + " early and late by turns", [&](std::size_t i) { return i % 2 ? slack : -slack; });
  add("pulls " + s + " late and early by turns", [&](std::size_t i) { return i % 2 ? -slack : slack; });
  add("the first pull 1 s late", [&](std::size_t i) { return i == 0 ? 1.0f : 0.0f; });
  add("every pull 1 s late", [&](std::size_t) { return 1.0f; });
  std::mt19937 rng(seed);
  for (int k = 0; k < 2; ++k) {
    std::vector<float> d;
    for (std::size_t i = 0; i < base.size(); ++i) d.push_back(std::uniform_real_distribution<float>(-slack, slack)(rng));
    add("pulls up to " + s + " off (draw " + std::to_string(k + 1) + ")", [d](std::size_t i) { return d[i]; });
  }
  return out;
}

std::vector<std::vector<int>> SampleOrders(const LevelData& l, int count) {
  auto pins = PinOrder(l);
  std::sort(pins.begin(), pins.end());
  const int n = static_cast<int>(pins.size());
  std::uint64_t total = 1;
  for (int k = 2; k <= n && total <= static_cast<std::uint64_t>(count); ++k) total *= static_cast<std::uint64_t>(k);
  std::vector<std::vector<int>> out;
  if (total <= static_cast<std::uint64_t>(count)) {
    do out.push_back(pins);
    while (std::next_permutation(pins.begin(), pins.end()));
    return out;
  }
  total = 1;
  for (int k = 2; k <= n; ++k) total *= static_cast<std::uint64_t>(k);
  // The order of rank i·total/count in dictionary order, for i = 0..count-1.
  for (int i = 0; i < count; ++i) {
    std::uint64_t rank = static_cast<std::uint64_t>(static_cast<long double>(i) * total / count);
    std::vector<int> left = pins, order;
    std::uint64_t block = total;
    for (int k = n; k > 0; --k) {
      block /= static_cast<std::uint64_t>(k);
      const auto pick = static_cast<std::size_t>(rank / block);
      rank %= block;
      order.push_back(left[pick]);
      left.erase(left.begin() + static_cast<long>(pick));
    }
    out.push_back(order);
  }
  return out;
}

PlayResult PlayOrder(const LevelData& l, const std::vector<int>& order) {
  PlayOptions o;
  o.pullTheRest = true;
  return LevelPlayer::Play(l, LevelPlayer::Reorder(l, order), o);
}

bool Unended(const PlayResult& r) { return r.reason.rfind("no result", 0) == 0; }

FairnessReport CheckFairness(const LevelData& l, int index, bool ladder) {
  FairnessReport f;
  if (auto why = CheckLevelBuild(l); !why.empty()) {
    f.fair = false;
    f.why = why;
    return f;
  }
  for (float slack : {0.5f, 0.75f, 1.0f}) {
    for (auto& t : PlayerTimings(l, slack, static_cast<unsigned>(index * 31 + 7))) {
      // The exact replay looks for balls passing through walls; these plays only ask who won.
      PlayOptions quick;
      quick.checkPassThrough = false;
      t.result = LevelPlayer::Play(l, t.pulls, quick);
      if (t.result.win) continue;
      if (slack == 0.5f) {
        f.fair = false;
        f.why = t.name + ": " + t.result.reason;
      }
      return f;
    }
    f.worstSurvived = slack;
    if (!ladder) break;
  }
  return f;
}

LevelReport VerifyLevel(const LevelData& l, int index, int orderCount, bool fairness, bool ladder) {
  LevelReport r;
  r.index = index;
  r.solution = LevelPlayer::Play(l, l.solution);
  if (fairness && r.solution.win) r.fairness = CheckFairness(l, index, ladder);
  for (const auto& order : SampleOrders(l, orderCount)) {
    ++r.orders;
    auto played = PlayOrder(l, order);
    if (played.win) {
      ++r.winningOrders;
      continue;
    }
    if (Unended(played)) ++r.unended;
    if (played.jammed) ++r.jammed;
    std::ostringstream s;
    if (!r.losses.empty()) s << "; ";
    for (std::size_t k = 0; k < order.size(); ++k) s << (k ? "," : "") << order[k] + 1;
    s << ": " << played.reason;
    r.losses += s.str();
  }
  return r;
}

std::vector<std::string> RunParallel(int count, int jobs, const std::function<std::string(int)>& work) {
  jobs = std::max(1, std::min(jobs, count));
  const auto dir = fs::temp_directory_path() / ("ovaro-levels-out-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::vector<pid_t> children;
  for (int j = 0; j < jobs; ++j) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      Log::SetStderrLevel(LogLevel::Error);
      const fs::path scratch = OpenScratchData(j);
      std::ofstream out(dir / std::to_string(j));
      for (int i = j; i < count; i += jobs) out << i << '\t' << work(i) << '\n' << std::flush;
      PlayerPrefs::Close();
      std::error_code ec;
      fs::remove_all(scratch, ec);
      std::_Exit(0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
  std::vector<std::string> lines(static_cast<std::size_t>(count), "no result (the job stopped)");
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
  const bool exact = Flag(args, "--exact");
  const bool worst = Flag(args, "--worst");
  const int jobs = std::stoi(Option(args, "--jobs", std::to_string(DefaultJobs())));
  std::string error;
  auto levels = LoadLevelFolder(folder, error);
  if (levels.empty()) {
    std::cerr << "ovaro-levels: " << (error.empty() ? "no levels in " + folder : error) << "\n";
    return 1;
  }
  int first = 0, last = static_cast<int>(levels.size()) - 1;
  if (auto only = Option(args, "--only", ""); !only.empty()) {
    const auto dash = only.find('-');
    first = std::stoi(only.substr(0, dash)) - 1;
    last = dash == std::string::npos ? first : std::stoi(only.substr(dash + 1)) - 1;
    first = std::clamp(first, 0, static_cast<int>(levels.size()) - 1);
    last = std::clamp(last, first, static_cast<int>(levels.size()) - 1);
  }
  // Without --orders a few orders still show that every order ends, won or lost.
  const int orderCount = orders ? 120 : (exact ? 0 : 3);
  const auto started = std::chrono::steady_clock::now();
  auto lines = RunParallel(last - first + 1, jobs, [&](int k) {
    const int i = first + k;
    auto r = VerifyLevel(levels[static_cast<std::size_t>(i)], i, orderCount, !exact, worst);
    std::ostringstream s;
    s << (r.solution.win ? "win" : "LOST") << '\t' << r.solution.reason << '\t' << r.solution.seconds << '\t'
      << r.solution.frames << '\t' << r.orders << '\t' << r.winningOrders << '\t' << r.unended << '\t'
      << (r.fairness.fair ? "fair" : "unfair") << '\t' << r.fairness.why << '\t' << r.fairness.worstSurvived << '\t'
      << r.losses << '\t' << r.jammed;
    return s.str();
  });
  int lost = 0, unfair = 0, unended = 0, jammed = 0, frames = 0;
  long tried = 0, won = 0;
  float worstOfAll = 10;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const auto& l = levels[first + k];
    std::vector<std::string> f;
    std::istringstream in(lines[k]);
    for (std::string part; std::getline(in, part, '\t');) f.push_back(part);
    f.resize(12);
    const bool win = f[0] == "win";
    if (!win) ++lost;
    if (!f[3].empty()) frames += std::stoi(f[3]);
    std::cout << "level " << (first + k + 1) << " (" << l.kind << "): " << (win ? "win" : f[1]) << " in " << f[2] << " s";
    if (!exact && win) {
      if (f[7] != "fair") {
        ++unfair;
        std::cout << "; UNFAIR: " << f[8];
      } else {
        const float survived = std::stof(f[9]);
        worstOfAll = std::min(worstOfAll, survived);
        std::cout << "; survives pulls " << survived << " s early or late and the first pull 1 s late";
      }
    }
    const int n = f[4].empty() ? 0 : std::stoi(f[4]), w = f[5].empty() ? 0 : std::stoi(f[5]);
    const int u = f[6].empty() ? 0 : std::stoi(f[6]);
    const int jam = f[11].empty() ? 0 : std::stoi(f[11]);
    unended += u;
    jammed += jam;
    if (u > 0) std::cout << "; " << u << " of " << n << " orders end neither won nor lost";
    if (jam > 0) std::cout << "; JAMMED: " << jam << " of " << n << " orders leave balls stuck with every pin pulled";
    if (orders) {
      tried += n;
      won += w;
      std::cout << ", " << w << " of " << n << " orders win";
      if (verbose && !f[10].empty()) std::cout << "\n    lost: " << f[10];
    }
    std::cout << "\n";
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << lines.size() << " levels, " << lost << " lost by their solution";
  if (!exact)
    std::cout << ", " << unfair << " unfair to a player's timing, " << unended << " orders unended, " << jammed << " jammed";
  if (!exact && unfair == 0 && lost == 0) std::cout << "; every level survives pulls " << worstOfAll << " s off";
  if (orders && tried > 0) std::cout << "; " << (100.0 * static_cast<double>(won) / static_cast<double>(tried)) << "% of orders win";
  std::cout << "; " << frames << " frames of solution play in " << wall << " s on " << jobs << " jobs\n";
  return lost == 0 && unfair == 0 && unended == 0 && jammed == 0 ? 0 : 1;
}
