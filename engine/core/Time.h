#pragma once
// Frame clocks, written by the engine at the start of each frame. Game time is scaled by timeScale;
// time scale 0 stands game-time waits, tweens and physics steps still. Plain fields the game reads
// directly: one engine runs frames at a time, and each engine sets them back when it is made.
#include <cstdint>

struct Time {
  static inline double time = 0;                  ///< seconds of game time since start
  static inline double unscaledTime = 0;          ///< seconds of real frame time since start
  static inline double realtimeSinceStartup = 0;  ///< seconds; headless runs count fixed frames
  static inline float deltaTime = 0;              ///< seconds of game time this frame
  static inline float unscaledDeltaTime = 0;      ///< seconds of real time this frame
  static inline float timeScale = 1;
  static inline float fixedDeltaTime = 0.02f;     ///< physics step, seconds of game time
  static inline std::uint64_t frameCount = 0;
  static inline bool inFixedStep = false;

  static void Reset() {
    time = unscaledTime = realtimeSinceStartup = 0;
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
    inFixedStep = false;
  }
};
