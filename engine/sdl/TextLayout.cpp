/*
 * Splits the text at newlines, cuts each paragraph into words, runs of spaces and icons, then
 * places these left to right into lines. Neighbouring words and spaces merge into one piece
 * measured as a whole, so a line holds several pieces only where icons split it. With wrapping on,
 * a word or icon that would pass the maximum width closes the current line first. Closing a line
 * trims its trailing spaces and settles its width.
 */
#include "engine/sdl/TextLayout.h"

#include <algorithm>

namespace {

struct Token {
  std::string text;  // a word, a run of spaces, or empty for an icon
  std::string icon;
  bool space = false;
};

// The name inside `<sprite name="x">` (quotes optional), or empty when `tag` is not a sprite tag.
std::string SpriteName(std::string_view tag) {
  constexpr std::string_view head = "<sprite name=";
  // The size test also rejects a tag with nothing after the equals sign.
  if (tag.size() <= head.size() + 1 || tag.substr(0, head.size()) != head || tag.back() != '>') return {};
  std::string_view name = tag.substr(head.size(), tag.size() - head.size() - 1);
  if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front())
    name = name.substr(1, name.size() - 2);
  return std::string(name);
}

std::vector<Token> Tokenize(std::string_view line) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == '<') {
      auto close = line.find('>', i);
      if (close != std::string_view::npos) {
        std::string name = SpriteName(line.substr(i, close - i + 1));
        if (!name.empty()) {
          out.push_back({{}, std::move(name), false});
          i = close + 1;
          continue;
        }
      }
    }
    // Anything else, a '<' that opens no sprite tag included, is ordinary text.
    bool space = line[i] == ' ';
    std::size_t j = i + 1;
    while (j < line.size() && (line[j] == ' ') == space && !(line[j] == '<' && !space)) ++j;
    // Joins a stray '<' to the word before it: "a<b" is scanned as "a" and "<b" but must stay one
    // word, or a line could break inside it.
    if (!space && !out.empty() && !out.back().space && out.back().icon.empty())
      out.back().text += line.substr(i, j - i);
    else
      out.push_back({std::string(line.substr(i, j - i)), {}, space});
    i = j;
  }
  return out;
}

}  // namespace

std::vector<TextLine> TextLayout::Lay(std::string_view text, float maxWidth, bool wrap, const Measure& measure,
                                      float iconWidth) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    auto tokens = Tokenize(para);
    TextLine line;
    // Text pieces are kept whole per line so kerning across words is measured as drawn.
    auto finish = [&](TextLine& l) {
      while (!l.pieces.empty() && !l.pieces.back().isIcon() && l.pieces.back().text.find_first_not_of(' ') == std::string::npos)
        l.pieces.pop_back();
      if (!l.pieces.empty() && !l.pieces.back().isIcon()) {
        auto& t = l.pieces.back().text;
        // The loop above removed space-only pieces, so a non-space character is always found here.
        t.erase(t.find_last_not_of(' ') + 1);
        l.pieces.back().width = measure(t);
      }
      l.width = l.pieces.empty() ? 0 : l.pieces.back().x + l.pieces.back().width;
      lines.push_back(std::move(l));
      l = TextLine{};
    };
    for (auto& tok : tokens) {
      // This also drops spaces that open a paragraph, with or without wrapping.
      if (tok.space && line.pieces.empty()) continue;  // no leading spaces after a wrap
      auto appendText = [&](const std::string& s) {
        if (!line.pieces.empty() && !line.pieces.back().isIcon()) {
          auto& p = line.pieces.back();
          p.text += s;
          p.width = measure(p.text);
        } else {
          float x = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width;
          line.pieces.push_back({s, {}, x, measure(s)});
        }
      };
      float lineEnd = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width;
      if (!tok.icon.empty()) {
        if (wrap && !line.pieces.empty() && lineEnd + iconWidth > maxWidth) finish(line);
        // Computed afresh because finish may have just emptied the line, which makes lineEnd
        // stale.
        float x = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width;
        line.pieces.push_back({{}, tok.icon, x, iconWidth});
        continue;
      }
      // Spaces never cause a wrap; they may run past maxWidth, since finish trims them.
      if (tok.space) {
        appendText(tok.text);
        continue;
      }
      if (wrap && !line.pieces.empty()) {
        // Would the word still fit after what the line holds?
        float wordEnd;
        if (!line.pieces.back().isIcon())
          wordEnd = line.pieces.back().x + measure(line.pieces.back().text + tok.text);
        else
          wordEnd = lineEnd + measure(tok.text);
        // At 10 pixels a character and maxWidth 50, "abc de" would reach 60, so "abc" is closed at
        // width 30 and "de" starts the next line. An exact fit stays.
        if (wordEnd > maxWidth) {
          finish(line);
        }
      }
      appendText(tok.text);
    }
    // Runs even with no pieces, so empty text gives one empty line and "a\n" gives two lines.
    finish(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}
