/*
 * Decodes UTF-8 into a list of characters that remember their byte position and size, and counts,
 * cuts and trims texts on that list. Results are copied from the original bytes by those
 * positions, never encoded again, so malformed bytes that are kept come through unchanged.
 */
#include "engine/core/Utf8.h"

#include <vector>

namespace {

struct Char {
  std::size_t at, size;
  char32_t cp;  ///< U+FFFD for a byte that starts no well-formed character
};

// Splits into characters; a malformed byte is a character of its own.
std::vector<Char> Chars(std::string_view s) {
  std::vector<Char> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length. 0 marks bytes that cannot start a character: continuation
    // bytes, C0 and C1 (only overlong forms) and everything above F4.
    std::size_t n = c < 0x80 ? 1 : c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    // Keeps the payload bits of the lead byte; the loop adds six per following byte. E2 82 AC goes
    // 0x2, 0x82, 0x20AC.
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    // Tests the length first, so a character cut off at the end of the text is not read past it.
    bool ok = n > 0 && i + n <= s.size();
    for (std::size_t k = 1; ok && k < n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      ok = (b & 0xC0) == 0x80;
      cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses values written with more bytes than they need, those beyond 0x10FFFF, and
    // surrogates. Two-byte forms need no test, since C2 already starts at 0x80.
    ok = ok && !(n == 3 && cp < 0x800) && !(n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) && !(cp >= 0xD800 && cp <= 0xDFFF);
    if (!ok) {
      out.push_back({i, 1, 0xFFFD});
      // Steps one byte only, so a good character after a broken start is still found: E2 41 gives
      // U+FFFD and then "A".
      ++i;
      continue;
    }
    out.push_back({i, n, cp});
    i += n;
  }
  return out;
}

// Unicode's format characters (category Cf) that a text field can carry unseen.
bool IsFormat(char32_t c) {
  return c == 0xAD || c == 0x61C || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) ||
         (c >= 0x600 && c <= 0x605) || c == 0x6DD || c == 0x70F || c == 0x8E2 || c == 0x110BD || c == 0x110CD ||
         (c >= 0x13430 && c <= 0x1343F) || (c >= 0x1BCA0 && c <= 0x1BCA3) || (c >= 0x1D173 && c <= 0x1D17A) ||
         c == 0xE0001 || (c >= 0xE0020 && c <= 0xE007F);
}

bool IsSpace(char32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

std::size_t Utf8Length(std::string_view text) { return Chars(text).size(); }

std::string Utf8Head(std::string_view text, std::size_t count) {
  const auto chars = Chars(text);
  if (count >= chars.size()) return std::string(text);
  return std::string(text.substr(0, chars[count].at));
}

std::string Utf8Tail(std::string_view text, std::size_t count) {
  const auto chars = Chars(text);
  if (count >= chars.size()) return std::string(text);
  return std::string(text.substr(chars[chars.size() - count].at));
}

// Format characters go first, so that white space hidden behind one is trimmed too: "a", a space
// and U+200B give "a". White space inside the text stays.
std::string Utf8Visible(std::string_view text) {
  std::vector<Char> kept;
  for (const Char& c : Chars(text))
    if (!IsFormat(c.cp)) kept.push_back(c);
  std::size_t b = 0, e = kept.size();
  while (b < e && IsSpace(kept[b].cp)) ++b;
  while (e > b && IsSpace(kept[e - 1].cp)) --e;
  std::string out;
  for (std::size_t i = b; i < e; ++i) out.append(text.substr(kept[i].at, kept[i].size));
  return out;
}
