#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"

namespace {

// What activeInHierarchy must say: every object from this one up to its root is active itself.
bool WalkedActive(const GameObject* go) {
  for (const Transform* t = go->transform(); t; t = t->parent())
    if (!t->gameObject()->activeSelf()) return false;
  return true;
}

// The kept flag against the walk, for every object, after each change of a sequence.
TEST(HierarchyActive, KeptFlagFollowsEveryActivationAndParentChange) {
  struct Case {
    const char* what;
    std::function<void(GameObject* a, GameObject* b, GameObject* c, GameObject* d)> change;
  };
  // a <- b <- c (a chain), d a root of its own.
  const std::vector<Case> cases = {
      {"hide the root", [](auto* a, auto*, auto*, auto*) { a->SetActive(false); }},
      {"hide the middle, then the root, show the middle", [](auto* a, auto* b, auto*, auto*) {
         b->SetActive(false);
         a->SetActive(false);
         b->SetActive(true);
       }},
      {"move the leaf under a hidden root", [](auto*, auto*, auto* c, auto* d) {
         d->SetActive(false);
         c->transform()->SetParent(d->transform());
       }},
      {"move a hidden branch out to the root level and show its top", [](auto*, auto* b, auto*, auto*) {
         b->SetActive(false);
         b->transform()->SetParent(nullptr);
         b->SetActive(true);
       }},
      {"hide a root, move a live chain under it, show the root again", [](auto* a, auto*, auto*, auto* d) {
         d->SetActive(false);
         a->transform()->SetParent(d->transform());
         d->SetActive(true);
       }},
      {"a child made under a hidden parent", [](auto*, auto*, auto* c, auto*) {
         c->SetActive(false);
         GameObject::Create("e", c->transform());
         c->SetActive(true);
       }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Engine engine;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a->transform());
    auto* c = GameObject::Create("c", b->transform());
    auto* d = GameObject::Create("d");
    k.change(a, b, c, d);
    engine.ForEachObject([](GameObject* go) { EXPECT_EQ(go->activeInHierarchy(), WalkedActive(go)) << go->name; });
  }
}

TEST(CameraMain, FirstEnabledCameraOnAnActiveObjectInHierarchyOrder) {
  Engine engine;
  EXPECT_EQ(Camera::main(), nullptr);
  auto* first = GameObject::Create("first")->AddComponent<Camera>();
  auto* holder = GameObject::Create("holder");
  auto* second = GameObject::Create("second", holder->transform())->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);
  // Hierarchy order, not the order they were made in: a root moved to the end comes after.
  first->transform()->SetParent(holder->transform());
  first->transform()->SetParent(nullptr);
  EXPECT_EQ(Camera::main(), second);
  holder->SetActive(false);
  EXPECT_EQ(Camera::main(), first);
  Destroy(first->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);  // on its way out: no longer the main camera
  engine.RunFrames(1);
  holder->SetActive(true);
  EXPECT_EQ(Camera::main(), second);
  Destroy(second);
  engine.RunFrames(1);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
