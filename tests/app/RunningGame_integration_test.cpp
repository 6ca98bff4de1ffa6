#include <gtest/gtest.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "support/GameRun.h"
#include "tools/devbackend/DevBackendProcess.h"

// The world around the running game program changes while it plays: the configuration host comes up
// after the network window has shown twice, a push message lands in the inbox. The game runs in the
// background and the test changes the world when the game's events or log say it is time. Headless
// frames race ahead of the clock except while an answer from the network is awaited, so the stand-in
// backend holds back its geolocation answer: meanwhile the game keeps to real time, and a script's
// `waitreal` lasts as long as the test needs to act.
namespace {
namespace fs = std::filesystem;

constexpr const char* kGeoPath = "/json/";

/// A loopback port that was free a moment ago, with nothing listening on it.
int UnusedPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  int port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  ::close(s);
  return port;
}

/// The game program headless in `dir` with dir/script.txt, started in the background.
class BackgroundGame {
 public:
  BackgroundGame(const fs::path& dir, const std::vector<std::string>& settings) : out_(dir / "run.out") {
    std::vector<std::string> args{std::string(OVARO_BINARY_DIR) + "/ovaro", "--headless", "--seed", "5", "--run-for", "120",
                                  "--data-dir", dir.string(), "--set", "loading.reviewPopup=false",
                                  "--script", (dir / "script.txt").string()};
    for (const auto& s : settings) args.insert(args.end(), {"--set", s});
    pid_ = ::fork();
    if (pid_ == 0) {
      std::freopen(out_.c_str(), "w", stdout);
      std::freopen(out_.c_str(), "a", stderr);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
  }
  ~BackgroundGame() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  BackgroundGame(const BackgroundGame&) = delete;
  BackgroundGame& operator=(const BackgroundGame&) = delete;

  /// Polls `done` until it holds, the game ends or `seconds` pass; returns whether it held.
  bool Until(const std::function<bool()>& done, double seconds = 60) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      if (done()) return true;
      if (Ended()) return done();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  /// Waits for the end of the run; returns its exit code.
  int Wait() {
    if (pid_ > 0) {
      ::waitpid(pid_, &status_, 0);
      pid_ = -1;
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }
  [[nodiscard]] std::string output() const { return ReadWholeFile(out_); }

 private:
  bool Ended() {
    if (pid_ > 0 && ::waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = -1;
    return pid_ <= 0;
  }
  fs::path out_;
  pid_t pid_ = -1;
  int status_ = -1;
};

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

class RunningGame : public testing::Test {
 protected:
  RunningGame() : folder("running_game"), backend(folder.path()) {
    EXPECT_TRUE(backend.ready());
    WebRequestManager::Current().Configure({backend.caFile(), 5});  // for the backend's control requests
    EXPECT_TRUE(PlayerPrefs::Open(folder.path()));
    GameRun::ClaimTodaysDailyReward();
    PlayerPrefs::Close();
  }
  void Script(const std::string& steps) { std::ofstream(folder.path() / "script.txt") << steps; }
  std::string Host(int port) const { return "https://localhost:" + std::to_string(port); }
  std::string Events() const { return ReadWholeFile(folder.path() / "analytics" / "events.jsonl"); }
  std::string Log() const { return ReadWholeFile(folder.path() / "logs" / "ovaro.log"); }

  Engine engine;  // sends the backend's control requests
  TempFolder folder;
  DevBackendProcess backend;  // geolocation and the install report; shares the game's data folder and its CA
};

const std::string kNetworkError = R"("event":"PopUp_Open","params":{"Network_Error":"Open"})";

}  // namespace

// The configuration host does not answer: the "No Internet" window opens and is reported once. Retry
// while it is still down brings the window back (reported again); Retry once it is up lets the loading
// scene go on to the game.
TEST_F(RunningGame, TheNetworkWindowReturnsUntilTheConfigurationHostIsUp) {
  backend.Control(kGeoPath, "late", 8000);
  const int configPort = UnusedPort();
  ASSERT_GT(configPort, 0);
  Script("waitfor NetworkWindowsUI 30\nexpect NetworkWindowsUI/Title \"No Internet\"\nclick \"Retry\"\n"
         "waitfor NetworkWindowsUI 30\nwaitreal 6\nclick \"Retry\"\nwaitfor Game 60\n");
  BackgroundGame game(folder.path(), {"config.host=" + Host(configPort), "geolocation.host=" + Host(backend.configPort()),
                                      "backend.port=" + std::to_string(backend.backendPort())});

  ASSERT_TRUE(game.Until([&] { return Occurrences(Events(), kNetworkError) >= 2; })) << game.output();
  EXPECT_EQ(Occurrences(Events(), kNetworkError), 2) << "once per opening of the window";
  DevBackendProcess configHost(folder.path(), {}, configPort);
  ASSERT_TRUE(configHost.ready());
  backend.Control(kGeoPath, "normal");

  ASSERT_EQ(game.Wait(), 0) << game.output();
  EXPECT_EQ(Occurrences(Events(), kNetworkError), 2) << "the answered download opens no window";
  EXPECT_NE(ReadWholeFile(configHost.folder() / "requests.log").find("GET /Udrel/kwandri/data.json 200"), std::string::npos);
}

// A message dropped into the running game's push inbox (written aside, then renamed in) reaches the push
// controller, which logs its sender once; the inbox is emptied, and a reload of the game scene after it
// delivers nothing more.
TEST_F(RunningGame, APushMessageDroppedIntoTheInboxIsLoggedOnce) {
  backend.Control(kGeoPath, "late", 4000);
  Script("waitfor Game 60\nwait 1\nclick retryBtn\nwait 3\n");
  BackgroundGame game(folder.path(), {"config.host=" + Host(backend.configPort()),
                                      "geolocation.host=" + Host(backend.configPort()),
                                      "backend.port=" + std::to_string(backend.backendPort())});
  // The controller has subscribed once the push service hands out its token.
  ASSERT_TRUE(game.Until([&] { return Log().find("Received Registration Token") != std::string::npos; })) << game.output();
  const fs::path inbox = folder.path() / "push" / "inbox";
  fs::create_directories(inbox);
  std::ofstream(inbox / "hello.json.tmp") << R"({"from": "1234567890", "messageId": "m-1", "data": {"title": "Hi"}})";
  fs::rename(inbox / "hello.json.tmp", inbox / "hello.json");

  ASSERT_EQ(game.Wait(), 0) << game.output();
  EXPECT_EQ(Occurrences(Log(), "Received a new message from: 1234567890"), 1) << Log();
  EXPECT_TRUE(fs::is_empty(inbox));
}
