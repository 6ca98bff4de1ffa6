#include <gtest/gtest.h>

#include "engine/core/Engine.h"

// What a behaviour may do while its own object, or the whole scene, is being torn down.
namespace {

// Counts its OnEnable calls against its OnDisable calls, as a behaviour that registers itself would.
int g_enabledMarkers = 0;
class Marker : public Behaviour {
 public:
  void OnEnable() override { ++g_enabledMarkers; }
  void OnDisable() override { --g_enabledMarkers; }
};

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
  g_enabledMarkers = 1;
  Destroy(go);
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(FindObjectsOfType<Marker>(true).empty());
  EXPECT_EQ(g_enabledMarkers, 0) << "a component added while its object was dying was enabled and never disabled";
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

namespace {

class Counts : public Behaviour {
 public:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  int enables = 0;
  int disables = 0;
};

TEST(DestroyEdges, DisablingALiveBehaviourWhileAPrefabIsBuiltStillCallsOnDisable) {
  Engine engine;
  auto* c = GameObject::Create("hud")->AddComponent<Counts>();
  ASSERT_EQ(c->enables, 1);
  Instantiate([c](Transform* parent) {
    c->SetEnabled(false);
    return GameObject::Create("popup", parent);
  });
  EXPECT_EQ(c->disables, 1);
  c->SetEnabled(true);
  EXPECT_EQ(c->enables, 2);
}

}  // namespace

namespace {

class Ticker : public Behaviour {
 public:
  Task Tick() {
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }
  int ticks = 0;
};

// Its OnDestroy starts a task on a behaviour of a child, which went first.
class WakesChildOnDestroy : public Behaviour {
 public:
  void OnDestroy() override {
    if (auto* t = transform()->GetChild(0)->GetComponent<Ticker>()) t->StartCoroutine(t->Tick());
  }
};

TEST(DestroyEdges, ATaskStartedOnAnObjectThatIsGoingGoesWithIt) {
  Engine engine;
  auto* parent = GameObject::Create("parent");
  parent->AddComponent<WakesChildOnDestroy>();
  GameObject::Create("child", parent->transform())->AddComponent<Ticker>();
  Destroy(parent);
  engine.Frame(1 / 60.f);
  EXPECT_EQ(engine.scheduler().LiveCount(), 0u);
  engine.RunFrames(3);  // a task left behind would resume on a deleted behaviour
}

}  // namespace

namespace {

// A screen that hides itself as soon as it is shown.
class HidesOnEnable : public Behaviour {
 public:
  void OnEnable() override { gameObject()->SetActive(false); }
};

class AwakeCounter : public Behaviour {
 public:
  void Awake() override { ++awakes; }
  int awakes = 0;
};

TEST(DestroyEdges, BehavioursOfAnObjectHiddenWhileItIsShownAreNotAwoken) {
  Engine engine;
  auto* go = GameObject::Create("screen");
  go->SetActive(false);
  go->AddComponent<HidesOnEnable>();
  auto* later = go->AddComponent<AwakeCounter>();
  go->SetActive(true);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(later->awakes, 0) << "Awake ran on an inactive object";
}

}  // namespace

namespace {

// Leaves a registered behaviour behind when it goes.
class SpawnsMarkerOnDestroy : public Behaviour {
 public:
  void OnDestroy() override { GameObject::Create("leftover")->AddComponent<Marker>(); }
};

TEST(DestroyEdges, ObjectsMadeWhileTheEngineShutsDownAreDisabledToo) {
  g_enabledMarkers = 0;
  {
    Engine engine;
    GameObject::Create("piece")->AddComponent<SpawnsMarkerOnDestroy>();
  }
  EXPECT_EQ(g_enabledMarkers, 0);
}

}  // namespace

namespace {
// Each one destroyed leaves another that is destroyed at once: destruction never settles.
class ReplacesItselfOnDestroy : public Behaviour {
 public:
  void OnDestroy() override { Destroy(GameObject::Create("again")->AddComponent<ReplacesItselfOnDestroy>()->gameObject()); }
};

void DestroyForever() {
  Engine engine;
  Destroy(GameObject::Create("first")->AddComponent<ReplacesItselfOnDestroy>()->gameObject());
  engine.Frame(1 / 60.f);
}
}  // namespace

TEST(DestroyEdgesDeathTest, DestructionThatNeverSettlesIsAFaultNotASilentStop) {
#ifdef NDEBUG
  ScopedLogRecorder log;
  DestroyForever();
  EXPECT_TRUE(log->Contains("did not settle", LogLevel::Error));
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(DestroyForever(), "did not settle");
#endif
}
