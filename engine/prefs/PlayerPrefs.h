#pragma once
// engine/prefs: the preference store over SQLite (the only folder that includes it). Uses engine/core and
// engine/crypto.
//
// PlayerPrefs: the game's key-value preference store (whole numbers, decimals, texts) in one SQLite
// file, prefs.sqlite in the data folder. Every write is committed before the call returns, so a
// process killed at any moment keeps every write that had returned; writes that must stand or fall
// together go in one Transaction. A write that meets the file locked by another program is kept in
// memory (reads see it) and written as soon as the lock frees, so no frame waits for seconds.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

class PlayerPrefs {
 public:
  /// Opens (or creates) prefs.sqlite in `dataDir`. A file that is not a preference store (another
  /// program's database included) is left as it is and the error names it. A write waits up to
  /// `busyTimeout` while another program (a second instance) holds the file, then keeps its value in
  /// memory. A stored whole number outside int's range reads as absent (the caller's default), with a
  /// warning naming the key. Opening again closes the store open before.
  static Result<void> Open(const std::filesystem::path& dataDir,
                           std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(100));
  /// Writes what is kept in memory (waiting up to `finalWait` for a lock to free), then closes.
  static void Close(std::chrono::milliseconds finalWait = std::chrono::seconds(5));
  [[nodiscard]] static bool IsOpen();
  /// The open store's file (empty when none is open).
  [[nodiscard]] static std::filesystem::path FilePath();

  // A key stored with another kind reads as absent: the default comes back.
  [[nodiscard]] static int GetInt(const std::string& key, int defaultValue = 0);
  [[nodiscard]] static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  [[nodiscard]] static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  /// GetInt held to [min, max]: a stored value outside reads as `defaultValue`, with a warning naming the key.
  [[nodiscard]] static int GetIntInRange(const std::string& key, int defaultValue, int min, int max);
  // Writes replace the key whatever kind it had. A write that cannot be committed for another reason
  // than a lock (a full disk, a broken file) throws, and the store then reads what the file holds.
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  [[nodiscard]] static bool HasKey(const std::string& key);
  /// Every key that starts with `prefix`, in no order: as many as the store holds, whatever a stored
  /// count says.
  [[nodiscard]] static std::vector<std::string> KeysStartingWith(const std::string& prefix);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Nothing to do: every write is already committed or kept until the lock frees. Kept because the game calls it.
  static void Save() {}

  /// Writes that are kept in memory because another program held the file (0 when the file has them all).
  [[nodiscard]] static std::size_t KeptWrites();
  /// Tries once more, without waiting, to write what is kept in memory; true when nothing is left.
  static bool WriteKept();

  /// A batch of writes committed together: a process killed at any moment keeps all of them or none.
  /// Reads inside the batch see its writes. Batches nest: an inner one joins the outer, and only the
  /// outermost commit reaches the file. A batch left without Commit (an exception) undoes its writes.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    /// Ends the batch; the outermost one writes it to the file (throws as a write does).
    void Commit();

   private:
    bool open_ = true;
  };

  /// Test support: called before every write to the store's files (its database and write-ahead log),
  /// so a test can stop the process at any one of them. Takes effect at the next Open; empty removes it.
  static void SetFileWriteHook(std::function<void()> hook);
};
