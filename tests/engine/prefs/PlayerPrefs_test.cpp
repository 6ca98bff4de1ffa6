/*
 * Exercises the preference store through its static interface: values and their kinds, refusal of
 * foreign files, waiting on another writer, nested transactions and stored numbers that do not
 * fit. The fixture gives each test an empty temporary folder but opens nothing, so a test calls
 * Reopen or PlayerPrefs::Open itself. Many checks run twice, once on the open store and once after
 * Reopen, to show that memory and file agree. Some tests also use sqlite3 directly on
 * prefs.sqlite, to prepare contents or to play a second program.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

// The store is global state, so a test must not leave it open for the next one; TearDown closes it
// even when an assertion has ended the test early.
class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ovaro-prefs-XXXXXX").string();
    // mkdtemp replaces the X characters in place, which is why it gets the string's own writable
    // buffer and why dir is set only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    // Closed before the folder goes, so the store does not hold a file that is being deleted.
    PlayerPrefs::Close();
    fs::remove_all(dir);
  }
  // Closes first, so that what is read next has to come from the file. It also serves as the first
  // open of a test.
  void Reopen() {
    PlayerPrefs::Close();
    auto r = PlayerPrefs::Open(dir);
    ASSERT_TRUE(r.ok()) << r.error();
  }
  // Binary mode and an unformatted iterator keep each byte as it is, so two results can be
  // compared to prove a file unchanged.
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
  // Reading with a default must not store that default.
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
  PlayerPrefs::SetInt("Coins", -250);
  PlayerPrefs::SetFloat("Volume", 0.35f);
  PlayerPrefs::SetString("Wallet", "it's \"quoted\"; DROP TABLE prefs; -- ünï");
  PlayerPrefs::SetString("Empty", "");
  // The explicit length counts 6 letters, the NUL and 5 letters; without it the string would end
  // at the NUL and the test would lose its point.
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
  // An empty string is a stored value, so the default "x" must not take its place.
  EXPECT_EQ(PlayerPrefs::GetString("Empty", "x"), "");
  EXPECT_EQ(PlayerPrefs::GetString("Nul"), withNul);
  EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
  EXPECT_EQ(dir / "prefs.sqlite", PlayerPrefs::FilePath());

  PlayerPrefs::DeleteAll();
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
  EXPECT_EQ(PlayerPrefs::GetString("Wallet", "none"), "none");
}

// No conversion takes place between kinds: the string "12" is not parsed as an int, and the int 5
// is not widened to a float. HasKey ignores the kind, so a key can exist while a getter returns
// its default.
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
  // A fixed formula gives the same bytes on each run, beginning with 7, so the file lacks the
  // header text that SQLite databases start with.
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) % 251));
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Open looks at it.
  std::ofstream(file, std::ios::binary) << garbage;

  auto r = PlayerPrefs::Open(dir);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find(file.string()), std::string::npos) << r.error();
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  EXPECT_EQ(ReadAll(file), garbage);
  // A -wal file would mean that the refused open had already begun to work on the file as a
  // database.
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
  // Each entry misses the expected layout in a different way. The last one has a keyed prefs table
  // and is refused for the extra table beside it.
  const char* schemas[] = {
      "CREATE TABLE t(key, kind, value); CREATE VIEW prefs AS SELECT * FROM t;",   // a view by our name
      "CREATE TABLE prefs(key TEXT, kind TEXT, value);",                          // no key on the table
      "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES(1, 'a');",  // not ours
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value); CREATE TABLE extra(x);",
  };
  for (const char* schema : schemas) {
    SCOPED_TRACE(schema);
    // Starts each schema from an empty folder; otherwise the previous database would still be
    // there and a CREATE could fail on an existing name.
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

TEST_F(PlayerPrefsTest, AWriteWaitsForAnotherInstancesShortWrite) {
  // The wait of 2000 ms is far longer than the 300 ms for which the other connection holds its
  // lock, so the write should go through rather than be kept in memory.
  auto r = PlayerPrefs::Open(dir, std::chrono::milliseconds(2000));
  ASSERT_TRUE(r.ok()) << r.error();
  PlayerPrefs::SetInt("Coins", 100);
  // Another instance on the same data folder, in the middle of its own write.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, so the lock is held before the thread starts and
  // the test does not depend on timing there.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs VALUES('GameLevel', 'int', 7);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::thread finish([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  PlayerPrefs::SetInt("Coins", 125);  // waits for the other's commit
  // The thread uses this connection, so it has to end before the connection is closed.
  finish.join();
  sqlite3_close(other);
  EXPECT_EQ(PlayerPrefs::KeptWrites(), 0u);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 125);
  EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 7);
}

// A Transaction that goes out of scope without Commit undoes its writes. An inner Commit only
// hands its writes to the outer batch, which can still undo them.
TEST_F(PlayerPrefsTest, ATransactionCommitsAsOneNestsAndUndoesWhatItWroteWhenLeftOpen) {
  Reopen();
  PlayerPrefs::SetInt("Coins", 1000);
  PlayerPrefs::SetString("Status_0", "Failed");
  {
    PlayerPrefs::Transaction refund;
    PlayerPrefs::SetInt("Coins", 1500);
    PlayerPrefs::SetInt("Is_Refund0", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1500);  // the batch reads its own writes
    {
      PlayerPrefs::Transaction inner;  // joins the outer batch
      PlayerPrefs::DeleteKey("Status_0");
      inner.Commit();
    }
    refund.Commit();
  }
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1500);
  EXPECT_EQ(PlayerPrefs::GetInt("Is_Refund0"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("Status_0"));

  // Left without a commit (a step that threw): the outer batch and the inner one it holds are undone,
  // in memory and in the file.
  try {
    PlayerPrefs::Transaction send;
    PlayerPrefs::SetInt("Coins", 1399);
    {
      PlayerPrefs::Transaction inner;
      PlayerPrefs::SetInt("Coins", 1);
      PlayerPrefs::SetString("FinalStatus_1", "Success");
      // Wipes Is_Refund0 too, so finding it again below proves that deletions are undone along
      // with writes.
      PlayerPrefs::DeleteAll();
      inner.Commit();
    }
    PlayerPrefs::SetInt("TransactionID", 2);
    // Unwinding destroys the outer batch before the handler runs. Coins went from 1500 to 1399 to
    // 1 and was then deleted, and must read 1500 again.
    throw std::runtime_error("a step failed");
  } catch (const std::runtime_error&) {
  }
  for (int pass = 0; pass < 2; ++pass) {  // from memory, then from the file
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1500);
    EXPECT_EQ(PlayerPrefs::GetInt("Is_Refund0"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("FinalStatus_1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("TransactionID"));
    Reopen();
  }

  // An inner batch left open undoes its own writes only, back to what the outer one had written.
  {
    PlayerPrefs::Transaction outer;
    PlayerPrefs::SetInt("Coins", 1600);
    {
      PlayerPrefs::Transaction inner;
      PlayerPrefs::SetInt("Coins", 7);
      PlayerPrefs::SetInt("GameLevel", 3);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1600);
    EXPECT_FALSE(PlayerPrefs::HasKey("GameLevel"));
    outer.Commit();
  }
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1600);
  EXPECT_FALSE(PlayerPrefs::HasKey("GameLevel"));
}

TEST_F(PlayerPrefsTest, StoredNumbersOutsideWhatTheGameHoldsReadAsTheDefaultWithAWarningNamingTheKey) {
  Reopen();
  PlayerPrefs::SetInt("kept", 5);
  // The rows below are written by plain SQL because SetInt takes an int and could not produce
  // them; the store is closed meanwhile.
  PlayerPrefs::Close();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO prefs VALUES('Coins', 'int', 9999999999);"
                         "INSERT INTO prefs VALUES('Huge', 'int', 1e300);"
                         "INSERT INTO prefs VALUES('Half', 'int', 2.5);"
                         "INSERT INTO prefs VALUES('Text', 'int', '12');"
                         "INSERT INTO prefs VALUES('Low', 'int', -2147483649);"
                         "INSERT INTO prefs VALUES('Top', 'int', 2147483647);"
                         "INSERT INTO prefs VALUES('Volume', 'float', 1e300);"
                         "INSERT INTO prefs VALUES('Level', 'int', 99);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  // Set up before the store is opened, so a warning is caught whether it comes while loading or at
  // a read.
  ScopedLogRecorder log;
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins", 100), 100);
  // Low is one below the smallest int, and Top, checked later, is exactly the largest and is
  // accepted. Volume is a float too large for its type; GetInt refuses it for its kind, GetFloat
  // for its size.
  for (const char* key : {"Coins", "Huge", "Half", "Text", "Low", "Volume"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(PlayerPrefs::GetInt(key, -7), -7);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(key, -7.0f), -7.0f);
    EXPECT_TRUE(log->Contains(std::string("prefs: stored \"") + key + "\"", LogLevel::Warning));
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Top"), 2147483647);
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 5);
  // A range the caller knows: outside it reads as the caller's default, warned about once.
  EXPECT_EQ(PlayerPrefs::GetIntInRange("Level", 0, 0, 9), 0);
  EXPECT_EQ(PlayerPrefs::GetIntInRange("Level", 0, 0, 9), 0);
  EXPECT_EQ(log->Count("prefs: stored \"Level\" 99 is outside 0 to 9"), 1);
  // A wider range returns 99, so the earlier reads refused the value without replacing it.
  EXPECT_EQ(PlayerPrefs::GetIntInRange("Level", 0, 0, 100), 99);
}
