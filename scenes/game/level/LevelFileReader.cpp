// The quick reader of level files: the text is read once, straight into the level's fields, with no
// tree of JSON values between (building and freeing that tree, and the general number scan, were most of
// the game's start). It takes the files as ovaro-levels writes them and declines anything it is not sure
// means the same to the general reader; ParseLevel then hands the text to that reader, so every file
// still means what it meant and every fault is still named by the general reader's words.
#include <charconv>
#include <climits>
#include <string_view>

#include "scenes/game/level/LevelData.h"

namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool Level(LevelData& l) {
    const bool read = Object([&](std::string_view k) { return LevelField(k, l); });
    Space();
    return read && p_ == end_ && RefersToItsOwnPins(l);
  }

 private:
  const char* p_;
  const char* end_;
  int depth_ = 0;

  //----------------------------------------------------------------------------------------------------
  // JSON as the files are written: whitespace, literals, numbers, strings without escapes.

  void Space() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool Eat(char c) {
    Space();
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }
  bool Word(std::string_view w) {
    Space();
    if (std::string_view(p_, static_cast<std::size_t>(end_ - p_)).substr(0, w.size()) != w) return false;
    p_ += w.size();
    return true;
  }
  static bool Digit(const char* q, const char* end) { return q < end && *q >= '0' && *q <= '9'; }

  // `integral`: written without a fraction or exponent, as integers are.
  bool Number(double& v, bool& integral) {
    Space();
    const char* q = p_;
    if (q < end_ && *q == '-') ++q;
    if (!Digit(q, end_)) return false;
    if (*q == '0') ++q;
    else
      while (Digit(q, end_)) ++q;
    integral = true;
    if (q < end_ && *q == '.') {
      if (!Digit(++q, end_)) return false;
      while (Digit(q, end_)) ++q;
      integral = false;
    }
    if (q < end_ && (*q == 'e' || *q == 'E')) {
      ++q;
      if (q < end_ && (*q == '+' || *q == '-')) ++q;
      if (!Digit(q, end_)) return false;
      while (Digit(q, end_)) ++q;
      integral = false;
    }
    if (integral) {
      // An integer is read as one, so "-0" is the integer 0 and not a negative zero. Past 15 digits a
      // double no longer holds every integer: left to the general reader.
      long long n = 0;
      if (q - p_ > 15 || std::from_chars(p_, q, n).ptr != q) return false;
      v = static_cast<double>(n);
    } else {
      // Correctly rounded to the nearest double, as the general reader's scan is; too large is declined.
      auto [ptr, ec] = std::from_chars(p_, q, v);
      if (ec != std::errc() || ptr != q) return false;
    }
    p_ = q;
    return true;
  }
  bool Float(float& v) {
    double d = 0;
    bool integral = false;
    if (!Number(d, integral)) return false;
    v = static_cast<float>(d);
    return true;
  }
  bool Int(int& v) {
    double d = 0;
    bool integral = false;
    if (!Number(d, integral) || !integral || d < INT_MIN || d > INT_MAX) return false;
    v = static_cast<int>(d);
    return true;
  }
  bool Bool(bool& v) {
    if (Word("true")) return v = true, true;
    if (Word("false")) return v = false, true;
    return false;
  }
  // Printable ASCII only: escapes and other bytes are the general reader's to check and decode.
  bool String(std::string_view& out) {
    if (!Eat('"')) return false;
    const char* s = p_;
    for (; p_ < end_ && *p_ != '"'; ++p_) {
      const auto c = static_cast<unsigned char>(*p_);
      if (c < 0x20 || c >= 0x7f || c == '\\') return false;
    }
    if (p_ == end_) return false;
    out = {s, static_cast<std::size_t>(p_++ - s)};
    return true;
  }
  bool String(std::string& out) {
    std::string_view s;
    if (!String(s)) return false;
    out.assign(s);
    return true;
  }

  template <class Item>
  bool Array(Item&& item) {
    if (!Eat('[')) return false;
    if (Eat(']')) return true;
    do
      if (!item()) return false;
    while (Eat(','));
    return Eat(']');
  }
  // `field(key)` reads the key's value. A key given twice is declined: the general reader keeps the last.
  template <class Field>
  bool Object(Field&& field) {
    if (!Eat('{')) return false;
    if (Eat('}')) return true;
    constexpr int kMaxKeys = 32;
    std::string_view keys[kMaxKeys];
    int n = 0;
    do {
      std::string_view key;
      if (!String(key) || !Eat(':') || n == kMaxKeys) return false;
      for (int i = 0; i < n; ++i)
        if (keys[i] == key) return false;
      keys[n++] = key;
      if (!field(key)) return false;
    } while (Eat(','));
    return Eat('}');
  }
  // A value the level does not read, checked all the same: a fault anywhere is a fault of the file.
  bool Skip() {
    if (depth_ == 64) return false;
    ++depth_;
    Space();
    bool ok = false;
    if (p_ < end_) {
      std::string_view s;
      double d = 0;
      bool integral = false;
      switch (*p_) {
        case '{': ok = Object([&](std::string_view) { return Skip(); }); break;
        case '[': ok = Array([&] { return Skip(); }); break;
        case '"': ok = String(s); break;
        case 't': ok = Word("true"); break;
        case 'f': ok = Word("false"); break;
        case 'n': ok = Word("null"); break;
        default: ok = Number(d, integral);
      }
    }
    --depth_;
    return ok;
  }

  //----------------------------------------------------------------------------------------------------
  // The level's parts. A field absent keeps the value the general reader gives it; a part's required
  // fields are counted (no key comes twice).

  bool Vec(glm::vec2& v) {
    int n = 0;
    return Array([&] { return n < 2 && Float(v[n++]); }) && n == 2;
  }
  bool VecList(std::vector<glm::vec2>& out) {
    return Array([&] {
      glm::vec2 v{0.0f};
      return Vec(v) && (out.push_back(v), true);
    });
  }
  bool IntPair(int& a, int& b) {
    int n = 0;
    return Array([&] { return n < 2 && Int(n++ == 0 ? a : b); }) && n == 2;
  }
  template <class T, class ReadOne>
  bool List(std::vector<T>& out, ReadOne&& one) {
    return Array([&] {
      T item{};
      return one(item) && (out.push_back(std::move(item)), true);
    });
  }
  // A wall, a spike, or with `tag` a zone.
  bool Box(LevelBox& b, std::string* tag = nullptr) {
    int required = 0;
    return Object([&](std::string_view k) {
             if (k == "pos") return ++required, Vec(b.pos);
             if (k == "size") return ++required, Vec(b.size);
             if (k == "angle") return Float(b.angle);
             if (tag && k == "tag") return ++required, String(*tag);
             return Skip();
           }) &&
           required == (tag ? 3 : 2);
  }
  bool Pin(LevelPin& p) {
    int required = 0;
    return Object([&](std::string_view k) {
             if (k == "pos") return ++required, Vec(p.pos);
             if (k == "end") return ++required, Vec(p.end);
             if (k == "length") return Float(p.length);
             if (k == "angle") return Float(p.angle);
             if (k == "tutorial") return Bool(p.tutorial);
             if (k == "pinID") return Int(p.pinID);
             if (k == "golden") return Bool(p.golden);
             if (k == "exit") return Bool(p.exit);
             return Skip();
           }) &&
           required == 2;
  }
  bool Balloon(LevelBalloon& b) {
    int required = 0;
    return Object([&](std::string_view k) {
             if (k == "pos") return ++required, Vec(b.pos);
             if (k == "colored") return Bool(b.colored);
             if (k == "balls") return Int(b.balls);
             if (k == "ballSize") return Float(b.ballSize);
             if (k == "scale") return Float(b.scale);
             return Skip();
           }) &&
           required == 1;
  }
  bool Cup(LevelCup& c) {
    c.holderRise = 0.6f;  // a cup written without its rise has the general reader's, not the struct's
    int required = 0;
    return Object([&](std::string_view k) {
             if (k == "pos") return ++required, Vec(c.pos);
             if (k == "width") return Float(c.width);
             if (k == "height") return Float(c.height);
             if (k == "holderRise") return Float(c.holderRise);
             if (k == "blastTargets") return VecList(c.blastTargets);
             return Skip();
           }) &&
           required == 1;
  }
  bool Pull(LevelPull& s) {
    int required = 0;
    return Object([&](std::string_view k) {
             if (k == "pin") return ++required, Int(s.pin);
             if (k == "at") return ++required, Float(s.at);
             return Skip();
           }) &&
           required == 2;
  }
  bool LevelField(std::string_view k, LevelData& l) {
    if (k == "name") return String(l.name);
    if (k == "kind") return String(l.kind);
    if (k == "tutorial") return Bool(l.tutorial);
    if (k == "hands") return List(l.hands, [&](int& h) { return Int(h); });
    if (k == "hard") return Bool(l.hard);
    if (k == "time") return Int(l.time);
    if (k == "coins") return IntPair(l.minCoins, l.maxCoins);
    if (k == "background") return Int(l.background);
    if (k == "ballScale") return Float(l.ballScale);
    if (k == "spawn") return IntPair(l.spawnColored, l.spawnGrey);
    if (k == "walls") return List(l.walls, [&](LevelBox& b) { return Box(b); });
    if (k == "pins") return List(l.pins, [&](LevelPin& p) { return Pin(p); });
    if (k == "coloredBalls") return VecList(l.coloredBalls);
    if (k == "greyBalls") return VecList(l.greyBalls);
    if (k == "bombs") return VecList(l.bombs);
    if (k == "balloons") return List(l.balloons, [&](LevelBalloon& b) { return Balloon(b); });
    if (k == "spikes") return List(l.spikes, [&](LevelBox& b) { return Box(b); });
    if (k == "cup") return Cup(l.cup);
    if (k == "zones") return List(l.zones, [&](LevelZone& z) { return Box(z.box, &z.tag); });
    if (k == "puzzlePiece") return Vec(l.puzzlePiece.emplace());
    if (k == "solution") return List(l.solution, [&](LevelPull& s) { return Pull(s); });
    return Skip();
  }
  // A pull or a hand naming a missing pin is a fault, named by the general reader.
  static bool RefersToItsOwnPins(const LevelData& l) {
    const int pins = static_cast<int>(l.pins.size());
    for (const auto& s : l.solution)
      if (s.pin < 0 || s.pin >= pins) return false;
    for (int h : l.hands)
      if (h < 0 || h >= pins) return false;
    return true;
  }
};

}  // namespace

std::optional<LevelData> ReadWrittenLevel(std::string_view text) {
  LevelData l;
  if (!Reader(text).Level(l)) return std::nullopt;
  return l;
}
