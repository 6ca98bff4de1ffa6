#include "engine/json/JsonFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace json_detail {

bool ReadInt(const Json& v, int& out) {
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(u);
    return true;
  }
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
  }
  if (v.is_number_float()) {
    // 5.0 is a whole number written with a point; 5.5 is not an int.
    double d = v.get<double>();
    if (std::trunc(d) != d || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
      return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

bool ReadFloat(const Json& v, float& out) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

Json::string_t ScalarText(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number() || v.is_boolean()) return v.dump();
  return {};
}

OrderedJson FloatValue(float f) {
  if (!std::isfinite(f)) return OrderedJson(nullptr);
  // The shortest text that reads back as the same float, so 0.1f is written as 0.1.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  if (ec != std::errc()) return OrderedJson(static_cast<double>(f));
  *end = '\0';
  return OrderedJson(std::strtod(buf, nullptr));
}

}  // namespace json_detail

namespace {
// Deepest nesting of arrays and objects in `text`, counted outside strings; stops counting past `limit`.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}
}  // namespace

Result<void> CheckJsonBounds(std::string_view text) {
  if (text.size() > kMaxJsonBytes)
    return Result<void>::Fail("json: document of " + std::to_string(text.size()) + " bytes is larger than " +
                              std::to_string(kMaxJsonBytes));
  if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth)
    return Result<void>::Fail("json: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  return Result<void>::Ok();
}

Result<nlohmann::json> ParseJson(std::string_view text) {
  // Writing a value back out and comparing values recurse once per level, so a hostile document nested
  // a hundred thousand levels deep would overflow the stack long after it parsed.
  if (auto bounds = CheckJsonBounds(text); !bounds) return Result<nlohmann::json>::Fail(bounds.error());
  try {
    return Result<nlohmann::json>::Ok(nlohmann::json::parse(text.begin(), text.end()));
  } catch (const nlohmann::json::exception& e) {
    return Result<nlohmann::json>::Fail(std::string("json: ") + e.what());
  }
}

Result<nlohmann::json> ParseJsonObject(std::string_view text) {
  auto doc = ParseJson(text);
  if (!doc) return doc;
  if (!doc.value().is_object())
    return Result<nlohmann::json>::Fail(std::string("json: expected an object, got ") + doc.value().type_name());
  return doc;
}
