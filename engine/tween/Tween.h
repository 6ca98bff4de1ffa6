#pragma once
// Tween: one running tween: its settings, its clock and what it writes. The TweenSystem steps it once
// a frame; game code shapes it through a TweenHandle.
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace tween {

enum class LoopType {
  Restart,  ///< every loop plays from the start value again
  Yoyo,     ///< every other loop plays backwards
};

class Tween {
 public:
  /// `begin` reads the start values when the delay is over; `apply` writes the value for an eased
  /// progress (0 = start, 1 = end). A MissingReference from either means the target is gone.
  Tween(float duration, std::function<void()> begin, std::function<void(float)> apply);

  float duration;            ///< seconds per loop
  float delay = 0;           ///< seconds before the first loop (once, not per loop)
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  float period = 0;
  int loops = 1;             ///< number of plays; -1 = without end
  LoopType loopType = LoopType::Restart;
  bool realTime = false;     ///< unscaled time: runs on at time scale 0
  ObjectId targetId;         ///< scene object the tween belongs to; it stops when that is destroyed
  const void* targetKey = nullptr;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  /// Advances by `dt` seconds of its own clock (game or real time).
  void Step(double dt);
  /// Ends the tween; with `complete` it first jumps to its end value and calls OnComplete.
  void Kill(bool complete);
  [[nodiscard]] bool active() const noexcept { return !killed_; }
  [[nodiscard]] bool started() const noexcept { return started_; }
  /// False once the scene object it belongs to has been destroyed.
  [[nodiscard]] bool TargetAlive() const noexcept;

 private:
  void Begin();
  /// Writes the value at `position` seconds into loop `loop`; false when the target is gone.
  bool ApplyAt(int loop, double position);
  bool Write(float progress);
  void Finish();

  std::function<void()> begin_;
  std::function<void(float)> apply_;
  double delayed_ = 0;   // seconds of delay served
  double position_ = 0;  // seconds into the current loop
  int loop_ = 0;         // loops already played through
  bool started_ = false;
  bool killed_ = false;
};

}  // namespace tween
