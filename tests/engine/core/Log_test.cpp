/*
 * Checks that text from outside cannot break or disguise a log line, first through the escaping
 * alone and then through a logged warning.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

TEST(Log, LinesEscapeControlCharactersAndBytesThatAreNotUtf8) {
  struct Case {
    // Strings rather than char pointers, so the case with a NUL inside keeps all eight of its
    // bytes.
    std::string in, out;
  } cases[] = {
      {"sender-42", "sender-42"},
      {"a\nforged [error] line\r\tx", "a\\nforged [error] line\\r\\tx"},
      {"\x1b[2J\x7f", "\\x1B[2J\\x7F"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\x88", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\x88"},  // valid UTF-8 stays
      {"caf\xe9!", "caf\\xE9!"},                     // a Latin-1 answer
      {"\xc2\x9b" "31m", "\\xC2\\x9B31m"},           // C1 control (CSI)
      {"\xc0\xaf \xed\xa0\x80", "\\xC0\\xAF \\xED\\xA0\\x80"},  // overlong, surrogate
      {"end\xe2\x82", "end\\xE2\\x82"},              // cut short
      {"\xf5\x80\x80\x80", "\\xF5\\x80\\x80\\x80"},  // beyond U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(Log::Escape(c.in), c.out) << c.out;

  ScopedLogRecorder log;
  Log::Warning("push: x.json\n2026-01-01 00:00:00 [error] forged");
  // An unescaped newline would let the message pass for a second entry.
  ASSERT_EQ(log->lines().size(), 1u);
  EXPECT_EQ(log->lines()[0].text, "push: x.json\\n2026-01-01 00:00:00 [error] forged");
}
