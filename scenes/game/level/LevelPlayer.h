#pragma once
// LevelPlayer: plays one level headless in a small scene of its own (the game controller, the level
// manager in test mode, the ad facade, sounds without a device, the camera framing the board) with
// pulls at given times, and tells how it ended. A pull is a press on the pin's handle end and a release
// one frame later, fed to the pointer as the window feeds a player's finger, so what takes the press is
// what would take a finger. The level tools, the tests and the benchmarks drive the levels through it.
#include <string>
#include <vector>

#include "scenes/game/level/LevelData.h"

struct PlayResult {
  bool win = false;
  std::string reason;  ///< why it was lost, or "win"
  /// Balls that came to rest out of the cup with every pin but a golden one pulled (where a ball can only
  /// be held by balls jammed across a passage): the level's fault, whatever the order.
  bool jammed = false;
  /// Balls come to rest out of the cup with no pin holding them up, looked for when the play waited after
  /// its last pull and ended undecided or lost by the last-pin wait: "3 balls at rest on a spike's tip at
  /// (0.0, 1.2)"; empty when every ball at rest lies in the cup or in a pocket (on a pin still in place,
  /// or on what such a pin holds), and after a loss that came at once.
  std::string restingOut;
  double seconds = 0;  ///< game time until the result
  int frames = 0;
};

struct PlayOptions {
  unsigned seed = 1;
  /// Seconds of game time after the last pull before giving up (the last-pin loss comes at 6.56).
  double settleSeconds = 8.0;
  /// Looks every frame for a ball inside a wall or pin (a ball that passed through one).
  bool checkPassThrough = true;
  /// When the level is still undecided as long after the last pull as the game's last-pin loss waits,
  /// pulls the pins that are left (not the golden one), one by one, as a player out of moves would.
  bool pullTheRest = false;
};

/// Where a player presses to pull `pin`: on its stick, a little in from the end it is pulled toward
/// (the end with the ring).
glm::vec2 PinPressPoint(const LevelPin& pin);
/// Where the main camera shows `pin`'s press point on the screen, in pixels from the top left.
glm::vec2 PinScreenPoint(const LevelPin& pin);

/// A finger on the pins, fed to the pointer as the window feeds a player's: each press is released on the
/// next frame, and a frame that releases one presses nothing. Call `Lift` before every frame; when it
/// lifted nothing, the finger is free to `Press`.
class PinFinger {
 public:
  /// Releases the press made before the last frame; false when there was none.
  bool Lift();
  /// Presses at `screen` (pixels from the top left), to be released by the next `Lift`.
  void Press(glm::vec2 screen);
  /// A press waits for its release.
  [[nodiscard]] bool down() const { return down_; }

 private:
  bool down_ = false;
  glm::vec2 at_{0.0f};
};

class LevelPlayer {
 public:
  /// Plays `level` with `pulls` (pin index, seconds after start). Needs the preference store open.
  static PlayResult Play(const LevelData& level, const std::vector<LevelPull>& pulls, const PlayOptions& options = {});
  /// Builds the small scene `Play` uses, with `level` as the level manager's test level, in the current engine.
  static void BuildScene(const LevelData& level);
  /// The solution's pins in another order, keeping the solution's times.
  static std::vector<LevelPull> Reorder(const LevelData& level, const std::vector<int>& pinOrder);
};
