/*
 * Checks counting, cutting and trimming of UTF-8 text, with broken bytes among the input.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

TEST(Utf8, CountsAndCutsByCharactersAndAStrayByteIsOneOfItsOwn) {
  const std::string emoji = "\xf0\x9f\x98\x80", umlaut = "\xc3\xa4";
  struct Case {
    std::string text;
    std::size_t length;
    std::string head2, tail2;
  } cases[] = {
      {"ABCD", 4, "AB", "CD"},
      {emoji + emoji + emoji, 3, emoji + emoji, emoji + emoji},
      {umlaut + "x" + umlaut, 3, umlaut + "x", "x" + umlaut},
      {"a\xff" "b", 3, "a\xff", "\xff" "b"},           // not UTF-8: one character a byte
      {"\xf0\x9f\x98", 3, "\xf0\x9f", "\x9f\x98"},      // a character cut short
      {"", 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Utf8Length(c.text), c.length);
    EXPECT_EQ(Utf8Head(c.text, 2), c.head2);
    EXPECT_EQ(Utf8Tail(c.text, 2), c.tail2);
    // Asking for more characters than there are gives the whole text, also when it is empty or
    // broken.
    EXPECT_EQ(Utf8Head(c.text, 99), c.text);
  }
}

TEST(Utf8, VisibleDropsFormatCharactersAnywhereAndSpaceAtTheEnds) {
  const std::string zwsp = "\xe2\x80\x8b", zwj = "\xe2\x80\x8d", rlm = "\xe2\x80\x8f", bom = "\xef\xbb\xbf",
                    nbsp = "\xc2\xa0", ideographic = "\xe3\x80\x80";
  // The zero-width space goes from the middle, the blank and the tab from the ends.
  EXPECT_EQ(Utf8Visible(" AB" + zwsp + "CD\t"), "ABCD");
  // The no-break space sits behind a format character and must still count as being at the start.
  EXPECT_EQ(Utf8Visible(bom + nbsp + "AB" + zwj + rlm + ideographic), "AB");
  EXPECT_EQ(Utf8Visible("A B"), "A B");  // a space inside is seen
  EXPECT_EQ(Utf8Visible(zwsp + zwsp), "");
}
