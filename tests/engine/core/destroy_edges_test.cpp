#include <gtest/gtest.h>

#include "engine/core/Engine.h"

// What a behaviour may do while its own object, or the whole scene, is being torn down.
namespace {

class Marker : public Behaviour {};

// Adds a component to its own object while that object is being destroyed.
class AddsOnDestroy : public Behaviour {
 public:
  void OnDisable() override { gameObject()->AddComponent<Marker>(); }
  void OnDestroy() override {
    for (int i = 0; i < 8; ++i) gameObject()->AddComponent<Marker>();
  }
};

TEST(DestroyEdges, ComponentsAddedWhileTheObjectIsDestroyedGoWithIt) {
  Engine engine;
  auto* go = GameObject::Create("dying");
  go->AddComponent<AddsOnDestroy>();
  go->AddComponent<Marker>();
  Ref<GameObject> ref(go);
  Destroy(go);
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(FindObjectsOfType<Marker>(true).empty());
}

// Leaves an effect behind when its object goes, as a popping piece would.
class SpawnsOnDestroy : public Behaviour {
 public:
  void OnDestroy() override { GameObject::Create("leftover"); }
};

TEST(DestroyEdges, ObjectsMadeWhileTheOldSceneIsTornDownDoNotLeakIntoTheNewOne) {
  Engine engine;
  engine.RegisterScene(0, "a", [] { GameObject::Create("piece")->AddComponent<SpawnsOnDestroy>(); });
  engine.RegisterScene(1, "b", [] { GameObject::Create("b-object"); });
  engine.LoadSceneNow(0);
  SceneManager::LoadScene(1);
  engine.Frame(1 / 60.f);
  EXPECT_EQ(GameObject::Find("leftover"), nullptr);
  EXPECT_NE(GameObject::Find("b-object"), nullptr);
}

TEST(DestroyEdges, ChildTakenOffAPersistentObjectStaysPersistent) {
  Engine engine;
  engine.RegisterScene(0, "a", [] {});
  engine.RegisterScene(1, "b", [] {});
  engine.LoadSceneNow(0);
  auto* keeper = GameObject::Create("keeper");
  auto* child = GameObject::Create("child", keeper->transform());
  DontDestroyOnLoad(keeper);
  child->transform()->SetParent(nullptr);
  EXPECT_EQ(child->sceneIndex(), -1);
  Ref<GameObject> ref(child);
  SceneManager::LoadScene(1);
  engine.Frame(1 / 60.f);
  EXPECT_TRUE(ref);

  // A scene object moved to the root stays in its scene.
  auto* other = GameObject::Create("scene-object");
  auto* sceneChild = GameObject::Create("scene-child", other->transform());
  sceneChild->transform()->SetParent(nullptr);
  EXPECT_EQ(sceneChild->sceneIndex(), 1);
}

}  // namespace
