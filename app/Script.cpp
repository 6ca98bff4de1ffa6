/*
 * Parses script text into steps and plays them against the running game. ParseScript checks the
 * form of the whole text first, so a malformed line is reported before any step runs. ScriptRunner
 * then keeps a position in the list and, on each EarlyFrame, carries out steps through
 * ScriptActions until one has to wait for a later frame. Load has to come first, as EarlyFrame
 * does nothing without actions. The first failed step records a message, asks the engine to quit
 * and ends the playing.
 */
#include "app/Script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

std::string Trim(const std::string& s) {
  // The \r is in the set so that lines ending in CRLF parse the same as plain ones.
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The rest of a line as one argument: a quoted text loses its quotes.
std::string Argument(const std::string& rest) {
  std::string r = Trim(rest);
  // The size test keeps a lone quote mark from counting as both the opening and the closing one.
  // Quotes inside the text stay.
  if (r.size() >= 2 && r.front() == '"' && r.back() == '"') return r.substr(1, r.size() - 2);
  return r;
}

// Negative numbers pass here; callers set their own range: wait allows 0, a waitfor time-out must
// be above it.
bool ToDouble(const std::string& s, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

}  // namespace

// An empty result can mean an error or a script without steps, so callers must look at `error` to
// tell them apart.
std::vector<ScriptStep> ParseScript(const std::string& text, const std::string& name, std::optional<ScriptError>& error) {
  std::vector<ScriptStep> steps;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so the number in a message matches the line in the file.
    ++lineNo;
    std::string line = Trim(raw);
    // A # starts a comment only as the first visible character; later in a line it belongs to the
    // argument.
    if (line.empty() || line[0] == '#') continue;
    auto space = line.find_first_of(" \t");
    std::string verb = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    std::string arg = Argument(rest);
    ScriptStep s;
    s.line = lineNo;
    // This only fills in `error`; each use has to be followed by a return.
    auto fail = [&](const std::string& why) {
      error = ScriptError{"script " + name + ":" + std::to_string(lineNo) + ": " + why};
    };
    if (verb == "wait" || verb == "waitreal") {
      s.kind = verb == "wait" ? ScriptStep::Kind::Wait : ScriptStep::Kind::WaitReal;
      if (!ToDouble(arg, s.seconds) || s.seconds < 0) {
        fail("wait needs a number of seconds");
        return {};
      }
    } else if (verb == "waitfor") {
      s.kind = ScriptStep::Kind::WaitFor;
      // Split on blanks, so a name here cannot contain a space. "Game|Pin_1 20" gives the target
      // Game|Pin_1, the time-out 20 and an empty extra; below, the target becomes the names Game
      // and Pin_1.
      std::istringstream words(arg);
      std::string timeout, extra;
      words >> s.target >> timeout >> extra;
      s.seconds = ScriptRunner::kWaitForTimeout;
      if (!extra.empty() || (!timeout.empty() && (!ToDouble(timeout, s.seconds) || s.seconds <= 0))) {
        fail("waitfor needs a name and at most a time-out in seconds");
        return {};
      }
      std::istringstream alternatives(s.target);
      for (std::string n; std::getline(alternatives, n, '|');)
        if (!n.empty()) s.names.push_back(n);
      // Empty pieces were dropped above, so A||B is two names but a lone | leaves none and is
      // refused. A missing target is left to the common check after the chain.
      if (!s.target.empty() && s.names.empty()) {
        fail("waitfor needs a name");
        return {};
      }
    } else if (verb == "click" || verb == "clickif") {
      s.kind = verb == "click" ? ScriptStep::Kind::Click : ScriptStep::Kind::ClickIf;
      s.target = arg;
    } else if (verb == "press") {
      std::istringstream xy(arg);
      double x, y;
      std::string extra;
      // Exactly two numbers make a point. With anything else, such as Pin_1 or a third word, the
      // whole argument is taken as an object name.
      if (xy >> x >> y && !(xy >> extra)) {
        s.kind = ScriptStep::Kind::PressAt;
        s.x = static_cast<float>(x);
        s.y = static_cast<float>(y);
      } else {
        s.kind = ScriptStep::Kind::Press;
        s.target = arg;
      }
    } else if (verb == "key") {
      s.kind = ScriptStep::Kind::Key;
      s.target = arg;
    } else if (verb == "type" || verb == "expect") {
      s.kind = verb == "type" ? ScriptStep::Kind::Type : ScriptStep::Kind::Expect;
      // The first word is the target and keeps any quotes; just the remainder is unquoted. So the
      // text may hold spaces but the target may not, and a missing text is stored as empty.
      const std::string r = Trim(rest);
      const auto gap = r.find_first_of(" \t");
      s.target = r.substr(0, gap);
      s.text = gap == std::string::npos ? "" : Argument(r.substr(gap + 1));
    } else if (verb == "ad") {
      s.kind = ScriptStep::Kind::Ad;
      s.target = arg;
      if (arg != "close" && arg != "click" && arg != "click banner") {
        fail("ad needs close, click or click banner");
        return {};
      }
    } else if (verb == "screenshot") {
      s.kind = ScriptStep::Kind::Screenshot;
      s.target = arg;
    } else if (verb == "app") {
      s.kind = ScriptStep::Kind::AppState;
      s.target = arg;
      if (arg != "background" && arg != "foreground") {
        fail("app needs background or foreground");
        return {};
      }
    } else {
      fail("unknown step \"" + verb + "\"");
      return {};
    }
    // The kinds left out carry numbers instead of a target. A bare press also ends up here, since
    // it was stored as Press with an empty name.
    if (s.kind != ScriptStep::Kind::Wait && s.kind != ScriptStep::Kind::WaitReal && s.kind != ScriptStep::Kind::PressAt &&
        s.target.empty()) {
      fail(verb + " needs an argument");
      return {};
    }
    steps.push_back(std::move(s));
  }
  return steps;
}

void ScriptRunner::Load(std::vector<ScriptStep> steps, std::string name, std::unique_ptr<ScriptActions> actions,
                        bool quitWhenDone) {
  steps_ = std::move(steps);
  quitWhenDone_ = quitWhenDone;
  done_ = false;
  name_ = std::move(name);
  actions_ = std::move(actions);
  next_ = 0;
  // A negative value means that no wait has started; EarlyFrame sets the end time when it first
  // reaches a waiting step.
  waitUntil_ = -1;
}

void ScriptRunner::EarlyFrame() {
  if (!actions_ || !failure_.empty()) return;
  // A true answer means a mouse release was just fed, so this frame does no step. A key release
  // alone does not hold the next step back.
  if (actions_->Tick()) return;
  auto stop = [&](const ScriptStep& s, const std::string& why) {
    failure_ = "script " + name_ + ":" + std::to_string(s.line) + ": " + why;
    Log::Error(failure_);
    Engine::Current().RequestQuit(4);
  };
  // Do every step that is due now; a wait, a press or a key (which need a frame for their release) ends the turn.
  while (next_ < steps_.size()) {
    const ScriptStep& s = steps_[next_];
    if (s.kind == ScriptStep::Kind::Wait || s.kind == ScriptStep::Kind::WaitReal) {
      const double now = s.kind == ScriptStep::Kind::Wait ? Time::time : Time::unscaledTime;
      // The wait counts from the frame that first reaches the step: wait 2.5 reached at 4.0 ends
      // at 6.5. The small tolerance below keeps rounding from costing an extra frame, and once it
      // is over the next step runs in the same frame.
      if (waitUntil_ < 0) waitUntil_ = now + s.seconds;
      if (now + 1e-9 < waitUntil_) return;
      waitUntil_ = -1;
      ++next_;
      continue;
    }
    if (s.kind == ScriptStep::Kind::WaitFor) {
      // Real time: a pop-up that stops game time must not stop the time-out.
      if (waitUntil_ < 0) waitUntil_ = Time::unscaledTime + s.seconds;
      const bool found = std::any_of(s.names.begin(), s.names.end(), [&](const auto& n) { return actions_->Present(n); });
      if (!found) {
        // The time-out is tested only after the search has failed, so a name that appears on the
        // very last frame still counts.
        if (Time::unscaledTime + 1e-9 >= waitUntil_) {
          std::ostringstream secs;
          secs << s.seconds;
          stop(s, "waitfor " + s.target + ": nothing of that name showed within " + secs.str() + " s");
        }
        return;
      }
      waitUntil_ = -1;
      ++next_;
      continue;
    }
    std::string why;
    switch (s.kind) {
      case ScriptStep::Kind::Click: why = actions_->Click(s.target); break;
      case ScriptStep::Kind::ClickIf:
        // The reason Click returns is dropped, so an element that is present but cannot be clicked
        // does not stop the run.
        if (actions_->Present(s.target)) actions_->Click(s.target);
        break;
      case ScriptStep::Kind::Press: why = actions_->PressObject(s.target); break;
      case ScriptStep::Kind::PressAt: why = actions_->PressAt(s.x, s.y); break;
      case ScriptStep::Kind::Key: why = actions_->Key(s.target); break;
      case ScriptStep::Kind::Type: why = actions_->Type(s.target, s.text); break;
      case ScriptStep::Kind::Expect: why = actions_->Expect(s.target, s.text); break;
      case ScriptStep::Kind::Screenshot: why = actions_->Screenshot(s.target); break;
      case ScriptStep::Kind::Ad: why = actions_->Ad(s.target); break;
      case ScriptStep::Kind::AppState: Engine::Current().SetApplicationInBackground(s.target == "background"); break;
      // These were dealt with above and never reach the switch; they are listed so that it names
      // every kind.
      case ScriptStep::Kind::Wait:
      case ScriptStep::Kind::WaitReal:
      case ScriptStep::Kind::WaitFor: break;
    }
    // The position moves on before the failure check, so finished() can be true after a failed
    // last step; failure() tells the difference.
    ++next_;
    if (!why.empty()) {
      stop(s, why);
      return;
    }
    // Each of these needs a frame for its release before the next step.
    if (s.kind == ScriptStep::Kind::Press || s.kind == ScriptStep::Kind::PressAt || s.kind == ScriptStep::Kind::Click ||
        s.kind == ScriptStep::Kind::ClickIf || s.kind == ScriptStep::Kind::Key || s.kind == ScriptStep::Kind::Ad)
      return;
  }
  // After a final click this is reached two frames later: one frame feeds the release, the next
  // quits. done_ keeps the quit request from being repeated on further frames.
  if (quitWhenDone_ && !done_) {
    done_ = true;
    Log::Info("script " + name_ + ": done");
    Engine::Current().RequestQuit(0);
  }
}
