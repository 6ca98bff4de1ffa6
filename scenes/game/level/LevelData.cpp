/*
 * Turns levels into JSON text and back, loads a folder of them, and works out the area a level
 * covers. A text goes first to ReadWrittenLevel and, when that returns nothing, to
 * ParseLevelDocument, whose small readers throw on a missing or mistyped field so that one catch
 * can turn it into an error string. LoadLevelFolder takes the sorted files along that path and
 * gives up at the first bad one. Writer and reader must agree on every key name, so a key changed
 * on one side has to change on the other.
 */
#include "scenes/game/level/LevelData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

using nlohmann::json;

namespace {
// Far above any board ovaro-levels writes (a few kilobytes): only a file that is no level is refused.
constexpr std::size_t kMaxLevelFileBytes = 16u << 20;

// Three decimals are finer than anything on the board, and keep the files readable.
double R(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }
// Rounding happens in double, so 0.3f is written as 0.3 and not as the long decimal of its float
// value.
json Vec(glm::vec2 v) { return json::array({R(v.x), R(v.y)}); }
// at() throws when an element is missing, so a short pair fails the whole level; elements after
// the second are ignored.
glm::vec2 ReadVec(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }

json Box(const LevelBox& b) {
  json j{{"pos", Vec(b.pos)}, {"size", Vec(b.size)}};
  if (b.angle != 0) j["angle"] = R(b.angle);
  return j;
}
// Position and size must be present although LevelBox has defaults for both; a missing angle means
// 0, which is how Box writes an unrotated box.
LevelBox ReadBox(const json& j) {
  LevelBox b;
  b.pos = ReadVec(j.at("pos"));
  b.size = ReadVec(j.at("size"));
  b.angle = j.value("angle", 0.0f);
  return b;
}

json VecList(const std::vector<glm::vec2>& v) {
  json a = json::array();
  for (auto p : v) a.push_back(Vec(p));
  return a;
}
// A missing key gives an empty list, but a malformed point inside a present list still throws.
std::vector<glm::vec2> ReadVecList(const json& j, const char* key) {
  std::vector<glm::vec2> out;
  if (j.contains(key))
    for (auto& p : j.at(key)) out.push_back(ReadVec(p));
  return out;
}

}  // namespace

// Counts every ball the level can bring: 3 from the spawner, 10 placed and two balloons of 5 make
// 23. Bombs are not balls here.
int LevelData::ballCount() const {
  int n = spawnColored + spawnGrey + static_cast<int>(coloredBalls.size() + greyBalls.size());
  for (auto& b : balloons) n += b.balls;
  return n;
}

// Lengths, positions and angles are rounded to three decimals, so a level read back compares equal
// to the original only if its floats survive that rounding.
std::string WriteLevel(const LevelData& l) {
  json j;
  j["name"] = l.name;
  j["kind"] = l.kind;
  j["tutorial"] = l.tutorial;
  j["hands"] = l.hands;
  j["hard"] = l.hard;
  j["time"] = l.time;
  j["coins"] = {l.minCoins, l.maxCoins};
  j["background"] = l.background;
  j["ballScale"] = R(l.ballScale);
  j["spawn"] = {l.spawnColored, l.spawnGrey};
  j["walls"] = json::array();
  for (auto& w : l.walls) j["walls"].push_back(Box(w));
  j["pins"] = json::array();
  for (auto& p : l.pins) {
    json pj{{"pos", Vec(p.pos)}, {"length", R(p.length)}, {"angle", R(p.angle)}, {"end", Vec(p.end)}};
    // The ID is stored only with the tutorial flag; on any other pin it is dropped and reads back
    // as 0.
    if (p.tutorial) pj["tutorial"] = true, pj["pinID"] = p.pinID;
    if (p.golden) pj["golden"] = true;
    if (p.exit) pj["exit"] = true;
    j["pins"].push_back(pj);
  }
  j["coloredBalls"] = VecList(l.coloredBalls);
  j["greyBalls"] = VecList(l.greyBalls);
  j["bombs"] = VecList(l.bombs);
  j["balloons"] = json::array();
  for (auto& b : l.balloons)
    j["balloons"].push_back(
        {{"pos", Vec(b.pos)}, {"colored", b.colored}, {"balls", b.balls}, {"ballSize", R(b.ballSize)}, {"scale", R(b.scale)}});
  j["spikes"] = json::array();
  for (auto& s : l.spikes) j["spikes"].push_back(Box(s));
  j["cup"] = {{"pos", Vec(l.cup.pos)},
              {"width", R(l.cup.width)},
              {"height", R(l.cup.height)},
              {"holderRise", R(l.cup.holderRise)},
              {"blastTargets", VecList(l.cup.blastTargets)}};
  j["zones"] = json::array();
  for (auto& z : l.zones) {
    json zj = Box(z.box);
    zj["tag"] = z.tag;
    j["zones"].push_back(zj);
  }
  if (l.puzzlePiece) j["puzzlePiece"] = Vec(*l.puzzlePiece);
  j["solution"] = json::array();
  for (auto& s : l.solution) j["solution"].push_back({{"pin", s.pin}, {"at", R(s.at)}});
  return j.dump(1) + "\n";
}

std::optional<LevelData> ParseLevel(const std::string& text, std::string& error) {
  if (auto l = ReadWrittenLevel(text)) return l;
  return ParseLevelDocument(text, error);
}

// Fields read with value() fall back to a default when absent, but a value of the wrong type still
// throws. An empty object therefore parses as a level of defaults, while empty text or a top-level
// array is an error.
std::optional<LevelData> ParseLevelDocument(const std::string& text, std::string& error) {
  try {
    json j = json::parse(text);
    LevelData l;
    l.name = j.value("name", "");
    l.kind = j.value("kind", "");
    l.tutorial = j.value("tutorial", false);
    if (j.contains("hands")) l.hands = j.at("hands").get<std::vector<int>>();
    l.hard = j.value("hard", false);
    l.time = j.value("time", 0);
    if (j.contains("coins")) l.minCoins = j.at("coins").at(0), l.maxCoins = j.at("coins").at(1);
    l.background = j.value("background", 0);
    l.ballScale = j.value("ballScale", 0.3f);
    if (j.contains("spawn")) l.spawnColored = j.at("spawn").at(0), l.spawnGrey = j.at("spawn").at(1);
    // value() returns a temporary array, which the range-for keeps alive for the whole loop.
    for (auto& w : j.value("walls", json::array())) l.walls.push_back(ReadBox(w));
    for (auto& pj : j.value("pins", json::array())) {
      LevelPin p;
      p.pos = ReadVec(pj.at("pos"));
      p.length = pj.value("length", 1.5f);
      p.angle = pj.value("angle", 0.0f);
      p.end = ReadVec(pj.at("end"));
      p.tutorial = pj.value("tutorial", false);
      p.pinID = pj.value("pinID", 0);
      p.golden = pj.value("golden", false);
      p.exit = pj.value("exit", false);
      l.pins.push_back(p);
    }
    l.coloredBalls = ReadVecList(j, "coloredBalls");
    l.greyBalls = ReadVecList(j, "greyBalls");
    l.bombs = ReadVecList(j, "bombs");
    for (auto& bj : j.value("balloons", json::array())) {
      LevelBalloon b;
      b.pos = ReadVec(bj.at("pos"));
      b.colored = bj.value("colored", true);
      b.balls = bj.value("balls", 5);
      b.ballSize = bj.value("ballSize", 0.3f);
      b.scale = bj.value("scale", 0.8f);
      l.balloons.push_back(b);
    }
    for (auto& s : j.value("spikes", json::array())) l.spikes.push_back(ReadBox(s));
    if (j.contains("cup")) {
      auto& c = j.at("cup");
      l.cup.pos = ReadVec(c.at("pos"));
      l.cup.width = c.value("width", 2.2f);
      l.cup.height = c.value("height", 1.4f);
      l.cup.holderRise = c.value("holderRise", 0.6f);
      l.cup.blastTargets = ReadVecList(c, "blastTargets");
    }
    for (auto& zj : j.value("zones", json::array())) l.zones.push_back({zj.at("tag").get<std::string>(), ReadBox(zj)});
    // The puzzle collection reads "puzzlePiece" ([x, y]: the level awards a piece when won) and the
    // golden-pin screen "golden" on a pin; both are optional.
    if (j.contains("puzzlePiece")) l.puzzlePiece = ReadVec(j.at("puzzlePiece"));
    for (auto& sj : j.value("solution", json::array())) l.solution.push_back({sj.at("pin"), sj.at("at")});
    // Pulls and hands hold indices into the pins, so they can be checked only once the pins are
    // read. With three pins, 0 to 2 pass and -1 or 3 is refused.
    for (auto& s : l.solution)
      if (s.pin < 0 || s.pin >= static_cast<int>(l.pins.size())) throw std::runtime_error("solution names a missing pin");
    for (int h : l.hands)
      if (h < 0 || h >= static_cast<int>(l.pins.size())) throw std::runtime_error("a hand points at a missing pin");
    return l;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

// All or nothing: one bad file discards the levels already read. An empty folder also returns an
// empty list but leaves `error` untouched, so the list alone doesn't tell failure from no levels.
std::vector<LevelData> LoadLevelFolder(const std::string& folder, std::string& error) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  // On failure to open, the iterator equals the end iterator and the loop above does nothing, so
  // the error code is tested here.
  if (ec) {
    error = "levels: cannot read " + folder + ": " + ec.message();
    return {};
  }
  // Directory order is unspecified. Sorting is by text, so number order depends on zero padding:
  // 009 comes before 010, but 10 would come before 9.
  std::sort(files.begin(), files.end());
  std::vector<LevelData> out;
  for (auto& f : files) {
    // A file that cannot be read reads as empty, and is named as one.
    auto read = ReadWholeFile(f.string(), kMaxLevelFileBytes, FileKinds::Any);
    const std::string text = read ? std::move(read).value() : std::string();
    std::string why;
    auto l = ParseLevel(text, why);
    if (!l) {
      error = "levels: " + f.filename().string() + ": " + why;
      return {};
    }
    out.push_back(std::move(*l));
  }
  return out;
}

// The path compiled in may be relative, or name a folder absent on the running machine; in either
// case the result is relative to the working directory.
std::string LevelFolder() {
  // The sources sit at <root>/scenes/game/level/; the content folder is beside them.
  std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
  auto folder = root / "content" / "levels";
  if (root.is_absolute() && std::filesystem::exists(folder)) return folder.string();
  return "content/levels";
}

namespace {

// Starts inside out, with min above max, so the first point added sets both corners.
struct Extent {
  LevelRect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  void Add(glm::vec2 p) {
    r.min = glm::min(r.min, p);
    r.max = glm::max(r.max, p);
  }
  void AddDisc(glm::vec2 c, float radius) {
    Add(c - glm::vec2(radius));
    Add(c + glm::vec2(radius));
  }
  // Adds the four rotated corners: a 2 by 0.2 box turned 90 degrees reaches 0.1 either way in x
  // and 1 in y.
  void AddBox(glm::vec2 c, glm::vec2 size, float degrees) {
    const float a = glm::radians(degrees);
    const glm::vec2 ax{std::cos(a), std::sin(a)}, ay{-ax.y, ax.x};
    for (float sx : {-0.5f, 0.5f})
      for (float sy : {-0.5f, 0.5f}) Add(c + ax * (size.x * sx) + ay * (size.y * sy));
  }
};

}  // namespace

// The sign of the travel projected on the pin's axis: at angle 0, going from x = 1 to x = -2 gives
// -3, hence -1. A pin that doesn't move along its axis counts as 1.
float PinPullSide(const LevelPin& pin) {
  const float rad = glm::radians(pin.angle);
  return glm::dot(pin.end - pin.pos, glm::vec2{std::cos(rad), std::sin(rad)}) >= 0 ? 1.0f : -1.0f;
}

// Measured from the stick's centre: length 1.5 with inset 0.2 lands 0.55 out. An inset beyond half
// the length stops at the centre and never crosses to the other half.
glm::vec2 PinStickPoint(const LevelPin& pin, float inset) {
  const float rad = glm::radians(pin.angle);
  const glm::vec2 axis{std::cos(rad), std::sin(rad)};
  return pin.pos + axis * (PinPullSide(pin) * std::max(0.0f, pin.length * 0.5f - inset));
}

// Covers starting positions only; where pins slide to and the zones don't widen the result. The
// cup is always added, so the rectangle is never left inside out.
LevelRect LevelBounds(const LevelData& level) {
  Extent e;
  for (const auto& w : level.walls) e.AddBox(w.pos, w.size, w.angle);
  for (const auto& s : level.spikes) e.AddBox(s.pos, s.size, s.angle);
  // A pin's ring sits past one end of its stick.
  for (const auto& p : level.pins) e.AddBox(p.pos, {p.length + 0.7f, 0.5f}, p.angle);
  for (auto b : level.coloredBalls) e.AddDisc(b, level.ballScale * 0.5f);
  for (auto b : level.greyBalls) e.AddDisc(b, level.ballScale * 0.5f);
  for (auto b : level.bombs) e.AddDisc(b, 0.3f);
  for (const auto& b : level.balloons) e.AddDisc(b.pos, b.scale * 0.5f);
  if (level.puzzlePiece) e.AddDisc(*level.puzzlePiece, 0.4f);
  const auto& c = level.cup;
  // The cup's position is the middle of its floor, so two opposite corners are enough: the default
  // cup gives x from -1.1 to 1.1 and y from -4.4 to -2.1.
  e.Add({c.pos.x - c.width * 0.5f, c.pos.y});
  e.Add({c.pos.x + c.width * 0.5f, c.pos.y + c.height + 0.9f});  // the check mark over the cup
  return e.r;
}
