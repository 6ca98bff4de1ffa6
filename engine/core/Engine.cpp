#include "engine/core/Engine.h"

#include "engine/core/Guard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// The running engine, through which everything per engine is reached; engines made inside it stack.
Engine* g_engine = nullptr;
}

Engine::Engine() : previous_(g_engine) {
  g_engine = this;
  Time::Reset();
}

Engine::~Engine() {
  // Objects first (their components may still talk to the modules), then tasks, then the modules.
  DestroyRoots(false);
  scheduler_.Clear();
  objects_.clear();
  systemsSnapshot_.reset();
  systems_.clear();
  systemIndex_.clear();
  if (g_engine == this) g_engine = previous_;
}

Engine& Engine::Current() {
  if (!g_engine) throw std::logic_error("engine: no engine is running");
  return *g_engine;
}

bool Engine::HasCurrent() noexcept { return g_engine != nullptr; }

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
  systemIndex_[type] = system.get();
  auto pos = std::upper_bound(systems_.begin(), systems_.end(), system->Order(),
                              [](int order, const auto& s) { return order < s->Order(); });
  systems_.insert(pos, std::move(system));
  // A phase already running keeps the list it started with; the next one sees the new module.
  auto snapshot = std::make_shared<std::vector<EngineSystem*>>();
  snapshot->reserve(systems_.size());
  for (auto& s : systems_) snapshot->push_back(s.get());
  systemsSnapshot_ = std::move(snapshot);
}

// ---- objects ----------------------------------------------------------------------------------

void Engine::Register(GameObject* go, std::unique_ptr<GameObject> owned) { objects_[go] = std::move(owned); }

void Engine::AddRoot(GameObject* go) {
  if (std::find(roots_.begin(), roots_.end(), go) == roots_.end()) roots_.push_back(go);
}

void Engine::RemoveRoot(GameObject* go) { std::erase(roots_, go); }

void Engine::ForEachObject(const std::function<void(GameObject*)>& fn) const {
  for (auto* root : std::vector<GameObject*>(roots_)) VisitTree(root, fn);
}

void Engine::OnBehaviourAdded(Behaviour* b) {
  b->addedOrder = ++behavioursAdded_;
  b->engineIndex = static_cast<std::uint32_t>(behaviours_.size());
  behaviours_.push_back({Ref<Behaviour>(b), false, static_cast<std::uint8_t>(b->ownCallbacks & Behaviour::kFramePasses)});
  if (building())
    pendingActivation_.emplace_back(b);
  else if (b->gameObject()->activeInHierarchy())
    Activate(b);
}

void Engine::ActivatePending() {
  auto pending = std::move(pendingActivation_);
  pendingActivation_.clear();
  for (auto& r : pending) {
    Behaviour* b = r.get();
    if (b && b->gameObject()->activeInHierarchy() && !b->gameObject()->destroying()) Activate(b);
  }
}

void Engine::Activate(Behaviour* b) {
  if (building()) {
    pendingActivation_.emplace_back(b);
    return;
  }
  Ref<Behaviour> ref(b);
  if (!b->awoken) {
    b->awoken = true;
    LogAndGoOn("engine: Awake", [&] { b->Awake(); });
  }
  if (ref && b->enabled() && !b->enabledCalled && b->gameObject()->activeInHierarchy()) {
    b->enabledCalled = true;
    LogAndGoOn("engine: OnEnable", [&] { b->OnEnable(); });
  }
  // Only an enabled behaviour on an active object can start; one that is not yet comes here again
  // when it is shown or enabled.
  if (ref && b->enabledCalled && !b->started && !b->startQueued) {
    b->startQueued = true;
    unstarted_.push_back({ref, b->addedOrder});
  }
  if (ref) RefreshLive(b);
}

void Engine::RefreshLive(Behaviour* b) {
  if (b->engineIndex < behaviours_.size() && behaviours_[b->engineIndex].behaviour.id() == b->id()) {
    bool& live = behaviours_[b->engineIndex].live;
    const bool now = b->started && b->enabledCalled;
    if (live != now) ++liveVersion_;
    live = now;
  }
}

void Engine::Deactivate(Behaviour* b) {
  if (b->enabledCalled) {
    b->enabledCalled = false;
    RefreshLive(b);
    LogAndGoOn("engine: OnDisable", [&] { b->OnDisable(); });
  }
  if (!b->gameObject()->activeInHierarchy()) scheduler_.StopOwner(b->id(), true);
}

void Engine::Destroy(Object* object, double delaySeconds) {
  if (!object) return;
  if (delaySeconds > 0) {
    pendingDestroy_.push_back({object->id(), Time::time + delaySeconds});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroying_) return;
    auto mark = [](auto& self, GameObject* g) -> void {
      g->destroying_ = true;
      for (auto* c : g->transform()->children()) self(self, c->gameObject());
    };
    mark(mark, go);
  }
  pendingDestroy_.push_back({object->id(), -1});
}

void Engine::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  GameObject* root = go->transform()->root()->gameObject();
  root->sceneIndex_ = -1;
}

GameObject* Engine::Instantiate(const Prefab& prefab, Transform* parent) {
  GameObject* made = nullptr;
  {
    BuildScope scope(*this);
    made = prefab(parent);
  }
  return made;
}

void Engine::FlushDestroyed() {
  // Destroying may destroy more (OnDestroy of one object destroying another): loop until quiet.
  constexpr int kRounds = 64;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<ObjectId> due;
    std::vector<PendingDestroy> later;
    for (auto& p : pendingDestroy_) {
      if (p.at < 0 || Time::time >= p.at)
        due.push_back(p.id);
      else
        later.push_back(p);
    }
    pendingDestroy_.swap(later);
    if (due.empty()) return;
    for (auto id : due) {
      Object* o = Object::Resolve(id);
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyNow(go);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(c);
    }
  }
  if (std::any_of(pendingDestroy_.begin(), pendingDestroy_.end(), [](const PendingDestroy& p) {
        return p.at < 0 || Time::time >= p.at;
      }))
    GaveUpSettling("destroying what OnDestroy destroys", kRounds);
}

void Engine::DestroyComponentNow(Component* c) {
  if (dynamic_cast<Transform*>(c)) return;  // a Transform goes only with its object
  GameObject* go = c->gameObject();
  if (auto* b = c->AsBehaviour()) {
    if (b->enabledCalled) {
      b->enabledCalled = false;
      RefreshLive(b);
      LogAndGoOn("engine: OnDisable", [&] { b->OnDisable(); });
    }
    if (b->awoken) LogAndGoOn("engine: OnDestroy", [&] { b->OnDestroy(); });
    scheduler_.StopOwner(b->id());
  }
  LogAndGoOn("engine: destroy", [&] { c->OnDetaching(); });
  go->RemoveComponent(c);
}

void Engine::DestroyNow(GameObject* go) {
  // Children go first, deepest first: an object's OnDestroy runs after those of all its children.
  std::vector<Ref<GameObject>> order;
  auto collect = [&order](auto& self, GameObject* g) -> void {
    for (auto* c : g->transform()->children()) self(self, c->gameObject());
    order.emplace_back(g);
  };
  collect(collect, go);
  // A scene's teardown comes here once per root, with hundreds of objects: one list for every object's
  // components rather than one each.
  std::vector<Component*> comps;
  for (auto& r : order) {
    GameObject* g = r.get();
    if (!g) continue;
    g->destroying_ = true;
    // Over a copy: a callback may add components to the object it is leaving with. Those get their
    // own pass, so one enabled in the meantime is disabled too. Nothing takes a component off an
    // object during these callbacks (that waits for the end of the frame), so the ones not yet done
    // are those past the count already done.
    std::size_t done = 0;
    constexpr int kRounds = 8;
    for (int round = 0;; ++round) {
      comps.clear();
      for (std::size_t i = done; i < g->components_.size(); ++i) comps.push_back(g->components_[i].get());
      if (comps.empty()) break;
      if (round == kRounds) {
        GaveUpSettling("components added while their object is destroyed", kRounds);
        break;
      }
      done += comps.size();
      for (auto* comp : comps) {
        auto* b = comp->AsBehaviour();
        if (!b) continue;
        if (b->enabledCalled) {
          b->enabledCalled = false;
          RefreshLive(b);
          LogAndGoOn("engine: OnDisable", [&] { b->OnDisable(); });
        }
      }
      for (auto* comp : comps) {
        if (auto* b = comp->AsBehaviour()) {
          if (b->awoken) LogAndGoOn("engine: OnDestroy", [&] { b->OnDestroy(); });
          scheduler_.StopOwner(b->id());
        }
      }
      for (auto* comp : comps) LogAndGoOn("engine: destroy", [&] { comp->OnDetaching(); });
    }
  }
  if (go->transform()->parent()) {
    go->transform()->Detach();
  } else {
    RemoveRoot(go);
  }
  for (auto& r : order) {
    GameObject* g = r.get();
    if (!g) continue;
    // An OnDestroy further up may have started a task on a behaviour already passed: end it too.
    for (auto& comp : g->components_)
      if (comp->AsBehaviour()) scheduler_.StopOwner(comp->id());
    // Only an object without a parent can be a root (one an OnDestroy moved to the top level).
    if (!g->transform()->parent()) RemoveRoot(g);
    objects_.erase(g);  // deletes it and its components
  }
}

// ---- scenes ----------------------------------------------------------------------------------

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
  scenes_[buildIndex] = {std::move(name), std::move(build)};
}

void Engine::LoadScene(int buildIndex) {
  if (!scenes_.count(buildIndex)) {
    Log::Error("scene: no scene with build index " + std::to_string(buildIndex) + " is registered");
    return;
  }
  pendingScene_ = buildIndex;
}

void Engine::LoadSceneNow(int buildIndex) {
  if (!scenes_.count(buildIndex)) throw std::invalid_argument("scene: no scene with build index " + std::to_string(buildIndex));
  DoSceneLoad(buildIndex);
}

std::string Engine::activeSceneName() const {
  auto it = scenes_.find(activeScene_);
  return it == scenes_.end() ? std::string() : it->second.name;
}

void Engine::DestroyRoots(bool keepPersistent) {
  // OnDestroy may make objects (effects, leftovers); they go with what is going away, so repeat.
  constexpr int kRounds = 64;
  for (int round = 0;; ++round) {
    bool any = false;
    for (auto* root : std::vector<GameObject*>(roots_))
      if (!keepPersistent || root->sceneIndex_ != -1) {
        if (round == kRounds) {
          GaveUpSettling("objects made while the scene is torn down", kRounds);
          return;
        }
        Destroy(root);
        any = true;
      }
    if (!any) break;
    FlushDestroyed();
  }
}

void Engine::DoSceneLoad(int buildIndex) {
  for (auto systems = SystemsSnapshot(); auto* s : *systems) LogAndGoOn("engine: OnSceneUnloading", [&] { s->OnSceneUnloading(); });
  DestroyRoots(true);
  for (auto systems = SystemsSnapshot(); auto* s : *systems) LogAndGoOn("engine: OnSceneUnloaded", [&] { s->OnSceneUnloaded(); });
  activeScene_ = buildIndex;
  fixedAccumulator_ = 0;
  {
    BuildScope scope(*this);
    LogAndGoOn("engine: scene", [&] { scenes_.at(buildIndex).build(); });
  }
  for (auto systems = SystemsSnapshot(); auto* s : *systems) LogAndGoOn("engine: OnSceneLoaded", [&] { s->OnSceneLoaded(buildIndex); });
  Log::Info("scene: loaded " + scenes_.at(buildIndex).name);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
  AsyncOperation op;
  auto& e = Engine::Current();
  e.LoadScene(buildIndex);
  if (!e.scenes_.count(buildIndex)) {
    *op.done = true;  // nothing will load (the error is logged); a caller waiting on it must not hang
    return op;
  }
  e.pendingAsync_.push_back(op.done);
  return op;
}

// ---- the frame --------------------------------------------------------------------------------

// A module asked for in the middle of a phase joins from the next phase on.
std::shared_ptr<const std::vector<EngineSystem*>> Engine::SystemsSnapshot() const {
  static const auto kNone = std::make_shared<const std::vector<EngineSystem*>>();
  return systemsSnapshot_ ? systemsSnapshot_ : kNone;
}

template <class F>
void Engine::ForEachBehaviour(std::uint8_t passes, F&& f) {
  // A snapshot of the count: behaviours made during this pass wait for the next frame.
  const std::size_t n = behaviours_.size();
  auto visit = [&](std::size_t i) {
    const BehaviourEntry& e = behaviours_[i];
    if (!e.live || !(e.passes & passes || passes == Behaviour::kEveryCallback)) return;
    Behaviour* b = e.behaviour.get();
    if (!b || !b->started || !b->enabled()) return;
    const GameObject* go = b->gameObject();
    if (go && go->activeInHierarchy() && !go->destroying()) f(b);
  };
  // Most behaviours of a scene are not live (hidden screens) or have nothing to do in this pass
  // (images, texts, buttons): the pass walks the positions of the rest, listed again only after a change.
  std::vector<std::uint32_t>& list = liveLists_[PassList(passes)];
  if (liveListsVersion_ != liveVersion_) {
    for (std::size_t k = 0; k < liveLists_.size(); ++k) {
      // The last list is every live behaviour (pause and focus reach them all).
      const std::uint8_t mask = k < 3 ? static_cast<std::uint8_t>(1u << k) : std::uint8_t{0};
      liveLists_[k].clear();
      for (std::size_t i = 0; i < n; ++i)
        if (behaviours_[i].live && (mask == 0 || (behaviours_[i].passes & mask))) liveLists_[k].push_back(static_cast<std::uint32_t>(i));
    }
    liveListsVersion_ = liveVersion_;
  }
  const std::uint64_t version = liveVersion_;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const std::size_t i = list[k];
    visit(i);
    if (liveVersion_ != version) {
      // A callback made a behaviour live or not: the rest of the pass reads the flags themselves, as
      // a walk of the whole list would.
      for (std::size_t j = i + 1; j < n && j < behaviours_.size(); ++j) visit(j);
      return;
    }
  }
}

void Engine::StartPending() {
  if (unstarted_.empty()) return;
  // In the order they were added, as if the whole list were walked.
  auto byOrder = [](const StartEntry& a, const StartEntry& b) { return a.order < b.order; };
  if (!std::is_sorted(unstarted_.begin(), unstarted_.end(), byOrder))
    std::sort(unstarted_.begin(), unstarted_.end(), byOrder);
  // Behaviours queued by a Start wait for the next pass, as they would in the full list.
  const std::size_t n = unstarted_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = unstarted_[i].behaviour.get();
    if (b && !b->started && b->awoken && b->isActiveAndEnabled()) {
      b->started = true;
      RefreshLive(b);
      LogAndGoOn("engine: Start", [&] { b->Start(); });
    }
  }
  std::erase_if(unstarted_, [](const StartEntry& e) {
    Behaviour* b = e.behaviour.get();
    if (b && !b->started && b->awoken && b->isActiveAndEnabled()) return false;
    if (b) b->startQueued = false;  // hidden or disabled meanwhile: queued again when shown
    return true;
  });
}

void Engine::Frame(float realDelta) {
  float capped = std::min(realDelta, 1.0f / 3.0f);
  Time::unscaledDeltaTime = realDelta;
  Time::deltaTime = capped * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += realDelta;
  Time::realtimeSinceStartup += realDelta;
  ++Time::frameCount;

  // 1. input, requests
  for (auto systems = SystemsSnapshot(); auto* s : *systems) LogAndGoOn("engine: EarlyFrame", [&] { s->EarlyFrame(); });

  // 2. physics in fixed steps of game time
  StartPending();
  fixedAccumulator_ += Time::deltaTime;
  float frameDelta = Time::deltaTime;
  while (fixedAccumulator_ >= Time::fixedDeltaTime - 1e-6) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    Time::inFixedStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    ForEachBehaviour(Behaviour::kFixedUpdate, [](Behaviour* b) { LogAndGoOn("engine: FixedUpdate", [&] { b->FixedUpdate(); }); });
    for (auto systems = SystemsSnapshot(); auto* s : *systems) LogAndGoOn("engine: FixedStep", [&] { s->FixedStep(Time::fixedDeltaTime); });
    Time::inFixedStep = false;
    Time::deltaTime = frameDelta;
  }

  // 3. pointer
  for (auto systems = SystemsSnapshot(); auto* s : *systems) LogAndGoOn("engine: Pointer", [&] { s->Pointer(); });

  // 4. start, update
  StartPending();
  ForEachBehaviour(Behaviour::kUpdate, [](Behaviour* b) { LogAndGoOn("engine: Update", [&] { b->Update(); }); });

  // 5. tasks, then tweens
  for (auto systems = SystemsSnapshot(); auto* s : *systems) LogAndGoOn("engine: BeforeTasks", [&] { s->BeforeTasks(); });
  scheduler_.ResumeDue();
  for (auto systems = SystemsSnapshot(); auto* s : *systems) LogAndGoOn("engine: AfterTasks", [&] { s->AfterTasks(); });

  // 6. late update, draw
  ForEachBehaviour(Behaviour::kLateUpdate, [](Behaviour* b) { LogAndGoOn("engine: LateUpdate", [&] { b->LateUpdate(); }); });
  for (auto systems = SystemsSnapshot(); auto* s : *systems) LogAndGoOn("engine: Render", [&] { s->Render(); });

  // 7. end of frame
  EndOfFrame();
}

void Engine::EndOfFrame() {
  FlushDestroyed();
  // Only a frame in which something was destroyed can have left gaps in the list.
  if (Object::DestroyedCount() != destroyedSeen_) {
    destroyedSeen_ = Object::DestroyedCount();
    const std::size_t before = behaviours_.size();
    std::erase_if(behaviours_, [](const BehaviourEntry& e) { return !e.behaviour; });
    if (behaviours_.size() != before) {
      for (std::size_t i = 0; i < behaviours_.size(); ++i)
        behaviours_[i].behaviour->engineIndex = static_cast<std::uint32_t>(i);
      ++liveVersion_;  // the positions moved
    }
  }
  if (pendingScene_ >= 0) {
    int index = pendingScene_;
    pendingScene_ = -1;
    DoSceneLoad(index);
    for (auto& d : pendingAsync_) *d = true;
    pendingAsync_.clear();
  }
}

void Engine::RunFor(double seconds, float frameDelta) {
  // Counted in frames, not game time, so a stopped clock (time scale 0) cannot hang the caller.
  int frames = std::max(1, static_cast<int>(std::ceil(seconds / frameDelta - 1e-6)));
  RunFrames(frames, frameDelta);
}

void Engine::RunFrames(int count, float frameDelta) {
  for (int i = 0; i < count && !quitRequested_; ++i) Frame(frameDelta);
}

void Engine::SetApplicationPaused(bool paused) {
  for (auto systems = SystemsSnapshot(); auto* s : *systems) LogAndGoOn("engine: OnApplicationPause", [&] { s->OnApplicationPause(paused); });
  ForEachBehaviour(Behaviour::kEveryCallback, [&](Behaviour* b) { LogAndGoOn("engine: OnApplicationPause", [&] { b->OnApplicationPause(paused); }); });
}

void Engine::SetApplicationFocus(bool focused) {
  ForEachBehaviour(Behaviour::kEveryCallback, [&](Behaviour* b) { LogAndGoOn("engine: OnApplicationFocus", [&] { b->OnApplicationFocus(focused); }); });
}

void Engine::SetApplicationInBackground(bool background) {
  if (background) {
    SetApplicationFocus(false);
    SetApplicationPaused(true);
  } else {
    SetApplicationPaused(false);
    SetApplicationFocus(true);
  }
}
