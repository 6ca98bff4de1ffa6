#include "tools/levels/LevelTool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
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

// True when some order other than the solution's loses (tried reversed first, it nearly always does).
bool SomeOrderLoses(const LevelData& l) {
  auto order = PinOrder(l);
  if (order.size() < 2) return false;
  auto reversed = order;
  std::reverse(reversed.begin(), reversed.end());
  if (!LevelPlayer::Play(l, LevelPlayer::Reorder(l, reversed)).win) return true;
  auto perm = order;
  std::sort(perm.begin(), perm.end());
  int tried = 0;
  do {
    if (perm == order || perm == reversed) continue;
    if (!LevelPlayer::Play(l, LevelPlayer::Reorder(l, perm)).win) return true;
  } while (std::next_permutation(perm.begin(), perm.end()) && ++tried < 12);
  return false;
}

// The level exactly as its file will hold it (numbers rounded by the writer), so what is played here is
// what ships.
LevelData AsWritten(const LevelSpec& spec, int index) {
  std::string error;
  return *ParseLevel(WriteLevel(BuildLevel(spec, "Level " + std::to_string(index + 1))), error);
}

}  // namespace

LevelReport VerifyLevel(const LevelData& l, int index, bool orders) {
  LevelReport r;
  r.index = index;
  r.solution = LevelPlayer::Play(l, l.solution);
  if (!orders) return r;
  auto perm = PinOrder(l);
  std::sort(perm.begin(), perm.end());
  do {
    ++r.orders;
    auto played = LevelPlayer::Play(l, LevelPlayer::Reorder(l, perm));
    if (played.win) {
      ++r.winningOrders;
    } else {
      std::ostringstream s;
      if (!r.losses.empty()) s << "; ";
      for (std::size_t k = 0; k < perm.size(); ++k) s << (k ? "," : "") << perm[k] + 1;
      s << ": " << played.reason;
      r.losses += s.str();
    }
  } while (std::next_permutation(perm.begin(), perm.end()) && r.orders < 120);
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
  const auto started = std::chrono::steady_clock::now();
  auto lines = RunParallel(last - first + 1, jobs, [&](int k) {
    const int i = first + k;
    auto r = VerifyLevel(levels[static_cast<std::size_t>(i)], i, orders);
    std::ostringstream s;
    s << (r.solution.win ? "win" : "LOST") << '\t' << r.solution.reason << '\t' << r.solution.seconds << '\t'
      << r.solution.frames << '\t' << r.orders << '\t' << r.winningOrders << '\t' << r.losses;
    return s.str();
  });
  int lost = 0, single = 0, frames = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const auto& l = levels[first + k];
    std::istringstream in(lines[k]);
    std::string verdict, reason, seconds, fr, tried, won, losses;
    std::getline(in, verdict, '\t');
    std::getline(in, reason, '\t');
    std::getline(in, seconds, '\t');
    std::getline(in, fr, '\t');
    std::getline(in, tried, '\t');
    std::getline(in, won, '\t');
    std::getline(in, losses, '\t');
    if (verdict != "win") ++lost;
    if (!fr.empty()) frames += std::stoi(fr);
    std::cout << "level " << (first + k + 1) << " (" << l.kind << "): " << (verdict == "win" ? "win" : reason) << " in "
              << seconds << " s";
    if (orders) {
      std::cout << ", " << won << " of " << tried << " orders win";
      if (tried != "1" && won == tried) ++single;
      if (verbose && !losses.empty()) std::cout << "\n    lost: " << losses;
    }
    std::cout << "\n";
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << lines.size() << " levels, " << lost << " lost by their solution";
  if (orders) std::cout << ", " << single << " won by every order";
  std::cout << "; " << frames << " frames of solution play in " << wall << " s on " << jobs << " jobs\n";
  return lost == 0 ? 0 : 1;
}

int CommandGenerate(const std::vector<std::string>& args) {
  const std::string out = Option(args, "--out", LevelFolder());
  const int count = std::stoi(Option(args, "--count", "260"));
  const int jobs = std::stoi(Option(args, "--jobs", std::to_string(DefaultJobs())));
  constexpr int kAttempts = 40;
  // Each job finds, per level, the first drawn candidate whose solution wins and (past the tutorial) some
  // other order loses; the parent then drops repeats and writes the files.
  auto lines = RunParallel(count, jobs, [&](int i) {
    std::ostringstream s;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const LevelData l = AsWritten(DrawSpec(i, attempt), i);
      if (!LevelPlayer::Play(l, l.solution).win) continue;
      if (i >= 3 && !SomeOrderLoses(l)) continue;
      s << attempt << ' ';
      if (s.str().size() > 40) break;  // a few spare candidates for repeats
    }
    return s.str();
  });
  fs::create_directories(out);
  std::set<std::string> seen;
  int missing = 0;
  for (int i = 0; i < count; ++i) {
    std::istringstream in(lines[static_cast<std::size_t>(i)]);
    int attempt = -1;
    bool written = false;
    while (in >> attempt) {
      const LevelSpec spec = DrawSpec(i, attempt);
      if (!seen.insert(spec.Signature()).second) continue;
      std::ostringstream name;
      name << (i + 1 < 100 ? (i + 1 < 10 ? "00" : "0") : "") << (i + 1) << ".json";
      std::ofstream(fs::path(out) / name.str()) << WriteLevel(BuildLevel(spec, "Level " + std::to_string(i + 1)));
      written = true;
      break;
    }
    if (!written) {
      ++missing;
      std::cerr << "ovaro-levels: no good candidate for level " << (i + 1) << "\n";
    }
  }
  std::cout << (count - missing) << " levels written to " << out << "\n";
  return missing == 0 ? 0 : 1;
}
