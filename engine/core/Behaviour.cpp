/*
 * Turns enabling, coroutines and delayed calls on a behaviour into requests to the current engine
 * and its scheduler. Each task is started under this behaviour's id, which is how the engine finds
 * and ends it later. The last argument of Start separates coroutines (true), which end when the
 * object is hidden, from invokes (false), which outlast that.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

Behaviour::Behaviour() { behaviour_ = this; }
Behaviour::~Behaviour() = default;

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() && !gameObject()->destroying() && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  // Stored before Activate, which reads enabled() to decide on OnEnable. On an inactive object
  // only the flag changes; the engine reads it when the object is shown.
  enabled_ = value;
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  // While a prefab is built, Activate waits for the whole tree; a disable counts at once, so a
  // behaviour that had its OnEnable gets its OnDisable.
  if (value)
    Engine::Current().Activate(this);
  else
    Engine::Current().Deactivate(this);
}

Coroutine Behaviour::StartCoroutine(Task task) {
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the game object '" + (gameObject() ? name() : std::string("?")) +
               "' is inactive!");
    return {};
  }
  return Engine::Current().scheduler().Start(std::move(task), id(), true);
}

void Behaviour::StopCoroutine(Coroutine c) { Engine::Current().scheduler().Stop(c); }

void Behaviour::StopAllCoroutines() {
  // Invokes are kept: they are cancelled by CancelInvoke or the object's end.
  auto& s = Engine::Current().scheduler();
  s.StopOwner(id(), true);
}

namespace {
Task InvokeTask(std::function<void()> fn, double delay) {
  co_await Wait(delay);
  fn();
}
// With first = 1 and every = 2, fn runs at about 1, 3 and 5 seconds, until the task is stopped.
Task InvokeRepeatingTask(std::function<void()> fn, double first, double every) {
  co_await Wait(first);
  for (;;) {
    LogAndGoOn("engine: InvokeRepeating", fn);
    co_await Wait(every);
  }
}
}  // namespace

void Behaviour::Invoke(std::function<void()> fn, double seconds) {
  // Drops handles of completed calls first, so a behaviour that invokes often doesn't grow its
  // list without end.
  ForgetFinishedInvokes();
  invokes_.push_back(Engine::Current().scheduler().Start(InvokeTask(std::move(fn), seconds), id(), false));
}

void Behaviour::InvokeRepeating(std::function<void()> fn, double first, double every) {
  ForgetFinishedInvokes();
  invokes_.push_back(Engine::Current().scheduler().Start(InvokeRepeatingTask(std::move(fn), first, every), id(), false));
}

void Behaviour::ForgetFinishedInvokes() {
  auto& s = Engine::Current().scheduler();
  std::erase_if(invokes_, [&](Coroutine c) { return !s.IsRunning(c); });
}

void Behaviour::CancelInvoke() {
  for (auto c : invokes_) Engine::Current().scheduler().Stop(c);
  invokes_.clear();
}
