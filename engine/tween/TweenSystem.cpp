#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace tween {

TweenSystem& TweenSystem::Current() { return Engine::Current().GetSystem<TweenSystem>(); }

TweenHandle TweenSystem::Add(std::shared_ptr<Tween> tween) {
  TweenHandle handle{std::weak_ptr<Tween>(tween)};
  tweens_.push_back(std::move(tween));
  return handle;
}

template <class Match>
int TweenSystem::KillWhere(Match match, bool complete) {
  // Over a copy: completing one may start or kill others.
  auto snapshot = tweens_;
  int killed = 0;
  for (auto& t : snapshot) {
    if (!t->active() || !match(*t)) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenSystem::Kill(ObjectId target, bool complete) {
  if (!target) return 0;
  return KillWhere([&](const Tween& t) { return t.targetId == target; }, complete);
}

int TweenSystem::Kill(const void* key, bool complete) {
  if (!key) return 0;
  return KillWhere([&](const Tween& t) { return t.targetKey == key; }, complete);
}

std::size_t TweenSystem::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active(); }));
}

void TweenSystem::AfterTasks() {
  // By index over the count at the start: callbacks may add tweens (they wait for the next frame).
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> t = tweens_[i];  // kept alive even if a callback drops the last handle
    t->Step(t->realTime ? Time::unscaledDeltaTime : Time::deltaTime);
  }
  std::erase_if(tweens_, [](const auto& t) { return !t->active(); });
}

}  // namespace tween
