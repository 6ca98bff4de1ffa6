#pragma once
// engine/tasks: coroutine tasks, their waits and the scheduler that resumes them. Uses engine/core only.
//
// Task: a C++20 coroutine the engine resumes on later frames, standing in for the engine's timed tasks.
//
//   Task Blink() { co_await Wait(0.5f); ... }          // game time: stands still at time scale 0
//   behaviour->StartCoroutine(Blink());                  // ends with the object or its deactivation
//   RunDetached(Blink());                                // bound to nothing
//
// When it resumes: a task runs at once up to its first co_await when started. After that it is resumed in
// the frame's task phase (after Update, before tweens and LateUpdate) of the first frame in which its wait
// is over; a wait never ends in the frame it began. An exception that escapes a task is logged as an error
// and ends that task only. Awaiting a Task runs it as a child: its exception rethrows in the parent.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

struct TaskContext;

class [[nodiscard]] Task {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    std::weak_ptr<TaskContext> context;  // weak: the context owns the root task

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto c = h.promise().continuation;
        return c ? c : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Task() { Reset(); }

  [[nodiscard]] bool valid() const noexcept { return static_cast<bool>(handle_); }
  [[nodiscard]] bool done() const noexcept { return !handle_ || handle_.done(); }
  Handle handle() const noexcept { return handle_; }

  // Awaiting a child task: it shares the parent's context, so cancelling the parent ends it too.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
      child.promise().continuation = parent;
      child.promise().context = parent.promise().context;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
    }
  };
  Awaiter operator co_await() & noexcept { return {handle_}; }
  Awaiter operator co_await() && noexcept { return {handle_}; }

 private:
  void Reset() noexcept {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Identifies one started task, for StopCoroutine.
struct Coroutine {
  std::uint64_t id = 0;
  explicit operator bool() const noexcept { return id != 0; }
};

namespace tasks_detail {
enum class WaitKind { GameTime, RealTime, NextFrame, Until };
struct WaitSpec {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;
  std::function<bool()> until;
};
void Park(const std::weak_ptr<TaskContext>& ctx, std::coroutine_handle<> h, WaitSpec spec);

struct WaitAwaiter {
  WaitSpec spec;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    Park(h.promise().context, h, std::move(spec));
  }
  void await_resume() const noexcept {}
};
}  // namespace tasks_detail

/// Waits `seconds` of game time (scaled; stands still at time scale 0).
inline tasks_detail::WaitAwaiter Wait(double seconds) {
  return {{tasks_detail::WaitKind::GameTime, seconds, {}}};
}
/// Waits `seconds` of real (unscaled) time.
inline tasks_detail::WaitAwaiter WaitRealtime(double seconds) {
  return {{tasks_detail::WaitKind::RealTime, seconds, {}}};
}
/// Waits for a number of milliseconds of real time, resumed on the main thread.
inline tasks_detail::WaitAwaiter Delay(int milliseconds) {
  return {{tasks_detail::WaitKind::RealTime, milliseconds / 1000.0, {}}};
}
/// Resumes in the next frame's task phase.
inline tasks_detail::WaitAwaiter NextFrame() { return {{tasks_detail::WaitKind::NextFrame, 0, {}}}; }
/// Checked once a frame in the task phase; resumes in the first frame it answers true.
inline tasks_detail::WaitAwaiter WaitUntil(std::function<bool()> done) {
  return {{tasks_detail::WaitKind::Until, 0, std::move(done)}};
}

/// Starts a task bound to no object; it runs until it ends (or the engine shuts down).
Coroutine RunDetached(Task task);
