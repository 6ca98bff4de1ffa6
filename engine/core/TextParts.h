#pragma once
// A name or key split at a separator without a stream: object paths and settings keys are split
// hundreds of times while a scene is built.
#include <string_view>

/// Returns the part of `rest` before `separator` and leaves in `rest` what follows it. As getline
/// splits, a last separator leaves nothing after it: "a/b/" gives "a" and "b".
inline std::string_view NextPart(std::string_view& rest, char separator) {
  const std::size_t at = rest.find(separator);
  const std::string_view part = rest.substr(0, at);
  rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
  return part;
}
