#pragma once
// engine/input: the pointer (mouse as finger) and the keyboard as the game reads them, and the
// PointerRouter that hands a press to the UI first, then to the collider under it.
//
// Input: events are fed (Feed*) by the window layer or an automation script, in EarlyFrame or between
// frames; they are latched once at the start of the frame's reading (PointerRouter's EarlyFrame, which
// runs after the feeders), so every reader in a frame sees the same state. Positions are screen pixels
// with the origin bottom-left.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

struct InputEvent {
  enum class Kind { Pointer, Key, Text };
  Kind kind = Kind::Pointer;
  glm::vec2 position{0.0f};  ///< Pointer: where, screen pixels
  bool down = false;         ///< Pointer, Key: pressed (true) or released
  KeyCode key = KeyCode::None;
  std::string text;          ///< Text: UTF-8 typed
};

class Input {
 public:
  [[nodiscard]] static glm::vec3 mousePosition();
  /// Button 0 only (the finger); other buttons read false.
  [[nodiscard]] static bool GetMouseButton(int button);
  [[nodiscard]] static bool GetMouseButtonDown(int button);
  [[nodiscard]] static bool GetMouseButtonUp(int button);
  [[nodiscard]] static bool GetKey(KeyCode key);
  [[nodiscard]] static bool GetKeyDown(KeyCode key);
  [[nodiscard]] static bool GetKeyUp(KeyCode key);
  /// 1 while the finger is down (and in the frames it goes down or up), else 0.
  [[nodiscard]] static int touchCount();
  /// Text typed this frame.
  [[nodiscard]] static const std::string& inputString();

  /// Pointer at (x, y), pressed or not; a change of `down` is a press or a release.
  static void FeedMouse(float x, float y, bool down);
  static void FeedKey(KeyCode key, bool down);
  static void FeedText(const std::string& utf8);

  /// Makes the events fed so far this frame's state (once per frame; later calls in the same frame
  /// do nothing). Readers call it too, so input works even without the router.
  static void Latch();
  /// This frame's events in the order they were fed.
  [[nodiscard]] static const std::vector<InputEvent>& frameEvents();
  /// Forgets the running engine's input state and pending events (a replay that starts over). Each
  /// engine starts with none: the state is its own.
  static void Reset();
};
