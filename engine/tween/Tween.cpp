#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace tween {
namespace {

// Frame times are floats summed in doubles: allow for the rounding so 30 frames of 1/60 s are 0.5 s.
constexpr double kEpsilon = 1e-6;

// Runs a driver call. A MissingReference means the tween's object is gone: the tween stops silently,
// like one whose target was destroyed. Anything else is a fault worth a log line.
bool RunDriver(const std::function<void()>& fn) {
  bool targetGone = false;
  const bool ran = LogAndGoOn("tween: driver", [&] {
    try {
      fn();
    } catch (const MissingReference&) {
      targetGone = true;
    }
  });
  return ran && !targetGone;
}

}  // namespace

Tween::Tween(float duration_, std::function<void()> begin, std::function<void(float)> apply)
    : duration(duration_), begin_(std::move(begin)), apply_(std::move(apply)) {}

bool Tween::TargetAlive() const noexcept { return !targetId || Object::Resolve(targetId) != nullptr; }

void Tween::Begin() {
  started_ = true;
  if (begin_ && !RunDriver(begin_)) killed_ = true;
}

bool Tween::Write(float progress) {
  if (RunDriver([&] { apply_(progress); })) return true;
  killed_ = true;
  return false;
}

bool Tween::ApplyAt(int loop, double position) {
  double p = duration > 0 ? std::clamp(position / duration, 0.0, 1.0) : 1.0;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) p = 1.0 - p;
  return Write(Evaluate(ease, static_cast<float>(p), overshoot, period));
}

void Tween::Step(double dt) {
  if (killed_) return;
  if (!TargetAlive()) {
    killed_ = true;
    return;
  }
  if (!started_) {
    delayed_ += dt;
    if (delayed_ < delay - kEpsilon) return;
    dt = std::max(0.0, delayed_ - delay);  // what is left of this frame after the delay
    Begin();
    if (killed_) return;
  } else if (dt <= 0) {
    return;  // the clock stands still (time scale 0): nothing changes
  }

  position_ += dt;
  bool finished = duration <= 0;
  while (!finished && position_ >= duration - kEpsilon) {
    if (loops >= 0 && loop_ + 1 >= std::max(loops, 1)) {
      finished = true;
    } else {
      position_ = std::max(0.0, position_ - duration);
      ++loop_;
    }
  }
  if (!ApplyAt(loop_, finished ? duration : position_)) return;
  if (onUpdate) {
    auto fn = onUpdate;  // the callback may replace it
    LogAndGoOn("tween: OnUpdate", fn);
  }
  if (finished && !killed_) Finish();
}

void Tween::Finish() {
  killed_ = true;
  if (onComplete) {
    auto fn = std::move(onComplete);
    LogAndGoOn("tween: OnComplete", fn);
  }
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete && TargetAlive()) {
    if (!started_) Begin();
    int last = loops < 0 ? loop_ : std::max(loops, 1) - 1;
    if (!killed_ && ApplyAt(last, duration)) {
      Finish();
      return;
    }
  }
  killed_ = true;
}

}  // namespace tween
