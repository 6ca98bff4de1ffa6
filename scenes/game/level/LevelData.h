#pragma once
// The level files (content/levels/*.json): what the editor would hold for one pin level, and the pulls
// that win it. World units; the board spans about x -3..3, y -5.5..5.5, in the z = 0 plane.
//
// Fields other parts of the game read: a pin's "golden" (true: the special pin bonus, never part of the
// solution; at most one per level) and the level's "puzzlePiece" ([x, y]: where the level shows a
// puzzle piece, absent when it has none; the level's isPuzzlePiece follows it). Both are written by
// ovaro-levels generate; a hand-made change to a level file is lost when the levels are generated again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

struct LevelBox {
  glm::vec2 pos{0.0f};
  glm::vec2 size{1.0f, 0.2f};
  float angle = 0;  ///< degrees about z
  bool operator==(const LevelBox&) const = default;
};

struct LevelPin {
  glm::vec2 pos{0.0f};
  float length = 1.5f;
  float angle = 0;  ///< degrees about z; 0 lies along +x
  glm::vec2 end{0.0f};  ///< where the pin slides to when pulled (world)
  bool tutorial = false;
  int pinID = 0;
  bool golden = false;  ///< opens the special pin screen when pulled; never part of a solution
  bool exit = false;    ///< closes a designed exit in the board's wall (a bomb is sent out through it)
  bool operator==(const LevelPin&) const = default;
};

struct LevelBalloon {
  glm::vec2 pos{0.0f};
  bool colored = true;
  int balls = 5;        ///< small balls it bursts into
  float ballSize = 0.3f;
  float scale = 0.8f;   ///< diameter of the balloon
  bool operator==(const LevelBalloon&) const = default;
};

struct LevelZone {
  std::string tag;  ///< "Destroyer", "CupEntry" or "EntryBorder"
  LevelBox box;
  bool operator==(const LevelZone&) const = default;
};

struct LevelCup {
  glm::vec2 pos{0.0f, -4.4f};  ///< centre of the cup's floor
  float width = 2.2f;
  float height = 1.4f;
  float holderRise = 1.0f;  ///< how far the fill mark rises from the floor once every ball is in
  std::vector<glm::vec2> blastTargets;
  bool operator==(const LevelCup&) const = default;
};

struct LevelPull {
  int pin = 0;
  float at = 0;  ///< seconds after the level starts
  bool operator==(const LevelPull&) const = default;
};

struct LevelData {
  std::string name;
  bool tutorial = false;
  std::vector<int> hands;  ///< pin index each tutorial hand points at, in showing order
  bool hard = false;
  int time = 0;  ///< seconds on a hard level
  int minCoins = 20, maxCoins = 31;
  int background = 0;
  float ballScale = 0.3f;
  int spawnColored = 0, spawnGrey = 0;  ///< balls the spawner makes at its holder's origin
  std::vector<LevelBox> walls;
  std::vector<LevelPin> pins;
  std::vector<glm::vec2> coloredBalls, greyBalls;  ///< balls placed in the holders
  std::vector<glm::vec2> bombs;
  std::vector<LevelBalloon> balloons;
  std::vector<LevelBox> spikes;
  LevelCup cup;
  std::vector<LevelZone> zones;
  std::vector<LevelPull> solution;
  std::optional<glm::vec2> puzzlePiece;  ///< where the level's puzzle piece shows, if it has one
  std::string kind;  ///< what the level brings (the generator's idea), for the record

  [[nodiscard]] int ballCount() const;
  bool operator==(const LevelData&) const = default;
};

/// An axis-aligned world rectangle.
struct LevelRect {
  glm::vec2 min{0.0f}, max{0.0f};
  [[nodiscard]] glm::vec2 size() const { return max - min; }
  [[nodiscard]] glm::vec2 center() const { return (min + max) * 0.5f; }
  [[nodiscard]] bool Contains(const LevelRect& r) const {
    return r.min.x >= min.x && r.min.y >= min.y && r.max.x <= max.x && r.max.y <= max.y;
  }
};

/// What the player sees of a level at its start: walls, spikes, pins with their rings, balls, bombs,
/// balloons, the cup with the check mark over it, and the tutorial hands.
LevelRect LevelBounds(const LevelData& level);

/// Which way along its own axis `pin` is pulled: 1 toward the axis (its angle), -1 against it.
float PinPullSide(const LevelPin& pin);
/// The point on `pin`'s stick `inset` in from the end it is pulled toward (the end with the ring).
glm::vec2 PinStickPoint(const LevelPin& pin, float inset);

/// Reads a level document; on a bad document returns nothing and sets `error`. A file as ovaro-levels
/// writes it is read by ReadWrittenLevel; any other text by ParseLevelDocument.
std::optional<LevelData> ParseLevel(const std::string& json, std::string& error);
/// Reads a level file as ovaro-levels writes it, without a tree of JSON values; nothing for any text it
/// is not sure it reads as ParseLevelDocument does (a fault, a key given twice, an escape in a string, a
/// number where an integer or a flag belongs), which that reader then takes with its own errors.
std::optional<LevelData> ReadWrittenLevel(std::string_view text);
/// The general reader: any JSON document, its faults named by the JSON library.
std::optional<LevelData> ParseLevelDocument(const std::string& json, std::string& error);
std::string WriteLevel(const LevelData& level);
/// Reads content/levels/NNN.json files in number order from `folder`.
std::vector<LevelData> LoadLevelFolder(const std::string& folder, std::string& error);
/// The shipped level folder of this checkout.
std::string LevelFolder();
