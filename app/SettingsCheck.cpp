/*
 * Judges a settings document in two passes: first its shape against the shipped defaults, then
 * each value against a table of rules. The defaults are flattened into dotted keys, and the first
 * table line matching a key supplies a closure that returns refusal text or nothing. The shape
 * pass has to come first, because the closures convert values without testing their kind, and the
 * JSON library throws on a wrong one. The first problem ends the check. A second walk over the
 * same keys and table finds keys that no line covers.
 */
#include "app/SettingsCheck.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/Settings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/audio/AudioAdSdk.h"

namespace {

using nlohmann::json;
/// Why a value is refused ("must be ..."), or nothing when it passes.
using Check = std::function<std::optional<std::string>(const json&)>;

std::optional<std::string> Refuse(const std::string& rule, const json& value) {
  // dump() writes the value as JSON, so a refused text keeps its quotes and an empty one shows as
  // "".
  return "must be " + rule + ", not " + value.dump();
}

Check Text() {
  return [](const json& v) { return v.get<std::string>().empty() ? Refuse("a text that is not empty", v) : std::nullopt; };
}

// Every host the game sends the player's data to: a plain http one would carry it in clear text.
Check Https() {
  return [](const json& v) {
    const std::string host = v.get<std::string>();
    // The prefix alone is 8 characters, so a longer text has at least one character of host after
    // it. The match is case-sensitive.
    return host.starts_with("https://") && host.size() > 8 ? std::nullopt : Refuse("an https:// address", v);
  };
}

Check OneOf(std::initializer_list<const char*> words) {
  // The closure outlives the call inside the static table, while the array behind an
  // initializer_list does not, so the words are copied and captured by value.
  std::vector<std::string> allowed(words.begin(), words.end());
  return [allowed](const json& v) -> std::optional<std::string> {
    for (const auto& w : allowed)
      if (v.get<std::string>() == w) return std::nullopt;
    std::string list;
    for (const auto& w : allowed) list += (list.empty() ? "" : ", ") + ("\"" + w + "\"");
    return Refuse("one of " + list, v);
  };
}

/// A key or IV text of one of these byte lengths.
Check Bytes(std::initializer_list<int> lengths) {
  std::vector<int> allowed(lengths.begin(), lengths.end());
  return [allowed](const json& v) -> std::optional<std::string> {
    // size() counts bytes, not characters: an accented letter in UTF-8 counts as two.
    const auto n = static_cast<int>(v.get<std::string>().size());
    for (int a : allowed)
      if (n == a) return std::nullopt;
    std::string list;
    for (int a : allowed) list += (list.empty() ? "" : " or ") + std::to_string(a);
    // Gives the length in place of the value, so the key text stays out of the message.
    return "must be " + list + " bytes long, not " + std::to_string(n);
  };
}

// Both ends are allowed. The unit only ends the message and takes no part in the test.
Check Whole(long long lo, long long hi, const std::string& unit = "") {
  return [=](const json& v) -> std::optional<std::string> {
    const auto n = v.get<long long>();
    if (n >= lo && n <= hi) return std::nullopt;
    return Refuse("a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + unit, v);
  };
}

/// A number of seconds above 0 (or from 0 with `zeroToo`) up to `most`.
Check Seconds(double most, bool zeroToo) {
  return [=](const json& v) -> std::optional<std::string> {
    const double s = v.get<double>();
    if (std::isfinite(s) && (zeroToo ? s >= 0 : s > 0) && s <= most) return std::nullopt;
    // A stream prints 3600.0 as "3600", where std::to_string would give "3600.000000".
    std::ostringstream rule;
    rule << "a number of seconds " << (zeroToo ? "from 0" : "above 0") << " up to " << most;
    return Refuse(rule.str(), v);
  };
}

// The shape pass has already settled the kind, and either value will do. The table line still
// matters: without it UncheckedSettings would report the key.
Check Boolean() {
  return [](const json&) { return std::nullopt; };
}

Check Fill(bool emptyToo) {
  return [=](const json& v) -> std::optional<std::string> {
    const std::string text = v.get<std::string>();
    // With emptyToo, an empty text passes before the parser is asked. Otherwise the parser alone
    // decides, and only its success is used.
    if ((emptyToo && text.empty()) || FillRule::Parse(text)) return std::nullopt;
    return Refuse(std::string(emptyToo ? "empty or " : "") +
                      "always, never, a probability from 0 to 1, or a list of fill and fail",
                  v);
  };
}

Check AudioResults() {
  return [](const json& v) -> std::optional<std::string> {
    std::vector<std::string> unknown;
    const auto results = ParseAudioAdResults(v.get<std::string>(), &unknown);
    // One unknown word refuses the whole list, even beside known ones, and so does a text that
    // yields no result.
    if (!results.empty() && unknown.empty()) return std::nullopt;
    return Refuse("a list of finished, skipped, canceled, stopped and failed", v);
  };
}

// The calendar has seven days, each paying a whole number of coins.
constexpr int kCalendarDays = 7;
constexpr long long kMostDayCoins = 1'000'000;

Check DayRewards() {
  return [](const json& v) -> std::optional<std::string> {
    bool ok = v.size() == kCalendarDays;
    // The shape pass is not relied on for the elements, so each one's kind is tested before get:
    // 2.5 is refused, not cut to 2. Once ok is false, later days are not converted.
    for (const auto& day : v) ok = ok && day.is_number_integer() && day.get<long long>() >= 1 && day.get<long long>() <= kMostDayCoins;
    if (ok) return std::nullopt;
    return Refuse("a list of " + std::to_string(kCalendarDays) + " whole numbers of coins from 1 to " +
                      std::to_string(kMostDayCoins),
                  v);
  };
}

struct Rule {
  const char* key;  ///< dotted; a "*" part stands for any one part
  Check check;
};

// One line per setting: what it may hold. The shipped settings.json is the list of settings, and each
// of its keys is checked by the first line that matches it.
const std::vector<Rule>& Rules() {
  // Built on the first call and shared after that. A "*" covers exactly one part, hence separate
  // lines for three-part and four-part adNetwork keys. As the first match wins, an exact key must
  // stand above a pattern that also fits it.
  static const std::vector<Rule> rules = {
      {"app.packageId", Text()},
      {"app.version", Text()},
      {"app.storeAddress", Https()},
      {"app.updatePageAddress", Https()},
      {"net.caFile", Text()},
      {"net.timeoutSeconds", Seconds(3600, false)},
      {"net.maxAnswerBytes", Whole(1, 64ll << 20, " bytes")},
      {"config.host", Https()},
      {"config.testHost", Https()},
      {"config.aesKey", Bytes({16, 24, 32})},
      {"config.aesIv", Bytes({16})},
      {"backend.host", Https()},
      {"backend.aesKey", Bytes({16, 24, 32})},
      {"backend.aesIv", Bytes({16})},
      {"backend.port", Whole(1, 65535)},
      {"geolocation.host", Https()},
      {"geolocation.accessKey", Text()},
      {"devbackend.configPort", Whole(1, 65535)},
      {"devbackend.backendPort", Whole(1, 65535)},
      {"window.width", Whole(200, 8192, " pixels")},
      {"window.height", Whole(200, 8192, " pixels")},
      {"loading.reviewPopup", OneOf({"", "true", "false"})},
      {"loading.reviewType", OneOf({"", "true", "false"})},
      {"audioAds.adUnitId", Text()},
      {"audioAds.results", AudioResults()},
      {"notifications.permissionAnswer", OneOf({"granted", "denied"})},
      {"dailyRewards.rewards", DayRewards()},
      {"dailyRewards.keepOpen", Boolean()},
      {"debug.preLoad", OneOf({"", "true", "false"})},
      {"debug.walletShow", OneOf({"", "true", "false"})},
      {"debug.startupNetwork", Boolean()},
      {"adNetwork.fillAll", Fill(true)},
      {"adNetwork.*.fill", Fill(false)},
      {"adNetwork.*.*.fill", Fill(false)},
      {"adNetwork.*.loadSeconds", Seconds(3600, true)},
      {"adNetwork.*.*.loadSeconds", Seconds(3600, true)},
      {"adNetwork.*.showSeconds", Seconds(3600, true)},
      {"adNetwork.*.*.showSeconds", Seconds(3600, true)},
  };
  return rules;
}

// Part by part ("*" matches any one part). Runs for every rule and key at each start: no streams.
bool Matches(std::string_view pattern, std::string_view key) {
  for (;;) {
    const std::size_t pe = pattern.find('.'), ke = key.find('.');
    const std::string_view pp = pattern.substr(0, pe), kp = key.substr(0, ke);
    if (pp != "*" && pp != kp) return false;
    // When either side is on its last part, they match only if both are: "a.*" fits "a.b" but not
    // "a.b.c". This must return before the prefixes are cut, since npos + 1 wraps to 0 and would
    // remove nothing.
    if (pe == std::string_view::npos || ke == std::string_view::npos) return pe == ke;
    pattern.remove_prefix(pe + 1);
    key.remove_prefix(ke + 1);
  }
}

// Depth first, appending to out: {"net": {"caFile": "x"}} gives "net.caFile". A list counts as one
// leaf, so its check sees it whole, and an empty object adds nothing. doc must be an object,
// because key() throws on list iterators.
void Leaves(const json& doc, const std::string& prefix, std::vector<std::string>& out) {
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
    if (it->is_object()) Leaves(*it, key, out);
    else out.push_back(key);
  }
}

}  // namespace

// Looks at key names only, never at values. An empty result means that the table covers the whole
// schema.
std::vector<std::string> UncheckedSettings(const Settings& schema) {
  std::vector<std::string> keys, unchecked;
  Leaves(schema.Document(), "", keys);
  for (const auto& key : keys) {
    bool found = false;
    for (const auto& rule : Rules()) found = found || Matches(rule.key, key);
    if (!found) unchecked.push_back(key);
  }
  return unchecked;
}

std::optional<std::string> CheckSettings(const Settings& settings, const Settings& schema) {
  try {
    settings.RequireShapeOf(schema);
  } catch (const SettingsError& e) {
    // Passed on as it stands, without the "settings:" prefix that value problems get.
    return e.what();
  }
  std::vector<std::string> keys;
  // Keys come from the schema, so one found only in settings gets no value check here.
  Leaves(schema.Document(), "", keys);
  for (const auto& key : keys)
    for (const auto& rule : Rules())
      if (Matches(rule.key, key)) {
        // A port of 0 reads: settings: "backend.port" must be a whole number from 1 to 65535, not
        // 0.
        if (auto problem = rule.check(settings.At(key))) return "settings: \"" + key + "\" " + *problem;
        // Leaves only the loop over rules: the key has passed its first matching line, and later
        // ones are not tried. A key that matches no line passes here.
        break;
      }
  return std::nullopt;
}
