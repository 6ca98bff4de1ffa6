/*
 * Drives an Engine one frame at a time and checks which callbacks behaviours get and in what
 * order, when objects go away, how scenes are swapped and how transforms combine. The probe
 * behaviours push lines such as "root:Awake" through one global pointer, which the fixture aims at
 * its own vector for the length of a test. Tests compare that vector with an exact sequence and
 * clear it first wherever setup has already written to it. Destroy and SceneManager loads do their
 * work inside a later frame, so the checks around them come in pairs, before and after
 * engine.Frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

// Null except while a LifecycleTest runs, so the probes test it before each write. Code that reads
// it without that test belongs inside a fixture test.
std::vector<std::string>* g_journal = nullptr;

// Writes every callback it gets into the shared journal, tagged with its object's name.
class Recorder : public Behaviour {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Off unless a test asks for it, so that sequences about waking and destroying don't fill up
    // with a line per frame.
    if (logUpdates) Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  bool logUpdates = false;

 private:
  void Note(const char* what) {
    if (g_journal) g_journal->push_back(name() + ":" + what);
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_journal = &journal; }
  // Runs before the fixture's members are destroyed, so a callback that comes while the engine is
  // torn down finds null and writes nothing.
  void TearDown() override { g_journal = nullptr; }
  // Declared before the engine and therefore destroyed after it.
  std::vector<std::string> journal;
  Engine engine;
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndEnableWaitForTheWholePrefabThenStartBeforeFirstUpdate) {
  // The builder's return ends the hold on callbacks: both objects are complete by then, and only
  // afterwards does anything wake.
  Instantiate([](Transform* parent) {
    auto* root = GameObject::Create("root", parent);
    root->AddComponent<Recorder>()->logUpdates = true;
    auto* child = GameObject::Create("child", root->transform());
    child->AddComponent<Recorder>();
    EXPECT_TRUE(g_journal->empty()) << "callbacks ran before the prefab was complete";
    return root;
  });
  // Each behaviour gets Awake and OnEnable as a pair before the next one wakes; it is not one pass
  // of Awake followed by one of OnEnable.
  EXPECT_EQ(journal, (Lines{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
  journal.clear();
  engine.Frame(1 / 60.f);
  engine.Frame(1 / 60.f);
  // Two frames give one Start each but two Updates. The child's Updates run unlogged, since only
  // the root set logUpdates.
  EXPECT_EQ(journal, (Lines{"root:Start", "child:Start", "root:Update", "root:Update"}));
}

TEST_F(LifecycleTest, InactiveObjectsAreNotAwokenUntilShownAndReEnableOnEveryShow) {
  auto* go = GameObject::Create("screen");
  go->SetActive(false);
  // Added while the object is already hidden, so even Awake has to wait for the first show.
  go->AddComponent<Recorder>();
  EXPECT_TRUE(journal.empty());
  go->SetActive(true);
  go->SetActive(false);
  go->SetActive(true);
  // Two shows and one hide: Awake appears once, OnEnable twice.
  EXPECT_EQ(journal, (Lines{"screen:Awake", "screen:OnEnable", "screen:OnDisable", "screen:OnEnable"}));
}

// A hidden screen's content made at its first show wakes as the same content built with the screen
// would: the screen's own behaviours first, then the children in order; made once, and never for a
// screen that goes without showing. Every way of showing it: its own flag, its parent's, a new parent.
TEST_F(LifecycleTest, ChildrenMadeAtTheFirstShowWakeAsIfBuiltWithTheirScreen) {
  enum class Show { Itself, ItsParent, MovedUnderAShownParent };
  for (const Show show : {Show::Itself, Show::ItsParent, Show::MovedUnderAShownParent}) {
    // One journal per mode for the same way of showing: [0] with the children made at once, [1]
    // with them made at the first show.
    std::vector<Lines> journals;
    for (const bool atOnce : {true, false}) {
      SCOPED_TRACE(std::string(atOnce ? "made at once, way " : "made at the first show, way ") + std::to_string(static_cast<int>(show)));
      engine.SetChildrenMadeAtOnce(atOnce);
      journal.clear();
      GameObject *holder = nullptr, *shelf = nullptr, *screen = nullptr;
      int made = 0;
      {
        // The recorder goes on while the screen is still active, and the screen is hidden only
        // afterwards. The scope holds the callbacks back until its closing brace, by which time
        // the screen is hidden; that is why the journal is still empty below.
        Engine::BuildScope scope(engine);
        holder = GameObject::Create("holder");
        shelf = GameObject::Create("shelf");
        // For the third way the screen starts under the shelf, which is hidden, and is later moved
        // to the holder, which stays shown.
        screen = GameObject::Create("screen", (show == Show::MovedUnderAShownParent ? shelf : holder)->transform());
        screen->AddComponent<Recorder>();
        (show == Show::Itself ? screen : show == Show::ItsParent ? holder : shelf)->SetActive(false);
        screen->MakeChildrenOnFirstShow([&made](Transform* t) {
          ++made;
          auto* a = GameObject::Create("a", t);
          a->AddComponent<Recorder>();
          GameObject::Create("a1", a->transform())->AddComponent<Recorder>();
          GameObject::Create("b", t)->AddComponent<Recorder>();
        });
        screen->AddComponent<Recorder>();  // a behaviour added after the content was asked for
      }
      // Only direct children count: a and b make 2, while a1 sits one level down under a.
      EXPECT_EQ(screen->transform()->childCount(), atOnce ? 2 : 0);
      EXPECT_TRUE(journal.empty());
      switch (show) {
        case Show::Itself: screen->SetActive(true); break;
        case Show::ItsParent: holder->SetActive(true); break;
        case Show::MovedUnderAShownParent: screen->transform()->SetParent(holder->transform()); break;
      }
      EXPECT_TRUE(screen->activeInHierarchy());
      EXPECT_EQ(screen->transform()->childCount(), 2);
      // A second show must not run the builder again, which made == 1 confirms. It also puts the
      // hide and re-show lines into both journals, so they are compared too.
      screen->SetActive(false);
      screen->SetActive(true);
      EXPECT_EQ(made, 1);
      journals.push_back(journal);
      // Clears both roots away before the next round reuses their names. The journal was copied
      // before this, so the lines from destruction stay out of the comparison.
      Destroy(holder);
      Destroy(shelf);
      engine.Frame(1 / 60.f);
    }
    EXPECT_EQ(journals[0], journals[1]);
    // Two empty journals would also be equal, and front() on an empty vector is undefined, so this
    // has to stop the test first.
    ASSERT_FALSE(journals[1].empty());
    EXPECT_EQ(journals[1].front(), "screen:Awake");
  }
  // Destroyed before it ever shows: nothing is made.
  engine.SetChildrenMadeAtOnce(false);
  auto* screen = GameObject::Create("screen");
  screen->SetActive(false);
  bool made = false;
  screen->MakeChildrenOnFirstShow([&made](Transform*) { made = true; });
  Destroy(screen);
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(made);
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenButKeepsTheirOwnFlag) {
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", parent->transform());
  child->AddComponent<Recorder>();
  // Drops the lines from the child's own waking, leaving only what hiding the parent causes.
  journal.clear();
  parent->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(journal, (Lines{"c:OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsAtTheEndOfTheFrameChildrenFirst) {
  auto* parent = GameObject::Create("p");
  parent->AddComponent<Recorder>();
  auto* child = GameObject::Create("c", parent->transform());
  child->AddComponent<Recorder>();
  Ref<GameObject> ref(parent);
  Ref<GameObject> childRef(child);
  // Lets the objects wake and start, so that the journal cleared next holds nothing but the
  // destruction.
  engine.Frame(1 / 60.f);
  journal.clear();
  Destroy(parent);
  EXPECT_TRUE(ref) << "an object destroyed this frame is still there until the frame ends";
  EXPECT_TRUE(journal.empty());
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  // The child goes through both OnDisable and OnDestroy before its parent gets either.
  EXPECT_EQ(journal, (Lines{"c:OnDisable", "c:OnDestroy", "p:OnDisable", "p:OnDestroy"}));
}

// Made during Update: no Update for it this frame, Start next frame.
class Spawner : public Behaviour {
 public:
  void Update() override {
    // Spawns once only; otherwise the second frame would add another object's Awake and OnEnable
    // to the journal.
    if (done) return;
    done = true;
    auto* go = GameObject::Create("spawned");
    go->AddComponent<Recorder>()->logUpdates = true;
  }
  bool done = false;
};

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrame) {
  GameObject::Create("spawner")->AddComponent<Spawner>();
  engine.Frame(1 / 60.f);
  // Waking happens within the frame that made the object, but neither Start nor Update does,
  // although logUpdates is already on.
  EXPECT_EQ(journal, (Lines{"spawned:Awake", "spawned:OnEnable"}));
  journal.clear();
  engine.Frame(1 / 60.f);
  EXPECT_EQ(journal, (Lines{"spawned:Start", "spawned:Update"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsInGameTime) {
  Ref<GameObject> ref(GameObject::Create("x"));
  Destroy(ref.get(), 0.5);
  // 0.4 is short of the 0.5 delay, and 0.4 + 0.2 = 0.6 is past it. The margin of 0.1 on either
  // side is wider than a frame, so the exact frame on which the delay runs out doesn't matter.
  engine.RunFor(0.4);
  EXPECT_TRUE(ref);
  engine.RunFor(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, SceneLoadDestroysOldObjectsAndKeepsPersistentOnes) {
  // Counts builds of scene 0 only. It is still 1 after the reload below, which shows that the
  // reload ran the builder of the active scene 1 instead.
  int builds = 0;
  engine.RegisterScene(0, "a", [&] {
    ++builds;
    GameObject::Create("a-object")->AddComponent<Recorder>();
  });
  engine.RegisterScene(1, "b", [&] { GameObject::Create("b-object")->AddComponent<Recorder>(); });
  engine.LoadSceneNow(0);
  auto* keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);
  // Held as a Ref because the object is destroyed further down; a plain pointer could not be asked
  // whether it is still there.
  Ref<GameObject> aRef(GameObject::Find("a-object"));
  ASSERT_TRUE(aRef);
  SceneManager::LoadScene(1);
  EXPECT_TRUE(aRef) << "loading waits for the end of the frame";
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(aRef);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_NE(GameObject::Find("b-object"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveSceneIndex(), 1);

  // Reloading the active scene builds it afresh.
  Ref<GameObject> bRef(GameObject::Find("b-object"));
  SceneManager::ReloadActiveScene();
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(bRef);
  EXPECT_NE(GameObject::Find("b-object"), nullptr);
  EXPECT_EQ(builds, 1);

  // An asynchronous load reports done after it happened; one of a scene that does not exist, at once.
  auto op = SceneManager::LoadSceneAsync(0);
  EXPECT_FALSE(op.isDone());
  engine.Frame(1 / 60.f);
  EXPECT_TRUE(op.isDone());
  ScopedLogRecorder log;
  EXPECT_TRUE(SceneManager::LoadSceneAsync(42).isDone());
  EXPECT_TRUE(log->Contains("no scene with build index 42", LogLevel::Error));
}

TEST_F(LifecycleTest, RefToDestroyedObjectReadsAbsentAndThrowsOnUse) {
  auto* go = GameObject::Create("gone");
  Ref<Recorder> r(go->AddComponent<Recorder>());
  Destroy(go);
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.get(), nullptr);
  // The throw comes from the arrow operator, before the assignment could touch freed memory.
  // Testing the Ref or calling get() does not throw.
  EXPECT_THROW(r->logUpdates = true, MissingReference);
  // A new object reusing the slot does not revive the old handle.
  GameObject::Create("new")->AddComponent<Recorder>();
  EXPECT_FALSE(r);
}

class Thrower : public Behaviour {
 public:
  void Update() override {
    // Counted before the throw, so the total includes the calls that failed.
    ++calls;
    throw std::runtime_error("boom");
  }
  int calls = 0;
};

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOtherBehavioursStillRun) {
  ScopedLogRecorder log;
  auto* t = GameObject::Create("t")->AddComponent<Thrower>();
  auto* r = GameObject::Create("r")->AddComponent<Recorder>();
  r->logUpdates = true;
  engine.Frame(1 / 60.f);
  engine.Frame(1 / 60.f);
  // Throwing does not switch the behaviour off: it is called again on the second frame. The
  // recorder, made after it, still gets both of its Updates.
  EXPECT_EQ(t->calls, 2);
  EXPECT_TRUE(log->Contains("Update: boom", LogLevel::Error));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:Update"), 2);
}

// A frame callback reached through a base class, one declared private, and a behaviour that switches
// others on and off in the middle of the Update pass.
class LateBase : public Behaviour {
 public:
  void LateUpdate() override {
    if (g_journal) g_journal->push_back(name() + ":LateUpdate");
  }
};
// Declares nothing itself, so a check that looked only at the class's own members would miss its
// LateUpdate.
class LateLeaf : public LateBase {};
// A virtual call through the base reaches this override despite its access, while naming
// PrivateUpdate::Update from outside the class would not compile.
class PrivateUpdate : public Behaviour {
  void Update() override {
    if (g_journal) g_journal->push_back(name() + ":Update");
  }
};
class PauseOnly : public Behaviour {
 public:
  void OnApplicationPause(bool paused) override {
    if (g_journal) g_journal->push_back(name() + (paused ? ":Pause" : ":Resume"));
  }
};
class Switcher : public Behaviour {
 public:
  void Update() override {
    // Logs before switching anything, so its own line precedes those of the behaviours it affects.
    // With both pointers null it only logs.
    if (g_journal) g_journal->push_back(name() + ":Update");
    if (show) show->SetActive(true);
    if (hide) hide->SetEnabled(false);
  }
  GameObject* show = nullptr;
  Behaviour* hide = nullptr;
};

TEST_F(LifecycleTest, EveryFramePassReachesTheCallbacksAClassHasAndFollowsChangesMadeDuringIt) {
  GameObject::Create("leaf")->AddComponent<LateLeaf>();
  GameObject::Create("private")->AddComponent<PrivateUpdate>();
  auto* switcher = GameObject::Create("switch")->AddComponent<Switcher>();
  auto* later = GameObject::Create("later")->AddComponent<Switcher>();
  auto* hidden = GameObject::Create("hidden");
  hidden->AddComponent<Switcher>();
  engine.Frame(1 / 60.f);
  // Updates follow creation order. The leaf was made first but comes last, because LateUpdate
  // waits until the whole Update pass is over.
  EXPECT_EQ(journal, (Lines{"private:Update", "switch:Update", "later:Update", "hidden:Update", "leaf:LateUpdate"}));

  // As if the whole list were walked: "later" is left out of the very pass that disabled it, and the
  // started behaviour shown by an earlier one in the same pass gets its Update in it.
  hidden->SetActive(false);
  engine.Frame(1 / 60.f);
  journal.clear();
  switcher->show = hidden;
  switcher->hide = later;
  // "switch" comes before both targets in the pass: "later" is disabled before its turn, and
  // "hidden" is shown before its own. "hidden" already started in the first frame, so it can
  // update straight away.
  engine.Frame(1 / 60.f);
  EXPECT_EQ(journal, (Lines{"private:Update", "switch:Update", "hidden:Update", "leaf:LateUpdate"}));
  journal.clear();
  switcher->show = nullptr;
  switcher->hide = nullptr;
  engine.Frame(1 / 60.f);
  // With the pointers cleared nothing changes any more, so the same list shows that the earlier
  // switches lasted.
  EXPECT_EQ(journal, (Lines{"private:Update", "switch:Update", "hidden:Update", "leaf:LateUpdate"}));

  // Pause and focus reach every live behaviour, one with no frame callback too.
  GameObject::Create("paused")->AddComponent<PauseOnly>();
  engine.Frame(1 / 60.f);
  journal.clear();
  engine.SetApplicationPaused(true);
  EXPECT_EQ(journal, (Lines{"paused:Pause"}));
}

TEST(TransformTest, WorldPoseAcrossParentsAndReparenting) {
  Engine e;
  auto* p = GameObject::Create("p");
  p->transform()->localPosition = {10, 0, 0};
  p->transform()->localScale = {2, 2, 2};
  auto* c = GameObject::Create("c", p->transform());
  c->transform()->localPosition = {1, 1, 0};
  // The parent's scale applies before its offset: x = 10 + 2 * 1 = 12 and y = 0 + 2 * 1 = 2.
  EXPECT_NEAR(c->transform()->position().x, 12.0f, 1e-5);
  EXPECT_NEAR(c->transform()->position().y, 2.0f, 1e-5);
  // Leaving the parent keeps the world pose, so the local values absorb what the parent
  // contributed and the local scale goes from 1 to 2.
  c->transform()->SetParent(nullptr);
  EXPECT_NEAR(c->transform()->position().x, 12.0f, 1e-5);
  EXPECT_NEAR(c->transform()->localScale.x, 2.0f, 1e-5);
  auto* a = GameObject::Create("a", p->transform());
  auto* b = GameObject::Create("b", p->transform());
  // With c detached, a and b are the only children. Moving b to 0 pushes a to 1.
  b->transform()->SetSiblingIndex(0);
  EXPECT_EQ(p->transform()->GetChild(0), b->transform());
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(p->transform()->Find("a"), a->transform());
  EXPECT_THROW((void)p->transform()->GetChild(5), std::out_of_range);
}

}  // namespace

namespace {
class FailingModule : public EngineSystem {
 public:
  void EarlyFrame() override { throw std::runtime_error("module broke"); }
};
}  // namespace

TEST_F(LifecycleTest, AModuleThatThrowsIsLoggedAndTheFrameGoesOn) {
  ScopedLogRecorder log;
  // Asking for the system is what adds it to the engine; the result isn't needed.
  engine.GetSystem<FailingModule>();
  GameObject::Create("r")->AddComponent<Recorder>()->logUpdates = true;
  engine.Frame(1 / 60.f);
  EXPECT_TRUE(log->Contains("engine: EarlyFrame: module broke", LogLevel::Error));
  // The throw comes early in the frame, so this Update shows that the later passes of that same
  // frame still ran.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:Update"), 1);
}
