/*
 * Changes the settings of a tween that something else owns. Each setter hands a small lambda to
 * With, which locks the weak pointer, writes the fields of the shared Tween directly and returns
 * the handle so calls can be chained. Kill and IsActive lock the pointer themselves; on an expired
 * one they do nothing or return false.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/core/Object.h"

namespace tween {

template <class F>
TweenHandle& TweenHandle::With(F&& f) {
  if (auto t = tween_.lock(); t && t->active()) f(*t);
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  return With([&](Tween& t) { t.ease = ease; });
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot) {
  return With([&](Tween& t) {
    t.ease = ease;
    t.overshoot = overshoot;
  });
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot, float period) {
  return With([&](Tween& t) {
    t.ease = ease;
    t.overshoot = overshoot;
    t.period = period;
  });
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  return With([&](Tween& t) { t.delay = seconds; });
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  return With([&](Tween& t) {
    // Any negative count is stored as -1, so -5 also means endless.
    t.loops = loops < 0 ? -1 : loops;
    t.loopType = type;
  });
}

TweenHandle& TweenHandle::SetUpdate(bool realTime) {
  return With([&](Tween& t) { t.realTime = realTime; });
}

TweenHandle& TweenHandle::SetTarget(const Object* target) {
  return With([&](Tween& t) {
    t.targetId = target ? target->id() : ObjectId{};
    // Id and key replace each other, so a retargeted tween is no longer found by its old key.
    t.targetKey = nullptr;
  });
}

TweenHandle& TweenHandle::SetTarget(const void* key) {
  return With([&](Tween& t) {
    t.targetId = {};
    t.targetKey = key;
  });
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
  return With([&](Tween& t) { t.onUpdate = std::move(fn); });
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  return With([&](Tween& t) { t.onComplete = std::move(fn); });
}

void TweenHandle::Kill(bool complete) {
  if (auto t = tween_.lock()) t->Kill(complete);
}

bool TweenHandle::IsActive() const {
  auto t = tween_.lock();
  return t && t->active();
}

}  // namespace tween
