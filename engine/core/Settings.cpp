/*
 * Keeps the settings as one JSON document that also serves as its own schema: LoadDefaults fills
 * it, and MergeFile and Set then check a new value against the one it replaces. Dotted keys are
 * walked from the root for reads and writes alike. The getters check the kind again before
 * converting, and problems surface as SettingsError with the key or file named. One program-wide
 * instance sits behind Current and SetCurrent.
 */
#include "engine/core/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/TextParts.h"
#include "engine/json/JsonFields.h"

#include <limits>
#include <string_view>

namespace {

const char* TypeName(const nlohmann::json& j) {
  if (j.is_boolean()) return "a boolean";
  // Asked before is_number, which is true for whole numbers too.
  if (j.is_number_integer()) return "a whole number";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a text";
  if (j.is_object()) return "an object";
  if (j.is_array()) return "a list";
  return "null";
}

// Whole numbers are read as int: one beyond its range would come back as another number.
bool FitsInt(const nlohmann::json& j) {
  // Unsigned values are compared as unsigned: read as int64, 18446744073709551615 would turn into
  // -1 and seem to fit.
  if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  auto v = j.get<std::int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// Integers are acceptable where a float is expected; nothing else converts.
bool SameKind(const nlohmann::json& want, const nlohmann::json& got) {
  if (want.is_number_float()) return got.is_number();
  // The parser types 5 as unsigned and -5 as signed. is_number_integer covers both, whereas
  // comparing type() would refuse -5 where the present value is 5.
  if (want.is_number_integer()) return got.is_number_integer() && FitsInt(got);
  return want.type() == got.type();
}

SettingsError Mismatch(const std::string& key, const nlohmann::json& want, const nlohmann::json& got) {
  // Two whole numbers fail SameKind only through FitsInt, so the range is reported here; the
  // general text would read "must be a whole number, not a whole number".
  if (want.is_number_integer() && got.is_number_integer())
    return SettingsError("settings: \"" + key + "\" is out of range: " + got.dump());
  return SettingsError("settings: \"" + key + "\" must be " + TypeName(want) + ", not " + TypeName(got));
}

std::vector<std::string> SplitKey(const std::string& key) {
  std::vector<std::string> parts;
  std::string_view rest(key);
  while (!rest.empty()) parts.emplace_back(NextPart(rest, '.'));
  return parts;
}

// Returns a pointer into `doc`, valid while that value stays in place. An empty key has no parts
// and finds the document itself.
const nlohmann::json* Find(const nlohmann::json& doc, const std::string& key) {
  const nlohmann::json* cur = &doc;
  for (auto& p : SplitKey(key)) {
    // A path that runs on past a plain value, such as a.b where a is 5, counts as absent.
    if (!cur->is_object()) return nullptr;
    auto it = cur->find(p);
    if (it == cur->end()) return nullptr;
    cur = &*it;
  }
  return cur;
}

// The program's settings, read before any engine is made.
Settings& CurrentStorage() {
  // Made on first use with an empty object, so until SetCurrent runs a lookup of a named key
  // throws as unknown.
  static Settings s;
  return s;
}

}  // namespace

namespace {
// Only a regular file is read (a FIFO would block, a device never end), within the bounds of any
// document from outside; a read that fails is an error naming the file, never an empty document.
nlohmann::json ReadSettingsFile(const std::string& path, bool& missing) {
  auto text = ReadWholeFile(path, kMaxJsonBytes, FileKinds::RegularOnly, &missing);
  // Checked before the read error, so that each caller decides what absence means: LoadDefaults
  // throws, MergeFile changes nothing.
  if (missing) return nullptr;
  if (!text) throw SettingsError("settings: cannot read " + text.error());
  auto doc = ParseJsonObject(text.value());
  if (!doc) throw SettingsError("settings: " + path + " is not valid JSON: " + doc.error());
  return std::move(doc).value();
}
}  // namespace

// Each constructor allocates a document and no move takes the pointer away, so the other methods
// dereference doc_ without a null check.
Settings::Settings() : doc_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
Settings::Settings(nlohmann::json defaults) : doc_(std::make_unique<nlohmann::json>(std::move(defaults))) {}
Settings::Settings(const Settings& other) : doc_(std::make_unique<nlohmann::json>(*other.doc_)) {}
// The source keeps a document (null, as a moved-from json is), so it stays safe to read.
Settings::Settings(Settings&& other) : doc_(std::make_unique<nlohmann::json>(std::move(*other.doc_))) {}
Settings& Settings::operator=(const Settings& other) {
  if (this != &other) *doc_ = *other.doc_;
  return *this;
}
Settings& Settings::operator=(Settings&& other) {
  if (this != &other) *doc_ = std::move(*other.doc_);
  return *this;
}
Settings::~Settings() = default;

Settings Settings::LoadDefaults(const std::string& path) {
  bool missing = false;
  nlohmann::json doc = ReadSettingsFile(path, missing);
  if (missing) throw SettingsError("settings: cannot read " + path + ": no such file");
  return Settings(std::move(doc));
}

void Settings::MergeFile(const std::string& path) {
  bool missing = false;
  const nlohmann::json user = ReadSettingsFile(path, missing);
  if (missing) return;
  MergeInto(*doc_, user, "");
}

// `prefix` only builds the full dotted key for error texts; the lookup uses the bare key at the
// current level. Entries are written as they are met, so those before a refused key stay merged.
void Settings::MergeInto(nlohmann::json& target, const nlohmann::json& source, const std::string& prefix) {
  for (auto it = source.begin(); it != source.end(); ++it) {
    std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
    auto t = target.find(it.key());
    if (t == target.end()) throw SettingsError("settings: unknown key \"" + key + "\"");
    // Only a pair of objects is merged member by member. A list replaces the old list whole, and
    // an object against a plain value falls through to the mismatch.
    if (t->is_object() && it->is_object()) {
      MergeInto(*t, *it, key);
      continue;
    }
    if (!SameKind(*t, *it)) throw Mismatch(key, *t, *it);
    *t = *it;
  }
}

void Settings::Set(const std::string& assignment) {
  // Splits at the first '=', so the value may contain more of them: a=b=c sets a to "b=c" if a
  // holds a text.
  auto eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0)
    throw SettingsError("settings: expected key=value, got \"" + assignment + "\"");
  std::string key = assignment.substr(0, eq);
  std::string text = assignment.substr(eq + 1);
  const nlohmann::json* existing = Find(*doc_, key);
  if (!existing || existing->is_object()) throw SettingsError("settings: unknown key \"" + key + "\"");
  nlohmann::json value;
  // The present value decides how the text is read. A text key takes it as typed, without quotes,
  // so 5 is stored as "5"; other kinds are parsed as JSON.
  if (existing->is_string()) {
    value = text;
  } else {
    // With exceptions off, bad JSON comes back as a discarded value, so the error can name the
    // key. Text that parses to the wrong kind, such as 2.5 for a whole number, is refused by the
    // Set call below.
    value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded())
      throw SettingsError("settings: \"" + key + "\" must be " + TypeName(*existing) + ", not \"" + text + "\"");
  }
  Set(key, value);
}

void Settings::Set(const std::string& key, const nlohmann::json& value) {
  auto parts = SplitKey(key);
  nlohmann::json* cur = doc_.get();
  for (auto& p : parts) {
    // The contains test must precede operator[], which would add a missing key as null instead of
    // failing.
    if (!cur->is_object() || !cur->contains(p)) throw SettingsError("settings: unknown key \"" + key + "\"");
    cur = &(*cur)[p];
  }
  if (!SameKind(*cur, value)) throw Mismatch(key, *cur, value);
  *cur = value;
}

void Settings::Set(const std::string& key, bool value) { Set(key, nlohmann::json(value)); }
void Settings::Set(const std::string& key, int value) { Set(key, nlohmann::json(value)); }
void Settings::Set(const std::string& key, double value) { Set(key, nlohmann::json(value)); }
void Settings::Set(const std::string& key, const std::string& value) { Set(key, nlohmann::json(value)); }
// Without this overload a string literal would pick the bool one, since pointer to bool is a
// built-in conversion and std::string needs a user-defined one.
void Settings::Set(const std::string& key, const char* value) { Set(key, nlohmann::json(value)); }

const nlohmann::json& Settings::At(const std::string& key) const {
  const nlohmann::json* j = Find(*doc_, key);
  if (!j) throw SettingsError("settings: unknown key \"" + key + "\"");
  return *j;
}

bool Settings::Has(const std::string& key) const { return Find(*doc_, key) != nullptr; }

std::string Settings::GetString(const std::string& key) const {
  auto& j = At(key);
  if (!j.is_string()) throw SettingsError("settings: \"" + key + "\" is not a text");
  return j.get<std::string>();
}

int Settings::GetInt(const std::string& key) const {
  auto& j = At(key);
  if (!j.is_number_integer()) throw SettingsError("settings: \"" + key + "\" is not a whole number");
  return j.get<int>();
}

double Settings::GetDouble(const std::string& key) const {
  auto& j = At(key);
  // Accepts whole numbers too, because SameKind lets one be stored where a float stood.
  if (!j.is_number()) throw SettingsError("settings: \"" + key + "\" is not a number");
  return j.get<double>();
}

bool Settings::GetBool(const std::string& key) const {
  auto& j = At(key);
  if (!j.is_boolean()) throw SettingsError("settings: \"" + key + "\" is not a boolean");
  return j.get<bool>();
}

namespace {
// Walks the schema, not the document, so missing keys are errors while extra ones pass unnoticed;
// MergeInto works the other way round and refuses unknown keys.
void RequireShape(const nlohmann::json& schema, const nlohmann::json& doc, const std::string& prefix) {
  for (auto it = schema.begin(); it != schema.end(); ++it) {
    const std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
    auto found = doc.find(it.key());
    if (found == doc.end()) throw SettingsError("settings: \"" + key + "\" is missing");
    if (it->is_object() && found->is_object()) {
      RequireShape(*it, *found, key);
      continue;
    }
    if (!SameKind(*it, *found)) throw Mismatch(key, *it, *found);
  }
}
}  // namespace

void Settings::RequireShapeOf(const Settings& schema) const {
  // RequireShape looks only at members, so the root is checked here; a moved-from Settings, which
  // holds null, is refused at this point.
  if (!doc_->is_object()) throw SettingsError("settings: the settings must be a JSON object");
  RequireShape(*schema.doc_, *doc_, "");
}

Settings& Settings::Current() { return CurrentStorage(); }
// Assigns into the same static object, so a reference taken earlier from Current() stays valid and
// sees the new settings.
void Settings::SetCurrent(Settings s) { CurrentStorage() = std::move(s); }
