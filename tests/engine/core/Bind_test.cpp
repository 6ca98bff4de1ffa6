#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"

namespace {

// Writes each call it gets into a log the test owns, so the log outlives the behaviour.
class Listener : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  void HandleLoaded(std::shared_ptr<int> ad) { log->push_back("loaded " + std::to_string(*ad)); }
  void HandleFailed(const std::string& message) { log->push_back("failed " + message); }
  void HandleShown() { log->push_back("shown"); }
};

}  // namespace

TEST(Bind, CallsTheMemberWhileTheObjectLivesAndNothingOnceItIsGone) {
  Engine engine;
  std::vector<std::string> log;
  auto* listener = GameObject::Create("listener")->AddComponent<Listener>();
  listener->log = &log;
  // Held as an SDK holds them: plain std::functions that outlive the object.
  std::function<void(std::shared_ptr<int>)> loaded = Bind(listener, &Listener::HandleLoaded);
  std::function<void(const std::string&)> failed = Bind(Ref<Listener>(listener), &Listener::HandleFailed);
  std::function<void()> shown = Bind(listener, &Listener::HandleShown);

  loaded(std::make_shared<int>(7));
  failed("no fill");
  shown();
  EXPECT_EQ(log, (std::vector<std::string>{"loaded 7", "failed no fill", "shown"}));

  Destroy(listener->gameObject());
  engine.Frame(1 / 60.f);
  log.clear();
  EXPECT_NO_THROW(loaded(std::make_shared<int>(8)));
  EXPECT_NO_THROW(failed("late"));
  EXPECT_NO_THROW(shown());
  EXPECT_TRUE(log.empty()) << "a destroyed object was called";

  std::function<void()> unset = Bind(Ref<Listener>(), &Listener::HandleShown);
  EXPECT_NO_THROW(unset());
}
