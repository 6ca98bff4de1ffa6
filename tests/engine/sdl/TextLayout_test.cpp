/*
 * Checks how text is split into lines and pieces, using a made-up font of fixed width so that the
 * expected breaks can be worked out by counting characters.
 */
#include "engine/sdl/TextLayout.h"

#include <gtest/gtest.h>

namespace {

// Every character 10 pixels wide.
float Mono(std::string_view s) { return static_cast<float>(s.size()) * 10.0f; }

// Joins each line's pieces into one string, with icons as their name in brackets, so that whole
// layouts compare as plain lists.
std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    std::string s;
    for (const auto& p : l.pieces) s += p.isIcon() ? "[" + p.iconName + "]" : p.text;
    out.push_back(s);
  }
  return out;
}

}  // namespace

TEST(TextLayout, WrapsAtWordsAndBreaksAtNewlines) {
  struct Case {
    const char* text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
  };
  // A line may fill the width exactly: "hello world" is 11 characters, 110 pixels. A word wider
  // than the limit is kept whole on its own line.
  const Case cases[] = {
      {"hello world foo", 110, true, {"hello world", "foo"}},
      {"hello world foo", 100, true, {"hello", "world foo"}},
      {"hello world foo", 50, false, {"hello world foo"}},
      {"a\nb  c", 500, true, {"a", "b  c"}},
      {"extraordinarily long", 60, true, {"extraordinarily", "long"}},
      {"Time = 00:05", 1000, true, {"Time = 00:05"}},
      {"", 100, true, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Texts(TextLayout::Lay(c.text, c.width, c.wrap, Mono, 20)), c.lines);
  }
}

TEST(TextLayout, SpriteTagBecomesAnInlineIconAfterTheText) {
  auto lines = TextLayout::Lay("250 <sprite name=\"zuvo\">", 1000, true, Mono, 20);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].pieces.size(), 2u);
  EXPECT_EQ(lines[0].pieces[0].text, "250 ");
  EXPECT_TRUE(lines[0].pieces[1].isIcon());
  EXPECT_EQ(lines[0].pieces[1].iconName, "zuvo");
  // The icon starts after the four characters of "250 ", and its 20 pixels bring the line to 60.
  EXPECT_FLOAT_EQ(lines[0].pieces[1].x, 40);
  EXPECT_FLOAT_EQ(lines[0].width, 60);

  // An icon that does not fit goes to the next line; a '<' that is not a sprite tag is text.
  EXPECT_EQ(Texts(TextLayout::Lay("1234567 <sprite name=zuvo> x", 90, true, Mono, 20)),
            (std::vector<std::string>{"1234567", "[zuvo] x"}));
  EXPECT_EQ(Texts(TextLayout::Lay("a <b> c<d", 1000, true, Mono, 20)), (std::vector<std::string>{"a <b> c<d"}));
}
