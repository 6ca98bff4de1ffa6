/*
 * Collects input events as they are fed and presents them to the game as one steady picture per
 * frame. Feed calls only add to a pending queue; the first query in a frame latches that queue
 * into held, pressed and released states, and later queries in the same frame see the same
 * answers. Anything fed after that waits for the next frame. The state belongs to the current
 * engine, and Time::frameCount tells when a new frame has begun.
 */
#include "engine/input/Input.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {
struct State {
  std::vector<InputEvent> pending;
  std::vector<InputEvent> frame;
  // Starts at a value no real frame has, so that frame 0 is latched too.
  std::uint64_t latchedFrame = ~std::uint64_t{0};
  glm::vec2 pointer{0.0f};
  glm::vec2 pendingPointer{0.0f};  // where the pointer was last fed
  bool pendingDown = false;  // the pointer state as fed, to tell presses from moves
  bool held = false, downNow = false, upNow = false;
  // pendingKeys follows what has been fed, while the other three hold what the latched frame
  // shows.
  std::set<KeyCode> pendingKeys, keys, keysDown, keysUp;
  std::string typed;
};

// The running engine's input. It goes with its engine: a press fed to one engine, or a key it saw held,
// never reaches the next one.
class InputState : public EngineSystem {
 public:
  State state;
};

State& S() { return Engine::Current().GetSystem<InputState>().state; }

State& Latched() {
  Input::Latch();
  return S();
}
}  // namespace

void Input::Latch() {
  State& s = S();
  if (s.latchedFrame == Time::frameCount) return;
  s.latchedFrame = Time::frameCount;
  s.frame = std::move(s.pending);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  s.pending.clear();
  s.downNow = s.upNow = false;
  s.keysDown.clear();
  s.keysUp.clear();
  s.typed.clear();
  s.pointer = s.pendingPointer;
  // Events are replayed in order. A press and release within one frame set both downNow and upNow
  // and leave held false, so a quick tap is not lost.
  for (auto& e : s.frame) {
    switch (e.kind) {
      case InputEvent::Kind::Pointer:
        (e.down ? s.downNow : s.upNow) = true;
        s.held = e.down;
        break;
      case InputEvent::Kind::Key:
        if (e.down) {
          s.keysDown.insert(e.key);
          s.keys.insert(e.key);
        } else {
          s.keysUp.insert(e.key);
          s.keys.erase(e.key);
        }
        break;
      case InputEvent::Kind::Text:
        s.typed += e.text;
        break;
    }
  }
}

// The reference points into the shared state, and its content is replaced when the next frame is
// latched.
const std::vector<InputEvent>& Input::frameEvents() { return Latched().frame; }

void Input::Reset() { S() = State{}; }

void Input::FeedMouse(float x, float y, bool down) {
  State& s = S();
  s.pendingPointer = {x, y};
  // A move updates the position but queues no event; only a change between up and down does.
  if (down == s.pendingDown) return;  // a move
  s.pendingDown = down;
  s.pending.push_back({InputEvent::Kind::Pointer, s.pendingPointer, down});
}

// A release is dropped unless a press of that key was fed before, so GetKeyUp does not report a
// key that never went down.
void Input::FeedKey(KeyCode key, bool down) {
  State& s = S();
  // Held keys repeat as further presses (backspace held down deletes on).
  if (!down && !s.pendingKeys.count(key)) return;
  if (down) s.pendingKeys.insert(key); else s.pendingKeys.erase(key);
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.down = down;
  e.key = key;
  s.pending.push_back(e);
}

void Input::FeedText(const std::string& utf8) {
  if (utf8.empty()) return;
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  e.text = utf8;
  S().pending.push_back(e);
}

glm::vec3 Input::mousePosition() { return {Latched().pointer, 0.0f}; }
bool Input::GetMouseButton(int button) { return button == 0 && Latched().held; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && Latched().downNow; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Latched().upNow; }
bool Input::GetKey(KeyCode key) { return Latched().keys.count(key) > 0; }
bool Input::GetKeyDown(KeyCode key) { return Latched().keysDown.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return Latched().keysUp.count(key) > 0; }
int Input::touchCount() {
  State& s = Latched();
  // Counts a tap that began and ended within this frame, when held is already false.
  return s.held || s.downNow || s.upNow ? 1 : 0;
}
const std::string& Input::inputString() { return Latched().typed; }
