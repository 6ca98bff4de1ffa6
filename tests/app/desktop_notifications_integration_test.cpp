#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/shell/RecordDate.h"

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

}  // namespace

// The game in its window on a desktop with a notification daemon (dunst on a private session bus): a
// transaction reminder falls due, the daemon shows it, and a click on its default action counts as the
// game opened from it.
TEST(DesktopNotifications, TheDaemonShowsADueReminderAndItsClickCountsAsTheOpening) {
  if (!std::getenv("DISPLAY") || !OnPath("dbus-run-session") || !OnPath("dunst") || !OnPath("dunstctl"))
    GTEST_SKIP() << "needs a display, dbus-run-session and dunst";
  const fs::path dir = fs::temp_directory_path() / ("ovaro-desktop-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Sent two days ago less 15 s: its first reminder falls due 15 s from now.
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  PlayerPrefs::SetInt("TransactionID", 1);
  PlayerPrefs::SetString("Date_0", RecordDateText(std::chrono::system_clock::now() - 48h + 15s));
  PlayerPrefs::SetString("Status_0", "Pending");
  PlayerPrefs::Close();

  std::ofstream(dir / "desktop.sh") << "dunst >'" << (dir / "dunst.log").string() << "' 2>&1 &\n"
      << "sleep 1\n"
      << "ASAN_OPTIONS=detect_leaks=0 '" << OVARO_BINARY_DIR << "/ovaro' --data-dir '" << dir.string()
      << "' --run-for 60 --set debug.preLoad=false --set loading.reviewPopup=false"
         " --set debug.startupNetwork=false --set debug.walletShow=true >'" << (dir / "game.out").string()
      << "' 2>&1 &\n"
      << "game=$!\n"
      << "for i in $(seq 1 120); do [ \"$(dunstctl count displayed)\" -ge 1 ] && break; sleep 0.5; done\n"
      << "dunstctl action 0\n"
      << "sleep 2\n"
      << "kill $game; wait $game\n";
  const int code = std::system(("dbus-run-session -- sh '" + (dir / "desktop.sh").string() + "' >/dev/null 2>&1").c_str());
  EXPECT_EQ(code, 0);
  const std::string log = ReadAll(dir / "logs" / "ovaro.log");
  EXPECT_NE(log.find("notifications: shown by dunst"), std::string::npos) << log;
  EXPECT_NE(log.find("on the desktop as"), std::string::npos) << log;
  EXPECT_NE(log.find("on transaction_channel00 was clicked"), std::string::npos) << log;
  EXPECT_NE(ReadAll(dir / "analytics" / "events.jsonl").find(R"("event":"Notification_Open","params":{"Type":"Transaction"})"),
            std::string::npos);
  fs::remove_all(dir);
}
