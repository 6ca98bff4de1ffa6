#include <gtest/gtest.h>

#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

std::string Key(int i) { return "key" + std::to_string(i); }

// Writes keys of all three kinds until it is killed, reporting each one through `report` once the
// write has returned.
[[noreturn]] void WriteUntilKilled(const fs::path& dir, int report) {
  if (!PlayerPrefs::Open(dir).ok()) _exit(2);
  for (int i = 0; i < 1'000'000; ++i) {
    switch (i % 3) {
      case 0: PlayerPrefs::SetInt(Key(i), i * 7); break;
      case 1: PlayerPrefs::SetFloat(Key(i), static_cast<float>(i) / 4); break;
      default: PlayerPrefs::SetString(Key(i), "value " + std::to_string(i)); break;
    }
    if (write(report, &i, sizeof i) != sizeof i) _exit(3);
  }
  _exit(0);
}

bool ReadReport(int fd, int& value) {
  auto* p = reinterpret_cast<char*>(&value);
  std::size_t got = 0;
  while (got < sizeof value) {
    ssize_t n = read(fd, p + got, sizeof value - got);
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

TEST(PlayerPrefsKill, EveryWriteThatReturnedSurvivesSigkill) {
  // Kill points and a small extra pause, so the kill lands at different moments of a write.
  const std::pair<int, useconds_t> rounds[] = {{1, 0}, {37, 150}, {400, 1300}};
  for (auto [killAfter, pause] : rounds) {
    SCOPED_TRACE(killAfter);
    std::string pattern = (fs::temp_directory_path() / "ovaro-prefs-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    PlayerPrefs::Close();  // the child opens its own connection

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(dir, fds[1]);
    }
    close(fds[1]);

    std::vector<int> reported;
    int value = 0;
    while (static_cast<int>(reported.size()) < killAfter && ReadReport(fds[0], value)) reported.push_back(value);
    usleep(pause);
    kill(child, SIGKILL);
    while (ReadReport(fds[0], value)) reported.push_back(value);  // reports sent before it died
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << status;
    ASSERT_GE(static_cast<int>(reported.size()), killAfter);

    auto opened = PlayerPrefs::Open(dir);
    ASSERT_TRUE(opened.ok()) << opened.error();
    for (int i : reported) {
      switch (i % 3) {
        case 0: ASSERT_EQ(PlayerPrefs::GetInt(Key(i), -1), i * 7) << Key(i); break;
        case 1: ASSERT_FLOAT_EQ(PlayerPrefs::GetFloat(Key(i), -1), static_cast<float>(i) / 4) << Key(i); break;
        default: ASSERT_EQ(PlayerPrefs::GetString(Key(i)), "value " + std::to_string(i)) << Key(i); break;
      }
    }
    PlayerPrefs::Close();
    fs::remove_all(dir);
  }
}

// Another program holds the file (BEGIN EXCLUSIVE) far longer than a write waits: writes and a batch
// are kept in memory, read back at once, and reach the file, whole, once the lock frees.
TEST(PlayerPrefsLock, WritesMeetingALongLockAreKeptInMemoryAndWrittenWhenItFrees) {
  std::string pattern = (fs::temp_directory_path() / "ovaro-prefs-lock-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  ASSERT_TRUE(PlayerPrefs::Open(dir, std::chrono::milliseconds(50)).ok());
  PlayerPrefs::SetInt("GameLevel", 0);
  PlayerPrefs::SetInt("Coins", 100);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  auto fileHolds = [&](const char* key) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(other, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
    const int value = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return value;
  };

  PlayerPrefs::SetInt("GameLevel", 1);  // the level won while the lock is held
  {
    PlayerPrefs::Transaction pile;
    PlayerPrefs::SetInt("Coins", 125);
    PlayerPrefs::SetInt("PileCoinsOwed", 0);
    pile.Commit();
  }
  EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 125);
  EXPECT_EQ(PlayerPrefs::KeptWrites(), 3u);
  EXPECT_FALSE(PlayerPrefs::WriteKept());  // still locked
  EXPECT_EQ(fileHolds("GameLevel"), 0);
  EXPECT_EQ(fileHolds("Coins"), 100);

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_TRUE(PlayerPrefs::WriteKept());
  EXPECT_EQ(PlayerPrefs::KeptWrites(), 0u);
  EXPECT_EQ(fileHolds("GameLevel"), 1);
  EXPECT_EQ(fileHolds("Coins"), 125);

  // A lock that outlasts the game: closing waits for it a while, and what it could not write is named.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  PlayerPrefs::SetInt("GameLevel", 2);
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  PlayerPrefs::Close(std::chrono::seconds(5));
  release.join();
  EXPECT_EQ(fileHolds("GameLevel"), 2);
  sqlite3_close(other);
  fs::remove_all(dir);
}
