#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/core/Log.h"

namespace {

// The variant's index is the kind; the names are what the file's `kind` column holds.
using Value = std::variant<int, float, std::string>;
constexpr const char* kKindNames[] = {"int", "float", "string"};

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

struct Store {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  std::filesystem::path path;
  // Reads come from here; every write goes to the file first and lands here only once committed.
  std::unordered_map<std::string, Value> cache;

  ~Store() { Close(); }
  void Close() {
    for (auto* st : {upsert, remove, removeAll}) sqlite3_finalize(st);
    upsert = remove = removeAll = nullptr;
    if (db) sqlite3_close_v2(db);
    db = nullptr;
    path.clear();
    cache.clear();
  }
};

Store& TheStore() {
  static Store store;
  return store;
}

Store& Require() {
  Store& s = TheStore();
  if (!s.db) throw std::logic_error("prefs: the store is not open (PlayerPrefs::Open was not called)");
  return s;
}

// Resets a shared prepared statement however the call leaves.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* st) : st_(st) {}
  ~StatementUse() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return st_; }

 private:
  sqlite3_stmt* st_;
};

void BindText(sqlite3_stmt* st, int index, std::string_view text) {
  sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// What a failed step means for the player, named plainly for the two that are not faults of ours.
std::string Reason(sqlite3* db, int rc) {
  switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return std::string("the store is locked by another program (") + sqlite3_errmsg(db) + ")";
    case SQLITE_FULL: return std::string("the disk is full (") + sqlite3_errmsg(db) + ")";
    default: return sqlite3_errmsg(db);
  }
}

// Steps a write; it is committed when this returns (each statement is its own transaction).
void Run(Store& s, sqlite3_stmt* st, const char* verb, const std::string* key) {
  const int rc = sqlite3_step(st);
  if (rc == SQLITE_DONE) return;
  std::string what = key ? std::string(verb) + " \"" + *key + "\"" : std::string(verb);
  throw std::runtime_error("prefs: could not " + what + " in " + s.path.string() + ": " + Reason(s.db, rc));
}

void Write(const std::string& key, Value value) {
  Store& s = Require();
  StatementUse use(s.upsert);
  BindText(use.get(), 1, key);
  sqlite3_bind_text(use.get(), 2, kKindNames[value.index()], -1, SQLITE_STATIC);
  if (auto* i = std::get_if<int>(&value))
    sqlite3_bind_int64(use.get(), 3, *i);
  else if (auto* f = std::get_if<float>(&value))
    sqlite3_bind_double(use.get(), 3, *f);
  else
    BindText(use.get(), 3, std::get<std::string>(value));
  Run(s, use.get(), "write", &key);
  s.cache.insert_or_assign(key, std::move(value));
}

template <class T>
const T* Find(const std::string& key) {
  Store& s = Require();
  auto it = s.cache.find(key);
  return it == s.cache.end() ? nullptr : std::get_if<T>(&it->second);
}

enum class Kind { Empty, Ours, Foreign };

// Looks at the schema only: an empty database is new, ours holds the prefs table (with its key index)
// and nothing else; anything more belongs to another program.
Kind Inspect(sqlite3* db, std::string& why) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_master", -1, &st, nullptr) != SQLITE_OK) {
    why = Reason(db, sqlite3_errcode(db));
    return Kind::Foreign;
  }
  bool any = false, table = false;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    any = true;
    const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    if (type == "table" && name == "prefs")
      table = true;
    else if (!(type == "index" && name.starts_with("sqlite_autoindex_prefs_")))
      why = "it holds the " + type + " \"" + name + "\"";
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    why = Reason(db, rc);
    return Kind::Foreign;
  }
  if (!any) return Kind::Empty;
  if (!why.empty()) return Kind::Foreign;
  if (!table) {
    why = "it has no prefs table";
    return Kind::Foreign;
  }
  // The table's columns as this store makes them: key the primary key, then kind and value.
  if (sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &st, nullptr) !=
      SQLITE_OK) {
    why = Reason(db, sqlite3_errcode(db));
    return Kind::Foreign;
  }
  std::string columns;
  while (sqlite3_step(st) == SQLITE_ROW)
    columns += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + ":" +
               std::to_string(sqlite3_column_int(st, 1)) + " ";
  sqlite3_finalize(st);
  if (columns != "key:1 kind:0 value:0 ") {
    why = "its prefs table has the columns " + columns + "rather than key, kind, value";
    return Kind::Foreign;
  }
  return Kind::Ours;
}

// Reads every row of our store into `cache`; false (with `why`) when that fails.
bool LoadRows(sqlite3* db, std::unordered_map<std::string, Value>& cache, std::string& why) {
  sqlite3_stmt* st = nullptr;
  int rc;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    return false;
  }
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* keyText = sqlite3_column_text(st, 0);
    const auto* kindText = sqlite3_column_text(st, 1);
    if (!keyText || !kindText) continue;
    // Lengths from SQLite, not from a terminating zero: a text may hold NUL bytes.
    std::string key(reinterpret_cast<const char*>(keyText), static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
    std::string_view kind(reinterpret_cast<const char*>(kindText));
    if (kind == kKindNames[0]) {
      cache.insert_or_assign(key, Value(static_cast<int>(sqlite3_column_int64(st, 2))));
    } else if (kind == kKindNames[1]) {
      cache.insert_or_assign(key, Value(static_cast<float>(sqlite3_column_double(st, 2))));
    } else if (kind == kKindNames[2]) {
      const auto* text = sqlite3_column_text(st, 2);
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(st, 2));
      cache.insert_or_assign(key, Value(text ? std::string(reinterpret_cast<const char*>(text), size) : std::string()));
    }
  }
  if (rc != SQLITE_DONE) why = Reason(db, rc);
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

}  // namespace

Result<void> PlayerPrefs::Open(const std::filesystem::path& dataDir, std::chrono::milliseconds busyTimeout) {
  Close();
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);  // a failure shows up as the open error below
  const std::filesystem::path path = dataDir / "prefs.sqlite";
  const std::string name = path.string();

  sqlite3* db = nullptr;
  if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
    // The store is opened without following a link: one planted there would turn every write of the
    // game's into a write to some other file.
    std::string why = std::filesystem::is_symlink(path, ec) ? "a symbolic link, not followed"
                      : db                                  ? sqlite3_errmsg(db)
                                                            : "out of memory";
    sqlite3_close_v2(db);
    return Result<void>::Fail("prefs: cannot open " + name + ": " + why);
  }

  // A second instance on the same data folder waits for the other's write instead of failing.
  sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));

  // Check and read everything before writing anything, so a file that is not ours is left exactly as
  // it was.
  std::unordered_map<std::string, Value> cache;
  std::string why;
  const Kind kind = Inspect(db, why);
  if (kind == Kind::Foreign || (kind == Kind::Ours && !LoadRows(db, cache, why))) {
    sqlite3_close_v2(db);
    return Result<void>::Fail("prefs: " + name + " is not a preference store (" + why + "); it was left unchanged");
  }

  // WAL: a commit is in the log file when the write returns, so killing the process loses nothing.
  const char* setup =
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);";
  Store& s = TheStore();
  s.db = db;
  s.path = path;
  if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, kUpsert, -1, &s.upsert, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, kDelete, -1, &s.remove, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, kDeleteAll, -1, &s.removeAll, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    s.Close();
    return Result<void>::Fail("prefs: cannot set up " + name + ": " + why);
  }
  s.cache = std::move(cache);
  Log::Info("prefs: opened " + name + " (" + std::to_string(s.cache.size()) + " keys)");
  return Result<void>::Ok();
}

void PlayerPrefs::Close() { TheStore().Close(); }

bool PlayerPrefs::IsOpen() { return TheStore().db != nullptr; }

std::filesystem::path PlayerPrefs::FilePath() { return TheStore().path; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Write(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Write(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Write(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return Require().cache.count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
  Store& s = Require();
  StatementUse use(s.remove);
  BindText(use.get(), 1, key);
  Run(s, use.get(), "delete", &key);
  s.cache.erase(key);
}

void PlayerPrefs::DeleteAll() {
  Store& s = Require();
  StatementUse use(s.removeAll);
  Run(s, use.get(), "delete every key", nullptr);
  s.cache.clear();
}
