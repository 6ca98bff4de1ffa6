#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ovaro-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    PlayerPrefs::Close();
    fs::remove_all(dir);
  }
  void Reopen() {
    PlayerPrefs::Close();
    auto r = PlayerPrefs::Open(dir);
    ASSERT_TRUE(r.ok()) << r.error();
  }
  static std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir;
};

}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveReopening) {
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins", 7), 7);
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
  PlayerPrefs::SetInt("Coins", -250);
  PlayerPrefs::SetFloat("Volume", 0.35f);
  PlayerPrefs::SetString("Wallet", "it's \"quoted\"; DROP TABLE prefs; -- ünï");
  PlayerPrefs::SetString("Empty", "");
  const std::string withNul("before\0after", 12);
  PlayerPrefs::SetString("Nul", withNul);
  PlayerPrefs::SetInt("Gone", 1);
  PlayerPrefs::DeleteKey("Gone");
  PlayerPrefs::SetInt("Coins", 300);  // replaces
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 300);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.35f);
  EXPECT_EQ(PlayerPrefs::GetString("Wallet"), "it's \"quoted\"; DROP TABLE prefs; -- ünï");
  EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
  EXPECT_EQ(PlayerPrefs::GetString("Empty", "x"), "");
  EXPECT_EQ(PlayerPrefs::GetString("Nul"), withNul);
  EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
  EXPECT_EQ(dir / "prefs.sqlite", PlayerPrefs::FilePath());

  PlayerPrefs::DeleteAll();
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
  EXPECT_EQ(PlayerPrefs::GetString("Wallet", "none"), "none");
}

TEST_F(PlayerPrefsTest, AnotherKindReadsAsAbsent) {
  Reopen();
  PlayerPrefs::SetInt("n", 5);
  PlayerPrefs::SetFloat("f", 1.5f);
  PlayerPrefs::SetString("s", "12");
  for (int pass = 0; pass < 2; ++pass) {  // from memory, then from the file
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("n", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("n", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
    Reopen();
  }
  PlayerPrefs::SetString("n", "now text");  // a write changes the kind
  EXPECT_EQ(PlayerPrefs::GetInt("n", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("n"), "now text");
}

TEST_F(PlayerPrefsTest, AFileThatIsNotAStoreIsReportedAndLeftAlone) {
  const fs::path file = dir / "prefs.sqlite";
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) % 251));
  std::ofstream(file, std::ios::binary) << garbage;

  auto r = PlayerPrefs::Open(dir);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find(file.string()), std::string::npos) << r.error();
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  EXPECT_EQ(ReadAll(file), garbage);
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite-wal"));
  EXPECT_THROW(PlayerPrefs::SetInt("x", 1), std::logic_error);
}

TEST_F(PlayerPrefsTest, ADatabaseWithAnotherPrefsTableIsNotTakenOver) {
  // Same file name, but someone else's table layout.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const std::string before = ReadAll(dir / "prefs.sqlite");
  auto r = PlayerPrefs::Open(dir);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(ReadAll(dir / "prefs.sqlite"), before);
}

TEST_F(PlayerPrefsTest, OnlyOurOwnSchemaIsOpenedAndEverythingElseIsLeftUntouched) {
  const char* schemas[] = {
      "CREATE TABLE t(key, kind, value); CREATE VIEW prefs AS SELECT * FROM t;",   // a view by our name
      "CREATE TABLE prefs(key TEXT, kind TEXT, value);",                          // no key on the table
      "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES(1, 'a');",  // not ours
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value); CREATE TABLE extra(x);",
  };
  for (const char* schema : schemas) {
    SCOPED_TRACE(schema);
    fs::remove_all(dir);
    fs::create_directories(dir);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string before = ReadAll(dir / "prefs.sqlite");
    auto r = PlayerPrefs::Open(dir);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find("not a preference store"), std::string::npos) << r.error();
    EXPECT_EQ(ReadAll(dir / "prefs.sqlite"), before);
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite-wal"));
  }
}

TEST_F(PlayerPrefsTest, AWriteWaitsForAnotherInstanceAndOneThatWaitsTooLongSaysLocked) {
  auto r = PlayerPrefs::Open(dir, std::chrono::milliseconds(2000));
  ASSERT_TRUE(r.ok()) << r.error();
  PlayerPrefs::SetInt("Coins", 100);
  // Another instance on the same data folder, in the middle of its own write.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs VALUES('GameLevel', 'int', 7);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::thread finish([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  PlayerPrefs::SetInt("Coins", 125);  // waits for the other's commit instead of failing
  finish.join();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 125);
  EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 7);

  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(dir, std::chrono::milliseconds(50)).ok());
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  try {
    PlayerPrefs::SetInt("Coins", 150);
    ADD_FAILURE() << "a write under another's lock returned";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("locked by another program"), std::string::npos) << e.what();
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 125);
}
