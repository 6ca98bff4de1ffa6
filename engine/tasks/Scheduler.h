#pragma once
// The scheduler owns every started task, parks it on its wait and resumes it in the frame's task phase.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

struct TaskContext {
  std::uint64_t id = 0;
  ObjectId owner;                 // empty: detached
  bool stopOnDeactivate = true;   // false for Invoke-style calls, which outlive deactivation
  bool cancelled = false;
  bool running = false;
  Task root;
};

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Starts `task` now: it runs up to its first wait before this returns.
  Coroutine Start(Task task, ObjectId owner = {}, bool stopOnDeactivate = true);
  void Stop(Coroutine c);
  /// Ends the tasks bound to `owner`; with `deactivation` only those that end when the object is hidden.
  void StopOwner(ObjectId owner, bool deactivation = false);
  /// Resumes every task whose wait ended, as of the current frame's clocks.
  void ResumeDue();
  void Clear();
  [[nodiscard]] std::size_t LiveCount() const noexcept { return live_.size(); }
  [[nodiscard]] bool IsRunning(Coroutine c) const { return live_.count(c.id) != 0; }

  /// The scheduler of the running engine; tasks park here.
  static Scheduler& Current();

  void Park(const std::shared_ptr<TaskContext>& ctx, std::coroutine_handle<> h, tasks_detail::WaitSpec spec);

 private:
  struct Parked {
    std::shared_ptr<TaskContext> ctx;
    std::coroutine_handle<> handle;
    tasks_detail::WaitSpec spec;
    double target = 0;
    std::uint64_t frame = 0;
  };
  void Resume(const std::shared_ptr<TaskContext>& ctx, std::coroutine_handle<> h);
  void Finish(const std::shared_ptr<TaskContext>& ctx);
  void Cancel(const std::shared_ptr<TaskContext>& ctx);
  bool Due(const Parked& p) const;
  /// Takes a task out of the live ones and out of its owner's count; false when it was not there.
  bool Forget(const std::shared_ptr<TaskContext>& ctx);
  static std::uint64_t OwnerKey(ObjectId owner) noexcept { return (std::uint64_t{owner.generation} << 32) | owner.index; }

  std::vector<Parked> parked_;
  std::unordered_map<std::uint64_t, std::shared_ptr<TaskContext>> live_;
  /// Live tasks per owner: a scene's teardown stops the tasks of every behaviour it destroys, and
  /// nearly all of them have none, so StopOwner answers those without walking every live task.
  std::unordered_map<std::uint64_t, std::uint32_t> owned_;
  std::uint64_t nextId_ = 1;
  Scheduler* previous_ = nullptr;
};
