#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/shell/RecordDate.h"
#include "tools/devbackend/DevBackendProcess.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool OnPath(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

class RemindersAndAdsProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("ovaro-notifications-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  /// The game program headless, out of the loading scene without a backend; returns its exit code.
  int Ovaro(const std::string& extra) {
    const std::string cmd = std::string(OVARO_BINARY_DIR) + "/ovaro --headless --run-for 20 --data-dir '" +
                            dir.string() +
                            "' --set debug.preLoad=false --set loading.reviewPopup=false"
                            " --set debug.startupNetwork=false " +
                            extra + " > '" + (dir / "run.out").string() + "' 2>&1";
    return std::system(cmd.c_str());
  }
  /// The game program headless against the stand-in backend, with dir/script.txt; returns its exit code.
  int WithBackend(const DevBackendProcess& backend, const std::string& extra) {
    const std::string cmd = std::string(OVARO_BINARY_DIR) + "/ovaro --headless --run-for 70 --data-dir '" +
                            dir.string() + "' --set 'net.caFile=" + backend.caFile().string() + "'" +
                            backend.GameSettings() + " --set loading.reviewPopup=false " + extra + " --script '" +
                            (dir / "script.txt").string() + "' > '" + (dir / "run.out").string() + "' 2>&1";
    return std::system(cmd.c_str());
  }
  fs::path dir;
};

}  // namespace

// A transaction sent three and a half days ago: the game scene's start leaves its three remaining
// reminders in the data folder, at 6, 13 and 15 days after its date.
TEST_F(RemindersAndAdsProgram, ASeededTransactionLeavesItsRemindersInTheDataFolder) {
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  PlayerPrefs::SetInt("TransactionID", 1);
  PlayerPrefs::SetString("Date_0", RecordDateText(std::chrono::system_clock::now() - 84h));
  PlayerPrefs::SetString("Status_0", "Pending");
  PlayerPrefs::SetString("Amount_0", "1.5");
  PlayerPrefs::Close();

  ASSERT_EQ(Ovaro(""), 0) << ReadAll(dir / "run.out");
  const auto doc = nlohmann::json::parse(ReadAll(dir / "notifications" / "notifications.json"));
  std::vector<double> ahead;
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  for (auto& n : doc["notifications"]) {
    EXPECT_EQ(n["channel"], "transaction_channel00");
    ahead.push_back((n["fireTime"].get<double>() - now) / 86400.0);
  }
  std::sort(ahead.begin(), ahead.end());
  ASSERT_EQ(ahead.size(), 3u) << doc.dump(2);
  const double want[] = {2.5, 9.5, 11.5};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(ahead[i], want[i], 0.01) << i;

  ASSERT_TRUE(PlayerPrefs::Open(dir));
  EXPECT_EQ(PlayerPrefs::GetString("Status_0"), "In progress");
  PlayerPrefs::Close();
}

// Started as if from a tapped transaction reminder: reported once, even though the next level loads
// the game scene again (the day's calendar, over the game, is closed first).
TEST_F(RemindersAndAdsProgram, StartedFromATransactionReminderReportsItOncePerRun) {
  std::ofstream(dir / "script.txt") << "wait 12\nclick closeDailyBtn\nclick retryBtn\nwait 3\n";
  ASSERT_EQ(Ovaro("--opened-by-notification transaction_channel00 --script '" + (dir / "script.txt").string() + "'"),
            0)
      << ReadAll(dir / "run.out");
  std::ifstream events(dir / "analytics" / "events.jsonl");
  int opened = 0, retries = 0;
  for (std::string line; std::getline(events, line);) {
    const auto e = nlohmann::json::parse(line);
    if (e["event"] == "Notification_Open") {
      ++opened;
      EXPECT_EQ(e["params"]["Type"], "Transaction");
    }
    retries += e["event"] == "Button_Click" && line.find("TopLeft_Retry") != std::string::npos;
  }
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(retries, 1) << "the game scene was not loaded a second time";
}

// With the stand-in backend's answer (wallet on, marketing audio ads every 90 s): the first audio ad
// plays 3 s after the loading scene hands over and is reported played, and a start from a tapped
// transaction reminder opens the wallet over the day's calendar: its receive button is pressed at once,
// and the calendar is closed once the wallet has slid away.
TEST_F(RemindersAndAdsProgram, WithTheBackendAnAudioAdPlaysAndATransactionReminderOpensTheWallet) {
  TempFolder backendData("notifications_backend");
  DevBackendProcess backend(backendData.path());
  ASSERT_TRUE(backend.ready());
  std::ofstream(dir / "script.txt") << "wait 30\nclick recieveBtn\nwait 1\nclick recieveBackBtn\nclick walletBackBtn\n"
                                     "wait 1\nclick closeDailyBtn\nwait 1\n";
  ASSERT_EQ(WithBackend(backend, "--opened-by-notification transaction_channel00"), 0)
      << ReadAll(dir / "run.out") << ReadAll(dir / "logs" / "ovaro.log");

  std::ifstream events(dir / "analytics" / "events.jsonl");
  std::vector<std::string> audio;
  for (std::string line; std::getline(events, line);) {
    const auto e = nlohmann::json::parse(line);
    if (e["event"] == "AoudioMobe" || e["event"] == "Audioads") audio.push_back(e["params"].dump());
  }
  ASSERT_EQ(audio.size(), 3u);
  EXPECT_EQ(audio[0], R"({"Audio Ads Call":"Click"})");
  EXPECT_EQ(audio[1], R"({"MarketingAudioAdReqvest":"Click"})");
  EXPECT_EQ(audio[2], R"({"MarketingAudioAdReqvest":"Click","MarketingAudioAdShow":"Click"})");
}

// A new player closes the daily reward, taps the surprise icon and watches the rewarded ad (it closes by
// itself headless): the surprise is reported and its even amount reaches the balance through the pile.
TEST_F(RemindersAndAdsProgram, WithTheBackendTheSurpriseIconsRewardedAdPaysItsCoins) {
  TempFolder backendData("surprise_backend");
  DevBackendProcess backend(backendData.path());
  ASSERT_TRUE(backend.ready());
  std::ofstream(dir / "script.txt") << "wait 30\nclick \"Close\"\nwait 1\nclick RandomIconAd\nwait 25\n";
  ASSERT_EQ(WithBackend(backend, ""), 0) << ReadAll(dir / "run.out") << ReadAll(dir / "logs" / "ovaro.log");
  EXPECT_NE(ReadAll(dir / "analytics" / "events.jsonl").find(R"("Placement":"Surprise_Random_Coins")"),
            std::string::npos);
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  const int paid = PlayerPrefs::GetInt("Coins", 0) - 100;
  EXPECT_EQ(PlayerPrefs::GetInt("RandomClickCount", 0), 1);
  PlayerPrefs::Close();
  EXPECT_GE(paid, 50);
  EXPECT_LE(paid, 100);
  EXPECT_EQ(paid % 2, 0);
}

// The game in its window on a desktop with a notification daemon (dunst on a private session bus): a
// transaction reminder falls due, the daemon shows it, and a click on its default action counts as the
// game opened from it.
TEST_F(RemindersAndAdsProgram, OnADesktopTheDaemonShowsADueReminderAndItsClickCountsAsTheOpening) {
  if (!std::getenv("DISPLAY") || !OnPath("dbus-run-session") || !OnPath("dunst") || !OnPath("dunstctl"))
    GTEST_SKIP() << "needs a display, dbus-run-session and dunst";
  // Sent two days ago less 30 s: its first reminder falls due 30 s from now, once the game is up even on a
  // loaded machine (a reminder already past when the game scene starts is skipped). In the window the
  // loading scene alone takes about 10 s.
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  PlayerPrefs::SetInt("TransactionID", 1);
  PlayerPrefs::SetString("Date_0", RecordDateText(std::chrono::system_clock::now() - 48h + 30s));
  PlayerPrefs::SetString("Status_0", "Pending");
  PlayerPrefs::Close();

  std::ofstream(dir / "desktop.sh") << "dunst >'" << (dir / "dunst.log").string() << "' 2>&1 &\n"
      << "sleep 1\n"
      << "ASAN_OPTIONS=detect_leaks=0 '" << OVARO_BINARY_DIR << "/ovaro' --data-dir '" << dir.string()
      << "' --run-for 200 --set debug.preLoad=false --set loading.reviewPopup=false"
         " --set debug.startupNetwork=false --set debug.walletShow=true >'" << (dir / "game.out").string()
      << "' 2>&1 &\n"
      << "game=$!\n"
      // A loaded machine may take a while to bring the window up; every wait is bounded, so a daemon
      // that never answers fails the test instead of hanging it.
      << "end=$(( $(date +%s) + 180 ))\n"
      << "while [ $(date +%s) -lt $end ]; do\n"
      << "  [ \"$(timeout 3 dunstctl count displayed)\" -ge 1 ] 2>/dev/null && break; sleep 0.5\n"
      << "done\n"
      << "timeout 5 dunstctl action 0\n"
      << "sleep 2\n"
      << "kill $game; wait $game\n";
  const int code = std::system(("timeout 240 dbus-run-session -- sh '" + (dir / "desktop.sh").string() + "' >/dev/null 2>&1").c_str());
  EXPECT_EQ(code, 0);
  const std::string log = ReadAll(dir / "logs" / "ovaro.log");
  EXPECT_NE(log.find("notifications: shown by dunst"), std::string::npos) << log;
  EXPECT_NE(log.find("on the desktop as"), std::string::npos) << log;
  EXPECT_NE(log.find("on transaction_channel00 was clicked"), std::string::npos) << log;
  EXPECT_NE(ReadAll(dir / "analytics" / "events.jsonl").find(R"("event":"Notification_Open","params":{"Type":"Transaction"})"),
            std::string::npos);
}
