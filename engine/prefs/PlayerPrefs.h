#pragma once
// PlayerPrefs: the game's key-value preference store (whole numbers, decimals, texts) in one SQLite
// file, prefs.sqlite in the data folder. Every write is committed before the call returns, so a
// process killed at any moment keeps every write that had returned.
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/crypto/Result.h"

class PlayerPrefs {
 public:
  /// Opens (or creates) prefs.sqlite in `dataDir`. A file that is not a preference store (another
  /// program's database included) is left as it is and the error names it. A write waits up to
  /// `busyTimeout` while another program (a second instance) holds the file. Opening again closes the
  /// store open before.
  static Result<void> Open(const std::filesystem::path& dataDir,
                           std::chrono::milliseconds busyTimeout = std::chrono::seconds(5));
  static void Close();
  [[nodiscard]] static bool IsOpen();
  /// The open store's file (empty when none is open).
  [[nodiscard]] static std::filesystem::path FilePath();

  // A key stored with another kind reads as absent: the default comes back.
  [[nodiscard]] static int GetInt(const std::string& key, int defaultValue = 0);
  [[nodiscard]] static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  [[nodiscard]] static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  // Writes replace the key whatever kind it had. A write that cannot be committed throws.
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  [[nodiscard]] static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Nothing to do: every write is already committed. Kept because the game calls it.
  static void Save() {}
};
