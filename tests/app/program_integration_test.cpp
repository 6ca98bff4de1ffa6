#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Run {
  int code;
  std::string output;
};

// Runs the built game program with arguments (no shell involved in what it does; popen here only
// collects its output), after `environment`'s assignments ("NAME=value "), and returns its exit code and
// stderr+stdout.
Run Ovaro(const std::string& args, const std::string& environment = "") {
  std::string cmd = environment + std::string(OVARO_BINARY_DIR) + "/ovaro " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  int status = p ? pclose(p) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("ovaro-program-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string DataArg() const { return "--data-dir " + dir.string(); }
  fs::path dir;
};

TEST_F(ProgramTest, ExitCodesForBadOptionsSettingsAndScripts) {
  auto bad = Ovaro("--frobnicate");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.output.find("--frobnicate"), std::string::npos);

  auto badSetting = Ovaro(DataArg() + " --headless --set no.such.key=1");
  EXPECT_EQ(badSetting.code, 2);
  EXPECT_NE(badSetting.output.find("no.such.key"), std::string::npos);

  std::ofstream(dir / "bad.txt") << "wait 0.1\nclick no_such_button_anywhere\n";
  // No backend runs here: without the start-up downloads the network window never stops game time.
  auto script = Ovaro(DataArg() + " --headless --run-for 5 --set debug.startupNetwork=false --script " +
                      (dir / "bad.txt").string());
  EXPECT_EQ(script.code, 4);
  EXPECT_NE(script.output.find("bad.txt:2"), std::string::npos) << script.output;

  // A preference file that is not a store is reported by name and left as it was.
  fs::create_directories(dir / "broken");
  const std::string junk = "this is not a database, and must survive the attempt";
  std::ofstream(dir / "broken" / "prefs.sqlite") << junk;
  auto store = Ovaro("--data-dir " + (dir / "broken").string() + " --headless --run-for 0.1");
  EXPECT_EQ(store.code, 3);
  EXPECT_NE(store.output.find("prefs.sqlite"), std::string::npos) << store.output;
  std::ifstream kept(dir / "broken" / "prefs.sqlite");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), junk);

  // A settings file without the keys the program reads is a settings error, not a crash.
  std::ofstream(dir / "thin.json") << "{}";
  auto thin = Ovaro(DataArg() + " --headless --run-for 0.1 --settings " + (dir / "thin.json").string());
  EXPECT_EQ(thin.code, 2) << thin.output;
  EXPECT_NE(thin.output.find("settings:"), std::string::npos) << thin.output;

  // Folders given where files belong are refused, not read as empty files.
  fs::create_directories(dir / "folders" / "settings.json");
  for (const std::string& args : {DataArg() + " --script " + dir.string(), DataArg() + " --settings " + dir.string(),
                                  "--data-dir " + (dir / "folders").string()}) {
    auto folder = Ovaro(args + " --headless --run-for 0.1");
    EXPECT_EQ(folder.code, 2) << args << ": " << folder.output;
    EXPECT_NE(folder.output.find(dir.string()), std::string::npos) << folder.output;
  }

  auto ok = Ovaro(DataArg() + " --headless --run-for 0.5");
  EXPECT_EQ(ok.code, 0) << ok.output;
}

// The sound mixer, the picture formats, the web client and libnotify are opened when first needed. On a
// machine where one cannot be (here each name leads the loader to a file that is no library), the game
// plays on without what it gives, and the log names the library.
TEST_F(ProgramTest, InTheWindowALibraryThatCannotBeOpenedIsNamedAndTheGamePlaysOnWithoutIt) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
  const fs::path libs = dir / "libs";
  fs::create_directories(libs);
  for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_image-2.0.so.0", "libcurl.so.4", "libnotify.so.4"})
    std::ofstream(libs / name) << "not a library\n";
  // A bus address that is set makes the game try the desktop's notifications.
  auto run = Ovaro("--data-dir " + dir.string() + " --run-for 1.5 --screenshot " + (dir / "shot.png").string() +
                   " --screenshot-at 0.5", "LD_LIBRARY_PATH='" + libs.string() +
                   "' DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent ");
  EXPECT_EQ(run.code, 0) << run.output;
  for (const std::string& line :
       {"audio: no sound mixer, playing without sound (" + (libs / "libSDL2_mixer-2.0.so.0").string(),
        "net: no web requests in this run: " + (libs / "libcurl.so.4").string(),
        "cannot write " + (dir / "shot.png").string() + ": " + (libs / "libSDL2_image-2.0.so.0").string(),
        "notifications: " + (libs / "libnotify.so.4").string()})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  EXPECT_FALSE(fs::exists(dir / "shot.png"));
}

}  // namespace
