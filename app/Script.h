#pragma once
// Automation scripts: timed actions against the running game, one per line.
//
//   wait 2.5                 game seconds
//   waitreal 1               real seconds (goes on while a pop-up has stopped game time)
//   waitfor Pin_1            until an active object or the loaded scene has that name; several names
//   waitfor Game|Pin_1 20      split by | wait for the first of them; the time-out (real seconds,
//                              30 unless given) fails the script
//   click retry              presses and releases a button's visible centre, found by object name...
//   click "Claim"            ...or by the text of its label; fails when the button is off the screen,
//                            not interactable, or something else takes the press there
//   clickif CloseButton      a click when that element is showing and clickable; nothing otherwise
//   press Pin_1              press and release on a scene object by name
//   press 120 640            ...or at a screen point (pixels, origin top-left)
//   key space                a key going down this frame
//   type zuvoAmt 101         types into a text field by object name and ends the edit (the field must be
//                            where a finger can reach it)
//   expect HistoryScreen/statusTxt "Pending"
//                            stops the run unless the object (found by names, each below the one
//                            before) shows exactly this text
//   screenshot shot.png      windowed runs only
//   ad close                 closes the full-screen ad on screen (a rewarded one before it pays, if early)
//   ad click                 taps the full-screen ad on screen, or else the banner
//   ad click banner          taps the banner
//   app background           the app leaves the screen (as a phone's home button), `app foreground` is its return
//
// A step that cannot be done stops the run with exit code 4 and a message naming the line. When the last
// step is done the game quits with code 0, unless --run-for keeps it running.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

struct ScriptStep {
  enum class Kind { Wait, WaitReal, WaitFor, Click, ClickIf, Press, PressAt, Key, Type, Expect, Screenshot, Ad, AppState };
  Kind kind = Kind::Wait;
  double seconds = 0;
  std::string target;
  std::string text;                // what a type step types or an expect step looks for
  std::vector<std::string> names;  // waitfor: any of these ends the wait
  float x = 0, y = 0;
  int line = 0;
};

struct ScriptError {
  std::string message;
};

/// Parses a script's text; `name` is used in messages.
std::vector<ScriptStep> ParseScript(const std::string& text, const std::string& name, std::optional<ScriptError>& error);

/// What a script step does to the game; the app provides the real one over the UI and input modules.
class ScriptActions {
 public:
  virtual ~ScriptActions() = default;
  /// Each returns an empty string on success, or why it could not be done.
  virtual std::string Click(const std::string& nameOrLabel) = 0;
  /// Whether an active scene object, or the loaded scene, has this name.
  virtual bool Present(const std::string& /*name*/) { return false; }
  virtual std::string PressObject(const std::string& name) = 0;
  virtual std::string PressAt(float x, float y) = 0;
  virtual std::string Key(const std::string& key) = 0;
  virtual std::string Type(const std::string& field, const std::string&) { return "cannot type into \"" + field + "\" here"; }
  virtual std::string Expect(const std::string& object, const std::string&) { return "cannot read \"" + object + "\" here"; }
  virtual std::string Screenshot(const std::string& path) = 0;
  /// "close", "click" or "click banner" on the simulated ad network's ad.
  virtual std::string Ad(const std::string& /*what*/) { return "this run has no ad network"; }
  /// Called every frame before the next step, e.g. to finish a press with its release. Returns true
  /// when it fed a release, which this frame's input routing has yet to deliver: a click lands on
  /// release, so the next step waits for the frame after it.
  virtual bool Tick() { return false; }
};

/// Saves a screenshot of the window to a path; returns why it failed, or "".
using ScreenshotTaker = std::function<std::string(const std::string& path)>;
/// The game's actions; `screenshot` is the window's (a run without one has none, and its screenshot
/// steps fail saying so).
std::unique_ptr<ScriptActions> MakeGameScriptActions(ScreenshotTaker screenshot = {});

/// Runs the steps in the EarlyFrame phase; stops the engine with code 4 on a failed step.
class ScriptRunner : public EngineSystem {
 public:
  [[nodiscard]] int Order() const override { return -100; }
  /// With `quitWhenDone` the engine quits with code 0 once the last step is done.
  void Load(std::vector<ScriptStep> steps, std::string name, std::unique_ptr<ScriptActions> actions,
            bool quitWhenDone = false);
  void EarlyFrame() override;
  static constexpr double kWaitForTimeout = 30.0;
  [[nodiscard]] bool finished() const { return next_ >= steps_.size(); }
  [[nodiscard]] const std::string& failure() const { return failure_; }

 private:
  std::vector<ScriptStep> steps_;
  std::string name_;
  std::unique_ptr<ScriptActions> actions_;
  std::size_t next_ = 0;
  double waitUntil_ = -1;
  bool quitWhenDone_ = false;
  bool done_ = false;
  std::string failure_;
};
