#pragma once
// TweenHandle: a weak handle to a started tween, with the chainable settings the game calls.
//
//   tween::Scale(coin, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(d).OnComplete([] { ... });
//
// Settings apply at once, also to a tween already running. A handle to a finished or killed tween
// does nothing.
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

class Object;

namespace tween {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  /// `overshoot` for Back eases, or the number of flashes of the Flash family; `period` -1 … 1 for
  /// the Flash family (see Evaluate).
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetEase(Ease ease, float overshoot);
  TweenHandle& SetEase(Ease ease, float overshoot, float period);
  /// Seconds to wait before it starts; start values are read when the wait is over.
  TweenHandle& SetDelay(float seconds);
  /// Number of plays (-1 = without end); Yoyo plays every other one backwards.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// true: real (unscaled) time, runs on at time scale 0; false (the default): game time.
  TweenHandle& SetUpdate(bool realTime);
  /// The scene object (or any key) that Kill(target) finds it by; a scene object that is destroyed
  /// stops it silently.
  TweenHandle& SetTarget(const Object* target);
  TweenHandle& SetTarget(const void* key);
  /// Called after each step, with the new value written.
  TweenHandle& OnUpdate(std::function<void()> fn);
  /// Called once when the last loop ends (or on Kill with complete), never when killed otherwise.
  TweenHandle& OnComplete(std::function<void()> fn);

  void Kill(bool complete = false);
  /// True while the tween waits or plays.
  [[nodiscard]] bool IsActive() const;

 private:
  template <class F>
  TweenHandle& With(F&& f);
  std::weak_ptr<Tween> tween_;
};

}  // namespace tween
