#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
Scheduler* g_current = nullptr;  // the latest made: the running engine's own
}

Scheduler::Scheduler() : previous_(g_current) { g_current = this; }

Scheduler::~Scheduler() {
  Clear();
  if (g_current == this) g_current = previous_;
}

Scheduler& Scheduler::Current() {
  if (!g_current) throw std::logic_error("tasks: no scheduler is running");
  return *g_current;
}

void tasks_detail::Park(const std::weak_ptr<TaskContext>& ctx, std::coroutine_handle<> h, WaitSpec spec) {
  Scheduler::Current().Park(ctx.lock(), h, std::move(spec));
}

Coroutine RunDetached(Task task) { return Scheduler::Current().Start(std::move(task)); }

Coroutine Scheduler::Start(Task task, ObjectId owner, bool stopOnDeactivate) {
  if (!task.valid()) return {};
  auto ctx = std::make_shared<TaskContext>();
  ctx->id = nextId_++;
  ctx->owner = owner;
  ctx->stopOnDeactivate = stopOnDeactivate;
  ctx->root = std::move(task);
  ctx->root.handle().promise().context = ctx;
  live_[ctx->id] = ctx;
  if (owner) ++owned_[OwnerKey(owner)];
  Coroutine c{ctx->id};
  Resume(ctx, ctx->root.handle());
  return c;
}

void Scheduler::Park(const std::shared_ptr<TaskContext>& ctx, std::coroutine_handle<> h, tasks_detail::WaitSpec spec) {
  if (!ctx) throw std::logic_error("tasks: a wait was awaited outside a started task");
  Parked p{ctx, h, std::move(spec)};
  p.frame = Time::frameCount;
  switch (p.spec.kind) {
    case tasks_detail::WaitKind::GameTime: p.target = Time::time + p.spec.seconds; break;
    case tasks_detail::WaitKind::RealTime: p.target = Time::realtimeSinceStartup + p.spec.seconds; break;
    default: break;
  }
  parked_.push_back(std::move(p));
}

bool Scheduler::Due(const Parked& p) const {
  if (Time::frameCount <= p.frame) return false;  // never in the frame the wait began
  switch (p.spec.kind) {
    case tasks_detail::WaitKind::GameTime: return Time::time >= p.target;
    case tasks_detail::WaitKind::RealTime: return Time::realtimeSinceStartup >= p.target;
    case tasks_detail::WaitKind::NextFrame: return true;
    case tasks_detail::WaitKind::Until: return p.spec.until && p.spec.until();
  }
  return false;
}

void Scheduler::ResumeDue() {
  // Walk a snapshot: tasks parked while resuming wait for a later frame.
  std::vector<Parked> batch;
  batch.swap(parked_);
  std::vector<Parked> keep;
  keep.reserve(batch.size());
  for (std::size_t i = 0; i < batch.size(); ++i) {
    auto& p = batch[i];
    if (p.ctx->cancelled) continue;
    bool due = false;
    // A wait condition that throws, whatever it throws, ends its task and nothing else.
    if (!LogAndGoOn("tasks: task", [&] { due = Due(p); })) {
      Cancel(p.ctx);
      continue;
    }
    if (p.ctx->cancelled) continue;  // the condition itself ended the task (hid or stopped its owner)
    if (!due) {
      keep.push_back(std::move(p));
      continue;
    }
    Resume(p.ctx, p.handle);
  }
  // Anything parked during this pass goes after the ones still waiting, in the order parked.
  for (auto& p : parked_) keep.push_back(std::move(p));
  parked_.swap(keep);
  std::erase_if(parked_, [](const Parked& p) { return p.ctx->cancelled; });
}

void Scheduler::Resume(const std::shared_ptr<TaskContext>& ctx, std::coroutine_handle<> h) {
  // Only a suspended frame may be resumed: a running one would be re-entered, a finished one is UB.
  assert(!ctx->running && "a task was resumed from inside itself");
  assert(h && !h.done() && "a finished task was resumed");
  ctx->running = true;
  h.resume();
  ctx->running = false;
  if (ctx->root.done()) {
    Finish(ctx);
  } else if (ctx->cancelled) {
    Cancel(ctx);
  }
}

void Scheduler::Finish(const std::shared_ptr<TaskContext>& ctx) {
  auto& promise = ctx->root.handle().promise();
  if (promise.exception) LogAndGoOn("tasks: task", [&] { std::rethrow_exception(promise.exception); });
  Forget(ctx);
}

bool Scheduler::Forget(const std::shared_ptr<TaskContext>& ctx) {
  if (live_.erase(ctx->id) == 0) return false;
  if (ctx->owner) {
    auto it = owned_.find(OwnerKey(ctx->owner));
    if (it != owned_.end() && --it->second == 0) owned_.erase(it);
  }
  return true;
}

void Scheduler::Cancel(const std::shared_ptr<TaskContext>& ctx) {
  ctx->cancelled = true;
  if (ctx->running) return;  // ends when the running resume returns
  std::erase_if(parked_, [&](const Parked& p) { return p.ctx == ctx; });
  auto keepAlive = ctx;
  Forget(keepAlive);
  keepAlive->root = Task();  // destroys the coroutine frames, child tasks included
}

void Scheduler::Stop(Coroutine c) {
  auto it = live_.find(c.id);
  if (it != live_.end()) Cancel(it->second);
}

void Scheduler::StopOwner(ObjectId owner, bool deactivation) {
  if (!owner || !owned_.count(OwnerKey(owner))) return;
  std::vector<std::shared_ptr<TaskContext>> hit;
  for (auto& [id, ctx] : live_)
    if (ctx->owner == owner && (!deactivation || ctx->stopOnDeactivate)) hit.push_back(ctx);
  std::sort(hit.begin(), hit.end(), [](auto& a, auto& b) { return a->id < b->id; });
  for (auto& ctx : hit) Cancel(ctx);
}

void Scheduler::Clear() {
  parked_.clear();
  auto live = std::move(live_);
  live_.clear();
  owned_.clear();
  for (auto& [id, ctx] : live) {
    ctx->cancelled = true;
    ctx->root = Task();
  }
}
