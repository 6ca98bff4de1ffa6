#pragma once
// Settings: every host, key, IV, identifier and address the game needs. settings.json at the repository
// root is the schema and the defaults; a user file and --set overrides may only change keys it has, with
// values of the same JSON type. Keys are dotted paths into the document ("net.caFile").
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Settings {
 public:
  Settings();
  explicit Settings(nlohmann::json defaults);
  Settings(const Settings& other);
  Settings(Settings&& other);
  Settings& operator=(const Settings& other);
  Settings& operator=(Settings&& other);
  ~Settings();

  /// Reads the defaults document; throws SettingsError naming the file on a read or parse failure.
  static Settings LoadDefaults(const std::string& path);
  /// Applies a user file over the current values (a missing file is not an error).
  void MergeFile(const std::string& path);
  /// Applies "key=value"; the value is read as the JSON type the key already has.
  void Set(const std::string& assignment);
  void Set(const std::string& key, const nlohmann::json& value);
  // The same for a plain value, so that a caller holding no JSON document needs no JSON header.
  void Set(const std::string& key, bool value);
  void Set(const std::string& key, int value);
  void Set(const std::string& key, double value);
  void Set(const std::string& key, const std::string& value);
  void Set(const std::string& key, const char* value);

  std::string GetString(const std::string& key) const;
  int GetInt(const std::string& key) const;
  double GetDouble(const std::string& key) const;
  bool GetBool(const std::string& key) const;
  bool Has(const std::string& key) const;
  const nlohmann::json& At(const std::string& key) const;
  const nlohmann::json& Document() const { return *doc_; }
  /// Throws SettingsError naming the first key `schema` has that these settings lack or hold with
  /// another kind.
  void RequireShapeOf(const Settings& schema) const;

  /// The settings the running game uses. Tests may replace them.
  static Settings& Current();
  static void SetCurrent(Settings s);

 private:
  void MergeInto(nlohmann::json& target, const nlohmann::json& source, const std::string& prefix);
  // Behind a pointer so that this header, read by most of the game, needs only json_fwd.hpp; a copy
  // copies the document.
  std::unique_ptr<nlohmann::json> doc_;
};
