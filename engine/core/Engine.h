#pragma once
// engine/core: the scene model (GameObject, Component, Behaviour, Transform, Camera, Scene loading),
// the Engine and its modules, time, the seeded Random, the log, settings, Ref<T>, Result<T> and the error
// rule (LogAndGoOn). Uses the standard library, glm, nlohmann/json and engine/tasks (the scheduler it owns).
//
// Engine: owns the scene objects, the task scheduler and the engine modules, and runs one frame:
//
//   1. EarlyFrame: pump input (window events or the automation script), poll web requests
//   2. Physics: Start for new behaviours; while accumulated game time >= 0.02 s:
//      FixedUpdate -> module FixedStep (step the world, deliver trigger/contact events)
//   3. Pointer: press/release on colliders, UI clicks
//   4. Start for behaviours that have not started, then Update
//   5. Resume tasks whose wait is over (BeforeTasks/AfterTasks: tweens step after the tasks)
//   6. LateUpdate, then Render (windowed only)
//   7. End of frame: destroy what was destroyed (or whose delay ran out), then a pending scene load
//
// Game-time frame length is min(real, 1/3 s) * Time::timeScale; headless runs pass a fixed 1/60 s.
// An exception escaping a callback is logged and ends only that callback.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Scheduler.h"

/// A module of the engine (physics, UI, input, audio, net) with hooks into the frame phases.
class EngineSystem {
 public:
  /// Modules go with their engine in no order a destructor may rely on: none reaches another from it.
  virtual ~EngineSystem() = default;
  /// Lower runs first within each phase.
  [[nodiscard]] virtual int Order() const { return 0; }
  virtual void EarlyFrame() {}
  virtual void FixedStep(float /*dt*/) {}
  virtual void Pointer() {}
  virtual void BeforeTasks() {}
  virtual void AfterTasks() {}
  virtual void Render() {}
  /// Called before the objects of the old scene are destroyed by a scene load.
  virtual void OnSceneUnloading() {}
  /// Called once the objects of the old scene are destroyed, before the new scene is built.
  virtual void OnSceneUnloaded() {}
  virtual void OnSceneLoaded(int /*buildIndex*/) {}
  /// The app went to the background (true) or came back (false), before behaviours hear it.
  virtual void OnApplicationPause(bool /*paused*/) {}
};

using Prefab = std::function<GameObject*(Transform* parent)>;

class Camera;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine; throws std::logic_error when there is none.
  static Engine& Current();
  static bool HasCurrent() noexcept;

  /// Runs one frame of `realDelta` seconds of real time (see the order above).
  void Frame(float realDelta);
  /// Runs ceil(seconds / frameDelta) frames (at least one), whatever the time scale.
  void RunFor(double seconds, float frameDelta = 1.0f / 60.0f);
  void RunFrames(int count, float frameDelta = 1.0f / 60.0f);

  Scheduler& scheduler() noexcept { return scheduler_; }

  template <class T>
  T& GetSystem() {
    if (auto* s = FindSystem<T>()) return *s;
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    AddSystem(typeid(T), std::move(owned));
    return *raw;
  }
  template <class T>
  T* FindSystem() const {
    auto it = systemIndex_.find(typeid(T));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Objects.
  void Destroy(Object* object, double delaySeconds = 0);
  void DontDestroyOnLoad(GameObject* go);
  GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  [[nodiscard]] const std::vector<GameObject*>& roots() const noexcept { return roots_; }
  /// Every object depth-first in hierarchy order (inactive ones too).
  void ForEachObject(const std::function<void(GameObject*)>& fn) const;
  /// The same walk without a std::function or a copy of the roots, for lookups that change nothing:
  /// `fn` must not make, destroy or move objects.
  template <class F>
  void VisitObjects(F&& fn) const {
    for (auto* root : roots_) VisitTree(root, fn);
  }
  /// The same walk over the objects active in the hierarchy only: an inactive object's children are
  /// inactive too, so its subtree is passed over whole (the frame's drawing walks it every frame).
  template <class F>
  void VisitActiveObjects(F&& fn) const {
    for (auto* root : roots_) VisitActiveTree(root, fn);
  }

  // Scenes.
  using SceneBuilder = std::function<void()>;
  void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
  /// Replaces the active scene at the end of this frame; persistent objects stay.
  void LoadScene(int buildIndex);
  /// Loads at once (for start-up and tests), not at the end of a frame.
  void LoadSceneNow(int buildIndex);
  [[nodiscard]] int activeSceneIndex() const noexcept { return activeScene_; }
  [[nodiscard]] std::string activeSceneName() const;
  [[nodiscard]] bool loadPending() const noexcept { return pendingScene_ >= 0; }

  /// While building (a scene or a prefab) Awake/OnEnable wait until the whole tree is made.
  class BuildScope {
   public:
    explicit BuildScope(Engine& e) : e_(e) { ++e_.buildDepth_; }
    ~BuildScope() {
      if (--e_.buildDepth_ == 0) e_.ActivatePending();
    }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& e_;
  };

  /// Tells every active behaviour the app was paused or resumed, or lost or got focus.
  void SetApplicationPaused(bool paused);
  void SetApplicationFocus(bool focused);
  /// Leaving the app: focus goes, then it pauses; coming back: it resumes, then focus returns.
  void SetApplicationInBackground(bool background);
  void RequestQuit(int code = 0) { quitRequested_ = true; exitCode_ = code; }
  [[nodiscard]] bool quitRequested() const noexcept { return quitRequested_; }
  [[nodiscard]] int exitCode() const noexcept { return exitCode_; }

  /// Whether GameObject::MakeChildrenOnFirstShow makes its children at once, as if built with the
  /// rest, instead of at the first show: the reference a first show is compared against in tests.
  void SetChildrenMadeAtOnce(bool atOnce) noexcept { childrenMadeAtOnce_ = atOnce; }
  [[nodiscard]] bool childrenMadeAtOnce() const noexcept { return childrenMadeAtOnce_; }

  /// Live cameras in the order they were made (Camera::main reads it every frame).
  void AddCamera(Camera* c) { cameras_.push_back(c); }
  void RemoveCamera(Camera* c) { std::erase(cameras_, c); }
  [[nodiscard]] const std::vector<Camera*>& cameras() const noexcept { return cameras_; }

 private:
  // Engine-internal, used by GameObject and Behaviour.
  friend class GameObject;
  friend class Behaviour;
  void Register(GameObject* go, std::unique_ptr<GameObject> owned);
  void AddRoot(GameObject* go);
  void RemoveRoot(GameObject* go);
  void OnBehaviourAdded(Behaviour* b);
  void Activate(Behaviour* b);
  void Deactivate(Behaviour* b);
  [[nodiscard]] bool building() const noexcept { return buildDepth_ > 0; }

  void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
  /// The modules in order; shared so a phase can run over it while a callback adds a module.
  [[nodiscard]] std::shared_ptr<const std::vector<EngineSystem*>> SystemsSnapshot() const;
  void ActivatePending();
  void StartPending();
  void EndOfFrame();
  void FlushDestroyed();
  void DestroyNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void DoSceneLoad(int buildIndex);
  /// Destroys every root object now (but the persistent ones, when asked), and what their OnDestroy makes.
  void DestroyRoots(bool keepPersistent);
  /// Calls `f` for each live behaviour whose class has one of `passes` (Behaviour::Callback bits;
  /// kEveryCallback: every live behaviour).
  template <class F>
  void ForEachBehaviour(std::uint8_t passes, F&& f);
  template <class F>
  static void VisitTree(GameObject* go, F& fn) {
    fn(go);
    for (auto* child : go->transform()->children()) VisitTree(child->gameObject(), fn);
  }
  template <class F>
  static void VisitActiveTree(GameObject* go, F& fn) {
    if (!go->activeInHierarchy()) return;
    fn(go);
    for (auto* child : go->transform()->children()) VisitActiveTree(child->gameObject(), fn);
  }

  Scheduler scheduler_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::shared_ptr<const std::vector<EngineSystem*>> systemsSnapshot_;
  std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Camera*> cameras_;
  /// Every behaviour in the order it was added. `live` (started and enabled on an active object, as
  /// far as the engine was told) lets the frame's passes skip the rest without touching them.
  struct BehaviourEntry {
    Ref<Behaviour> behaviour;
    bool live = false;
    std::uint8_t passes = Behaviour::kFramePasses;  // the frame callbacks the behaviour's class has
  };
  std::vector<BehaviourEntry> behaviours_;
  void RefreshLive(Behaviour* b);
  /// Positions in behaviours_ of the live entries of FixedUpdate, Update, LateUpdate and of any pass,
  /// as of liveListsVersion_; liveVersion_ counts every change of a live flag or of the positions.
  std::array<std::vector<std::uint32_t>, 4> liveLists_;
  static constexpr std::size_t PassList(std::uint8_t passes) {
    return passes == Behaviour::kFixedUpdate ? 0 : passes == Behaviour::kUpdate ? 1 : passes == Behaviour::kLateUpdate ? 2 : 3;
  }
  std::uint64_t liveVersion_ = 0, liveListsVersion_ = ~std::uint64_t{0};
  std::uint64_t destroyedSeen_ = 0;
  /// Behaviours enabled on an active object and not started yet: StartPending looks only at these.
  struct StartEntry {
    Ref<Behaviour> behaviour;
    std::uint64_t order;
  };
  std::vector<StartEntry> unstarted_;
  std::uint64_t behavioursAdded_ = 0;
  std::vector<Ref<Behaviour>> pendingActivation_;
  struct PendingDestroy {
    ObjectId id;
    double at;  // game time
  };
  std::vector<PendingDestroy> pendingDestroy_;
  struct SceneEntry {
    std::string name;
    SceneBuilder build;
  };
  std::unordered_map<int, SceneEntry> scenes_;
  int activeScene_ = 0;
  int pendingScene_ = -1;
  std::vector<std::shared_ptr<bool>> pendingAsync_;
  friend class SceneManager;
  int buildDepth_ = 0;
  double fixedAccumulator_ = 0;
  bool childrenMadeAtOnce_ = false;
  bool quitRequested_ = false;
  int exitCode_ = 0;
  Engine* previous_ = nullptr;
};

// Game code calls these as free functions (Destroy(go), Instantiate(prefab)), on the running engine.
inline void Destroy(Object* object, double delaySeconds = 0) { Engine::Current().Destroy(object, delaySeconds); }
inline void DontDestroyOnLoad(GameObject* go) { Engine::Current().DontDestroyOnLoad(go); }
inline GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
  return Engine::Current().Instantiate(prefab, parent);
}

/// Active, enabled-or-not components of type T on active objects, in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  auto take = [&](GameObject* go) {
    if (!go->destroying()) go->AppendComponents(out);
  };
  if (includeInactive)
    Engine::Current().VisitObjects(take);
  else
    Engine::Current().VisitActiveObjects(take);
  return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

/// Scene loading by build index, as the game calls it.
struct AsyncOperation {
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  [[nodiscard]] bool isDone() const { return *done; }
};

class SceneManager {
 public:
  static void LoadScene(int buildIndex) { Engine::Current().LoadScene(buildIndex); }
  static AsyncOperation LoadSceneAsync(int buildIndex);
  static int GetActiveSceneIndex() { return Engine::Current().activeSceneIndex(); }
  static std::string GetActiveSceneName() { return Engine::Current().activeSceneName(); }
  /// Reloads the active scene at the end of the frame.
  static void ReloadActiveScene() { LoadScene(GetActiveSceneIndex()); }
};
