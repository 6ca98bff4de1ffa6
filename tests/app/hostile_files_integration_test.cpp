#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Ran {
  int code;
  std::string output;
  double seconds;
};

Ran Ovaro(const std::string& args) {
  const auto start = std::chrono::steady_clock::now();
  const std::string cmd = "timeout 120 " + std::string(OVARO_BINARY_DIR) + "/ovaro " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  const int status = p ? pclose(p) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out,
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), {}};
}

class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("ovaro-hostile-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Data() const { return "--data-dir '" + (dir / "data").string() + "' --headless"; }
  fs::path dir;
};

}  // namespace

// Links planted at every file the game writes point outside the data folder: the game refuses each with a
// warning, plays on to its end, and every target is left exactly as it was.
TEST_F(HostileFiles, LinksPlantedAtTheFilesTheGameWritesAreNotFollowed) {
  const char* written[] = {"notifications/notifications.json.new", "push/token", "logs/ovaro.log",
                           "analytics/events.jsonl"};
  int n = 0;
  for (const char* rel : written) {
    const fs::path link = dir / "data" / rel;
    const fs::path target = dir / ("outside-" + std::to_string(n++));
    std::ofstream(target) << "the player's own file\n";
    fs::create_directories(link.parent_path());
    fs::create_symlink(target, link);
  }
  // Headless with no backend, the game scene comes at once: reminders, events and the push token are
  // all written within the run.
  const Ran run = Ovaro(Data() + " --run-for 12 --set debug.preLoad=false --set loading.reviewPopup=false"
                                 " --set debug.startupNetwork=false");
  EXPECT_EQ(run.code, 0) << run.output;
  for (int i = 0; i < n; ++i) EXPECT_EQ(ReadAll(dir / ("outside-" + std::to_string(i))), "the player's own file\n") << written[i];
  for (const char* rel : written) {
    EXPECT_TRUE(fs::is_symlink(dir / "data" / rel)) << rel;
    EXPECT_NE(run.output.find((fs::path("data") / rel).string() + ": a symbolic link, not followed"), std::string::npos)
        << rel << "\n" << run.output;
  }

  // The store itself as a link: refused by name, like any store that cannot be opened, and not touched.
  fs::create_directories(dir / "linked");
  std::ofstream(dir / "outside-store") << "not a store of ours";
  fs::create_symlink(dir / "outside-store", dir / "linked" / "prefs.sqlite");
  const Ran store = Ovaro("--data-dir '" + (dir / "linked").string() + "' --headless --run-for 1");
  EXPECT_EQ(store.code, 3) << store.output;
  EXPECT_NE(store.output.find("prefs.sqlite: a symbolic link, not followed"), std::string::npos) << store.output;
  EXPECT_EQ(ReadAll(dir / "outside-store"), "not a store of ours");
}

// A settings file that cannot be read as a regular file ends the start with exit 2 naming it: a read
// error (the process's own memory file reads with EIO), a FIFO (which would block for ever), a device.
TEST_F(HostileFiles, SettingsThatCannotBeReadExitTwoNamingTheFile) {
  const fs::path fifo = dir / "fifo.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("/proc/self/mem", dir / "mem.json");
  for (const fs::path& file : {dir / "mem.json", fifo, fs::path("/dev/zero")}) {
    SCOPED_TRACE(file.string());
    for (const std::string& how : {"--settings '" + file.string() + "'", std::string()}) {
      if (how.empty()) {
        // The same file as the player's settings in the data folder.
        fs::remove(dir / "data" / "settings.json");
        fs::create_symlink(file, dir / "data" / "settings.json");
      }
      const Ran run = Ovaro(Data() + " --run-for 0.1 " + how);
      EXPECT_EQ(run.code, 2) << run.output;
      EXPECT_NE(run.output.find("settings: cannot read"), std::string::npos) << run.output;
      EXPECT_NE(run.output.find(how.empty() ? "settings.json" : file.string()), std::string::npos) << run.output;
      EXPECT_LT(run.seconds, 30.0);
    }
  }
}

// A script with no steps ends at once with 0; one whose read fails exits 2 naming it.
TEST_F(HostileFiles, EmptyScriptsEndAtOnceAndUnreadableOnesNameTheFile) {
  std::ofstream(dir / "comments.txt") << "# only a comment\n\n   # and another\n";
  for (const std::string& script : {std::string("/dev/null"), (dir / "comments.txt").string()}) {
    const Ran run = Ovaro(Data() + " --script '" + script + "'");
    EXPECT_EQ(run.code, 0) << script << ": " << run.output;
    EXPECT_LT(run.seconds, 10.0) << script;
  }
  fs::create_symlink("/proc/self/mem", dir / "mem.txt");
  const Ran unreadable = Ovaro(Data() + " --script '" + (dir / "mem.txt").string() + "'");
  EXPECT_EQ(unreadable.code, 2) << unreadable.output;
  EXPECT_NE(unreadable.output.find("--script: cannot read " + (dir / "mem.txt").string()), std::string::npos)
      << unreadable.output;
}

// Values outside what a setting may hold stop the start with exit 2 naming the key, whether they come
// from the player's settings file or from --set.
TEST_F(HostileFiles, SettingsOutOfTheirRangeExitTwoNamingTheKey) {
  struct Case {
    std::string file, set, key;
  } cases[] = {
      {R"({"dailyRewards": {"rewards": [1e10, 100, 150, 200, 250, 300, 500]}})", "", "dailyRewards.rewards"},
      {R"({"dailyRewards": {"rewards": [-500, 100, 150, 200, 250, 300, 500]}})", "", "dailyRewards.rewards"},
      {R"({"dailyRewards": {"rewards": ["a", null]}})", "", "dailyRewards.rewards"},
      {"", "adNetwork.google.rewarded.showSeconds=1e10", "adNetwork.google.rewarded.showSeconds"},
      {"", "net.timeoutSeconds=1e300", "net.timeoutSeconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    fs::remove(dir / "data" / "settings.json");
    if (!c.file.empty()) std::ofstream(dir / "data" / "settings.json") << c.file;
    const Ran run = Ovaro(Data() + " --run-for 0.1" + (c.set.empty() ? "" : " --set " + c.set));
    EXPECT_EQ(run.code, 2) << run.output;
    EXPECT_NE(run.output.find("settings: \"" + c.key + "\" must be"), std::string::npos) << run.output;
  }
}
