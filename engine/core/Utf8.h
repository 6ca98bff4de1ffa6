#pragma once
// Utf8: texts counted and cut by characters (code points), not bytes, so a cut never splits a
// character and a length rule means what a player counts.
#include <cstddef>
#include <string>
#include <string_view>

/// Characters in `text`; a byte that is not part of a well-formed character counts as one.
std::size_t Utf8Length(std::string_view text);
/// The first `count` characters.
std::string Utf8Head(std::string_view text, std::size_t count);
/// The last `count` characters.
std::string Utf8Tail(std::string_view text, std::size_t count);
/// `text` without invisible format characters (zero-width space and joiners, direction marks, the
/// byte-order mark, soft hyphens...) and without white space at either end.
std::string Utf8Visible(std::string_view text);
