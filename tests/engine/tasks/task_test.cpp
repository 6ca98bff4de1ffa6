/*
 * Runs coroutine tasks on the engine's scheduler and checks when they resume, what ends them and
 * how errors travel. Tasks are started detached or on a behaviour, then the engine is stepped by
 * frames or seconds. Counters and flags show how far each task got, and LiveCount shows whether
 * the scheduler still holds any.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

// Never finishes by itself, so it shows whether something else ended it.
Task Counter(int& ticks, double every) {
  for (;;) {
    co_await Wait(every);
    ++ticks;
  }
}

TEST(Tasks, GameTimeWaitStandsStillAtTimeScaleZeroRealTimeGoesOn) {
  Engine e;
  int game = 0, real = 0;
  RunDetached(Counter(game, 0.1));
  // The counter is a parameter and not a capture: parameters are kept in the coroutine's frame,
  // while captures would go with the temporary lambda.
  RunDetached([](int& n) -> Task {
    for (;;) {
      co_await WaitRealtime(0.1);
      ++n;
    }
  }(real));
  // Ending between two ticks keeps the count clear of rounding: five waits of 0.1 fit into 0.55
  // seconds.
  e.RunFor(0.55);
  EXPECT_EQ(game, 5);
  EXPECT_EQ(real, 5);
  Time::timeScale = 0;
  e.RunFor(1.0);
  EXPECT_EQ(game, 5);
  // 1.55 real seconds have passed, which makes 15 ticks.
  EXPECT_EQ(real, 15);
}

TEST(Tasks, StartRunsToFirstWaitAndWaitsNeverEndInTheirOwnFrame) {
  Engine e;
  int step = 0;
  RunDetached([](int& s) -> Task {
    s = 1;
    co_await Wait(0);
    s = 2;
    co_await NextFrame();
    s = 3;
  }(step));
  // The body has already run up to its first wait, before any frame.
  EXPECT_EQ(step, 1);
  e.Frame(1 / 60.f);
  EXPECT_EQ(step, 2);
  e.Frame(1 / 60.f);
  EXPECT_EQ(step, 3);
  EXPECT_EQ(e.scheduler().LiveCount(), 0u);
}

class Owner : public Behaviour {
 public:
  int ticks = 0;
  void Begin() { StartCoroutine(Counter(ticks, 0.05)); }
};

TEST(Tasks, TaskOnBehaviourEndsWhenObjectDeactivatedOrDestroyed) {
  Engine e;
  auto* go = GameObject::Create("o");
  auto* o = go->AddComponent<Owner>();
  o->Begin();
  e.RunFor(0.2);
  int seen = o->ticks;
  EXPECT_GT(seen, 0);
  go->SetActive(false);
  e.RunFor(0.2);
  EXPECT_EQ(o->ticks, seen);
  EXPECT_EQ(e.scheduler().LiveCount(), 0u);

  // Activating the object again starts nothing here, so Begin is called for a new task that
  // Destroy can end.
  go->SetActive(true);
  o->Begin();
  Destroy(go);
  e.RunFor(0.2);
  EXPECT_EQ(e.scheduler().LiveCount(), 0u);
}

TEST(Tasks, StartingOnInactiveObjectIsAnError) {
  Engine e;
  ScopedLogRecorder log;
  auto* go = GameObject::Create("o");
  auto* o = go->AddComponent<Owner>();
  go->SetActive(false);
  o->Begin();
  EXPECT_TRUE(log->Contains("inactive", LogLevel::Error));
  EXPECT_EQ(e.scheduler().LiveCount(), 0u);
}

// Throws only after a wait, so the error comes up while the scheduler is resuming the task and not
// in the call that started it.
Task Failing() {
  co_await Wait(0.1);
  throw std::runtime_error("child failed");
}

TEST(Tasks, ExceptionEndsOnlyThatTaskAndPassesThroughParents) {
  Engine e;
  ScopedLogRecorder log;
  bool after = false;
  int other = 0;
  RunDetached([](bool& a) -> Task {
    co_await Failing();
    a = true;
  }(after));
  RunDetached(Counter(other, 0.05));
  e.RunFor(0.5);
  EXPECT_FALSE(after);
  EXPECT_TRUE(log->Contains("task: child failed", LogLevel::Error));
  // About two ticks fit in before the failure at 0.1 seconds, so more than five means that the
  // other task went on.
  EXPECT_GT(other, 5);
}

TEST(Tasks, AConditionThrowingAnythingEndsOnlyItsTask) {
  Engine e;
  ScopedLogRecorder log;
  bool after = false;
  int other = 0;
  RunDetached([](bool& a) -> Task {
    co_await WaitUntil([]() -> bool { throw 42; });  // not a std::exception
    a = true;
  }(after));
  RunDetached(Counter(other, 0.05));
  e.RunFor(0.5);
  EXPECT_FALSE(after);
  EXPECT_TRUE(log->Contains("task: unknown exception", LogLevel::Error));
  EXPECT_GT(other, 5);
}

TEST(Tasks, ChildTaskCompletesIntoParentAndInvokeSurvivesDeactivation) {
  Engine e;
  std::vector<int> order;
  RunDetached([](std::vector<int>& o) -> Task {
    o.push_back(1);
    co_await [](std::vector<int>& o2) -> Task {
      co_await Wait(0.1);
      o2.push_back(2);
    }(o);
    o.push_back(3);
  }(order));
  e.RunFor(0.3);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

  auto* go = GameObject::Create("i");
  auto* b = go->AddComponent<Owner>();
  bool called = false;
  // Unlike a task started with StartCoroutine, this call still comes after the object is switched
  // off.
  b->Invoke([&] { called = true; }, 0.1);
  go->SetActive(false);
  e.RunFor(0.2);
  EXPECT_TRUE(called);
}

TEST(Tasks, WaitUntilIsCheckedEveryFrame) {
  Engine e;
  bool flag = false, resumed = false;
  RunDetached([](bool& f, bool& r) -> Task {
    co_await WaitUntil([&f] { return f; });
    r = true;
  }(flag, resumed));
  e.RunFrames(3);
  EXPECT_FALSE(resumed);
  flag = true;
  e.Frame(1 / 60.f);
  EXPECT_TRUE(resumed);
}

// Gives up waiting by hiding its own object, which ends the task that waits.
class GivesUp : public Behaviour {
 public:
  Task Watch() {
    // The condition ends its own task and then reports true, so the scheduler must notice that the
    // task is gone before resuming it.
    co_await WaitUntil([this] {
      gameObject()->SetActive(false);
      return true;
    });
    ++resumed;
  }
  int resumed = 0;
};

TEST(Tasks, ConditionThatEndsItsOwnTaskDoesNotResumeIt) {
  Engine e;
  auto* b = GameObject::Create("watcher")->AddComponent<GivesUp>();
  b->StartCoroutine(b->Watch());
  e.RunFrames(2);
  EXPECT_EQ(b->resumed, 0);
  EXPECT_EQ(e.scheduler().LiveCount(), 0u);
}

}  // namespace
