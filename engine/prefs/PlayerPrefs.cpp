#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsWriter.h"

namespace {

// The variant's index is the kind; the names are what the file's `kind` column holds.
using Value = std::variant<int, float, std::string>;
constexpr const char* kKindNames[] = {"int", "float", "string"};

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

/// One write as the file receives it: a key set or deleted, or every key deleted.
struct Op {
  enum Kind { Set, Delete, DeleteAll } kind;
  std::string key;
  Value value;
};

/// What the keys an open transaction wrote held before it (absent: the key did not exist).
using Undo = std::unordered_map<std::string, std::optional<Value>>;

struct Store {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  std::filesystem::path path;
  std::chrono::milliseconds busyTimeout{0};
  // Reads come from here: what the file holds, with the writes kept in memory and those of the open
  // transaction on top.
  std::unordered_map<std::string, Value> cache;
  // Committed by the game, not yet in the file: another program held it.
  std::vector<Op> kept;
  bool lockedOut = false;
  // The open transaction: its writes in order, and per nesting level the undo of that level.
  std::vector<Op> batch;
  std::vector<std::pair<std::size_t, Undo>> levels;
  // Keys whose stored value was out of range, warned about once each.
  std::unordered_set<std::string> warned;

  ~Store() { Close(); }
  void Close() {
    for (auto* st : {upsert, remove, removeAll}) sqlite3_finalize(st);
    upsert = remove = removeAll = nullptr;
    if (db) sqlite3_close_v2(db);
    db = nullptr;
    path.clear();
    cache.clear();
    kept.clear();
    lockedOut = false;
    batch.clear();
    levels.clear();
    warned.clear();
  }
};

// The program's one preference file, opened before its first engine and closed after its last (the
// app's session, a test world): engines that follow one another read what the one before wrote.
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

bool IsBusy(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }

// What a failed step means for the player, named plainly for the two that are not faults of ours.
std::string Reason(sqlite3* db, int rc) {
  if (IsBusy(rc)) return std::string("the store is locked by another program (") + sqlite3_errmsg(db) + ")";
  if ((rc & 0xFF) == SQLITE_FULL) return std::string("the disk is full (") + sqlite3_errmsg(db) + ")";
  return sqlite3_errmsg(db);
}

std::string Describe(const Op& op) {
  return op.kind == Op::DeleteAll ? std::string("delete every key")
                                  : std::string(op.kind == Op::Set ? "write" : "delete") + " \"" + op.key + "\"";
}

// Steps one write inside the file's open transaction; SQLITE_DONE when it went in.
int Step(Store& s, const Op& op) {
  sqlite3_stmt* st = op.kind == Op::Set ? s.upsert : op.kind == Op::Delete ? s.remove : s.removeAll;
  StatementUse use(st);
  if (op.kind != Op::DeleteAll) BindText(st, 1, op.key);
  if (op.kind == Op::Set) {
    sqlite3_bind_text(st, 2, kKindNames[op.value.index()], -1, SQLITE_STATIC);
    if (auto* i = std::get_if<int>(&op.value))
      sqlite3_bind_int64(st, 3, *i);
    else if (auto* f = std::get_if<float>(&op.value))
      sqlite3_bind_double(st, 3, *f);
    else
      BindText(st, 3, std::get<std::string>(op.value));
  }
  return sqlite3_step(st);
}

void ApplyToCache(std::unordered_map<std::string, Value>& cache, const Op& op) {
  if (op.kind == Op::Set) cache.insert_or_assign(op.key, op.value);
  else if (op.kind == Op::Delete) cache.erase(op.key);
  else cache.clear();
}

bool LoadRows(sqlite3* db, std::unordered_map<std::string, Value>& cache, std::string& why);

// A write the file refused for good: what was kept is dropped, the store reads the file again so it
// never shows a value it has not kept, and the caller hears of it.
[[noreturn]] void Fail(Store& s, const Op& op, int rc) {
  const std::string message =
      "prefs: could not " + Describe(op) + " in " + s.path.string() + ": " + Reason(s.db, rc);
  s.kept.clear();
  s.lockedOut = false;
  std::unordered_map<std::string, Value> fresh;
  std::string why;
  if (LoadRows(s.db, fresh, why)) s.cache = std::move(fresh);
  else Log::Error("prefs: cannot read " + s.path.string() + " again after a failed write: " + why);
  throw std::runtime_error(message);
}

// Writes everything kept in memory in one file transaction. A lock held by another program keeps it
// all for a later try (true only when the file has it all); any other failure throws.
bool TryWriteKept(Store& s, std::chrono::milliseconds wait) {
  if (s.kept.empty()) return true;
  sqlite3_busy_timeout(s.db, static_cast<int>(wait.count()));
  int rc = sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  const Op* failed = &s.kept.front();
  if (rc == SQLITE_OK) {
    for (const Op& op : s.kept) {
      failed = &op;
      if ((rc = Step(s, op)) != SQLITE_DONE) break;
    }
    if (rc == SQLITE_DONE) rc = sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK) {
    if (s.lockedOut)
      Log::Info("prefs: " + s.path.string() + " is free again; " + std::to_string(s.kept.size()) +
                " kept writes are in it");
    s.kept.clear();
    s.lockedOut = false;
    return true;
  }
  if (!IsBusy(rc)) Fail(s, *failed, rc);
  if (!s.lockedOut)
    Log::Warning("prefs: " + s.path.string() + " is locked by another program; " + Describe(s.kept.front()) +
                 " and what follows are kept in memory until it frees");
  s.lockedOut = true;
  return false;
}

// Every write goes through here: the cache at once, the file when no transaction is open.
void Write(Op op) {
  Store& s = Require();
  if (!s.levels.empty()) {
    Undo& undo = s.levels.back().second;
    auto remember = [&](const std::string& key) {
      if (undo.count(key)) return;
      auto it = s.cache.find(key);
      undo.emplace(key, it == s.cache.end() ? std::nullopt : std::optional<Value>(it->second));
    };
    if (op.kind == Op::DeleteAll)
      for (const auto& [key, value] : s.cache) remember(key);
    else
      remember(op.key);
    ApplyToCache(s.cache, op);
    s.batch.push_back(std::move(op));
    return;
  }
  ApplyToCache(s.cache, op);
  s.kept.push_back(std::move(op));
  // While the file is locked out a write does not wait again: it joins what is kept.
  TryWriteKept(s, s.lockedOut ? std::chrono::milliseconds(0) : s.busyTimeout);
}

template <class T>
const T* Find(const std::string& key) {
  Store& s = Require();
  auto it = s.cache.find(key);
  return it == s.cache.end() ? nullptr : std::get_if<T>(&it->second);
}

// The file-write hook and the file layer that calls it: a thin layer over SQLite's own that sees each
// write before the operating system does.
std::function<void()>& FileWriteHook() {
  static std::function<void()> hook;
  return hook;
}

struct HookedFile {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<HookedFile*>(f)->real; }

const sqlite3_io_methods kHookedMethods = {
    3,
    [](sqlite3_file* f) {
      int rc = Real(f)->pMethods->xClose(Real(f));
      f->pMethods = nullptr;
      return rc;
    },
    [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); },
    [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      if (auto& hook = FileWriteHook()) hook();
      return Real(f)->pMethods->xWrite(Real(f), b, n, o);
    },
    [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
    [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
    [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
    [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
    [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
    [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); },
    [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
    [](sqlite3_file* f, int drop) { return Real(f)->pMethods->xShmUnmap(Real(f), drop); },
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), o, n, out); },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); },
};

constexpr const char* kHookedVfsName = "ovaro-hooked";

// Registers the hooked file layer once (SQLite keeps its file layers for the whole process); its name
// for sqlite3_open_v2.
const char* HookedVfs() {
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs v = *real;
    v.pNext = nullptr;
    v.pAppData = real;
    v.zName = kHookedVfsName;
    v.szOsFile = static_cast<int>(sizeof(HookedFile)) + real->szOsFile;
    v.xOpen = [](sqlite3_vfs* self, const char* name, sqlite3_file* f, int flags, int* outFlags) {
      auto* inner = static_cast<sqlite3_vfs*>(self->pAppData);
      auto* hooked = reinterpret_cast<HookedFile*>(f);
      hooked->real = reinterpret_cast<sqlite3_file*>(hooked + 1);
      const int rc = inner->xOpen(inner, name, hooked->real, flags, outFlags);
      // The real layer's methods are all there (version 3) for the files of a store in WAL mode.
      const sqlite3_io_methods* methods = hooked->real->pMethods;
      f->pMethods = methods && methods->iVersion >= 3 ? &kHookedMethods : nullptr;
      if (methods && !f->pMethods) methods->xClose(hooked->real);
      return f->pMethods || rc != SQLITE_OK ? rc : SQLITE_CANTOPEN;
    };
    return v;
  }();
  static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  return registered ? vfs.zName : nullptr;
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

void WarnUnreadable(const std::string& key, sqlite3_stmt* st, const char* what) {
  const auto* text = sqlite3_column_text(st, 2);
  Log::Warning("prefs: stored \"" + key + "\" (" + (text ? reinterpret_cast<const char*>(text) : "null") +
               ") is not " + what + " the game can hold; it reads as its default");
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
      // Only a whole number that fits: 9999999999 or 1e300 would otherwise wrap into some other balance.
      const sqlite3_int64 n = sqlite3_column_int64(st, 2);
      if (sqlite3_column_type(st, 2) == SQLITE_INTEGER && n >= std::numeric_limits<int>::min() &&
          n <= std::numeric_limits<int>::max())
        cache.insert_or_assign(key, Value(static_cast<int>(n)));
      else
        WarnUnreadable(key, st, "a whole number");
    } else if (kind == kKindNames[1]) {
      const double d = sqlite3_column_double(st, 2);
      if (sqlite3_column_type(st, 2) != SQLITE_TEXT && std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
        cache.insert_or_assign(key, Value(static_cast<float>(d)));
      else
        WarnUnreadable(key, st, "a decimal");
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
  const char* vfs = FileWriteHook() ? HookedVfs() : nullptr;
  if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, vfs) !=
      SQLITE_OK) {
    // The store is opened without following a link: one planted there would turn every write of the
    // game's into a write to some other file.
    std::string why = std::filesystem::is_symlink(path, ec) ? "a symbolic link, not followed"
                      : db                                  ? sqlite3_errmsg(db)
                                                            : "out of memory";
    sqlite3_close_v2(db);
    return Result<void>::Fail("prefs: cannot open " + name + ": " + why);
  }

  // A second instance on the same data folder: its short writes are waited for, a long hold is not.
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
  s.busyTimeout = busyTimeout;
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

void PlayerPrefs::Close(std::chrono::milliseconds finalWait) {
  Store& s = TheStore();
  if (s.db && !s.kept.empty()) {
    try {
      if (!TryWriteKept(s, finalWait))
        Log::Error("prefs: " + s.path.string() + " stayed locked by another program; " +
                   std::to_string(s.kept.size()) + " writes kept in memory are lost, " + Describe(s.kept.front()) +
                   " first");
    } catch (const std::exception& e) {
      Log::Error(e.what());
    }
  }
  s.Close();
}

bool PlayerPrefs::IsOpen() { return TheStore().db != nullptr; }

std::filesystem::path PlayerPrefs::FilePath() { return TheStore().path; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

int PlayerPrefs::GetIntInRange(const std::string& key, int defaultValue, int min, int max) {
  const int* v = Find<int>(key);
  if (!v) return defaultValue;
  if (*v >= min && *v <= max) return *v;
  Store& s = TheStore();
  if (s.warned.insert(key).second)
    Log::Warning("prefs: stored \"" + key + "\" " + std::to_string(*v) + " is outside " + std::to_string(min) +
                 " to " + std::to_string(max) + "; it reads as " + std::to_string(defaultValue));
  return defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Write({Op::Set, key, value}); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Write({Op::Set, key, value}); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Write({Op::Set, key, value}); }

bool PlayerPrefs::HasKey(const std::string& key) { return Require().cache.count(key) != 0; }

std::vector<std::string> PlayerPrefs::KeysStartingWith(const std::string& prefix) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : Require().cache)
    if (key.starts_with(prefix)) keys.push_back(key);
  return keys;
}

void PlayerPrefs::DeleteKey(const std::string& key) { Write({Op::Delete, key, 0}); }

void PlayerPrefs::DeleteAll() { Write({Op::DeleteAll, {}, 0}); }

std::size_t PlayerPrefs::KeptWrites() { return TheStore().kept.size(); }

bool PlayerPrefs::WriteKept() {
  Store& s = TheStore();
  return !s.db || TryWriteKept(s, std::chrono::milliseconds(0));
}

PlayerPrefs::Transaction::Transaction() {
  Store& s = Require();
  s.levels.emplace_back(s.batch.size(), Undo{});
}

PlayerPrefs::Transaction::~Transaction() {
  if (!open_) return;
  Store& s = TheStore();
  if (s.levels.empty()) return;  // the store was closed under it
  auto [mark, undo] = std::move(s.levels.back());
  s.levels.pop_back();
  for (auto& [key, before] : undo) {
    if (before) s.cache.insert_or_assign(key, std::move(*before));
    else s.cache.erase(key);
  }
  s.batch.resize(mark);
}

void PlayerPrefs::Transaction::Commit() {
  if (!open_) throw std::logic_error("prefs: a transaction was committed twice");
  open_ = false;
  Store& s = TheStore();
  if (s.levels.empty()) return;  // the store was closed under it
  Undo undo = std::move(s.levels.back().second);
  s.levels.pop_back();
  if (!s.levels.empty()) {
    // The outer batch now answers for these writes: it undoes them to what they were before it.
    Undo& outer = s.levels.back().second;
    for (auto& [key, before] : undo) outer.try_emplace(key, std::move(before));
    return;
  }
  for (Op& op : s.batch) s.kept.push_back(std::move(op));
  s.batch.clear();
  TryWriteKept(s, s.lockedOut ? std::chrono::milliseconds(0) : s.busyTimeout);
}

void PlayerPrefs::SetFileWriteHook(std::function<void()> hook) { FileWriteHook() = std::move(hook); }

void PrefsWriter::EarlyFrame() {
  if (PlayerPrefs::KeptWrites() == 0) return;
  try {
    PlayerPrefs::WriteKept();
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}
