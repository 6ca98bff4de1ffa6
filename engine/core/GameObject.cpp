#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Allocate(std::string name) {
  auto& e = Engine::Current();
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  go->sceneIndex_ = e.activeSceneIndex();
  e.Register(go, std::move(owned));
  return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) { return CreateWith<Transform>(std::move(name), parent); }

void GameObject::InstallTransform(std::unique_ptr<Transform> t, Transform* parent) {
  transform_ = t.get();
  t->gameObject_ = this;
  // Room for the transform and the few components most objects get, made once: grown one by one, the
  // list was moved to a new block at the second and third component of every object a scene builds.
  components_.reserve(4);
  components_.push_back(std::move(t));
  ComponentsChanged();
  if (parent) {
    transform_->parent_ = parent;
    parent->children_.push_back(transform_);
    sceneIndex_ = parent->gameObject()->sceneIndex_;
    activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  } else {
    Engine::Current().AddRoot(this);
  }
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_->parent();
  const bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the children's inputs did not change either
  // Made while this object still reads as hidden: their behaviours wait, and wake below with the rest
  // of the tree, children after this object's own components, as if they had been there.
  if (now) MakePendingChildren();
  activeInHierarchy_ = now;
  for (auto* child : transform_->children()) child->gameObject()->RefreshActiveInHierarchy();
}

int GameObject::sceneIndex() const {
  return transform_->parent() ? transform_->root()->gameObject()->sceneIndex_ : sceneIndex_;
}

void GameObject::MakeChildrenOnFirstShow(std::function<void(Transform*)> make) {
  if (activeInHierarchy_ || Engine::Current().childrenMadeAtOnce()) {
    Engine::BuildScope scope(Engine::Current());
    make(transform_);
    return;
  }
  pendingChildren_ = std::make_unique<std::function<void(Transform*)>>(std::move(make));
}

void GameObject::MakePendingChildren() {
  if (!pendingChildren_) return;
  auto make = std::move(pendingChildren_);
  Engine::BuildScope scope(Engine::Current());
  (*make)(transform_);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  bool before = activeInHierarchy_;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
  bool after = activeInHierarchy_;
  if (before != after) PropagateActive(after);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy, int formerScene) {
  if (transform_->parent()) {
    Engine::Current().RemoveRoot(this);
  } else {
    // A child taken off a persistent object stays persistent: it does not fall back into a scene.
    sceneIndex_ = formerScene;
    Engine::Current().AddRoot(this);
  }
  RefreshActiveInHierarchy();
  bool now = activeInHierarchy_;
  if (now != wasActiveInHierarchy) PropagateActive(now);
}

namespace {
// The objects a PropagateActive works through, for every call at once, used as a stack: each call copies
// its components and then its children to the top, works through them, and gives the stretch back. A
// callback that shows or hides more objects stacks its own stretch above. One list for the run, where a
// list per call made two for every object shown or hidden.
std::vector<ObjectId>& PropagationStack() {
  static std::vector<ObjectId> stack;
  return stack;
}
struct Stretch {
  std::vector<ObjectId>& stack;
  std::size_t base = stack.size();
  ~Stretch() { stack.resize(base); }
};
}  // namespace

void GameObject::PropagateActive(bool active) {
  auto& e = Engine::Current();
  auto& stack = PropagationStack();
  Stretch stretch{stack};
  // Work on a copy: a callback may add or remove components or children.
  for (auto& c : components_) stack.push_back(c->id());
  for (std::size_t i = stretch.base, end = stack.size(); i < end; ++i) {
    // A callback that shows or hides the object again has already told every component the new state.
    if (activeInHierarchy() != active) return;
    auto* c = static_cast<Component*>(Object::Resolve(stack[i]));
    if (!c) continue;
    c->OnActiveChanged(active);
    if (auto* b = c->AsBehaviour()) {
      if (active)
        e.Activate(b);
      else
        e.Deactivate(b);
    }
  }
  stack.resize(stretch.base);
  for (auto* t : transform_->children()) stack.push_back(t->gameObject()->id());
  for (std::size_t i = stretch.base, end = stack.size(); i < end; ++i) {
    auto* k = static_cast<GameObject*>(Object::Resolve(stack[i]));
    if (k && k->activeSelf_ && k->activeInHierarchy() == active) k->PropagateActive(active);
  }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  ComponentsChanged();
  raw->OnAttached();
  if (auto* b = raw->AsBehaviour()) Engine::Current().OnBehaviourAdded(b);
}

void GameObject::RemoveComponent(Component* c) {
  auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
  if (it != components_.end()) components_.erase(it);
  ComponentsChanged();
}

void GameObject::ComponentsChanged() {
  static std::uint64_t stamps = 0;  // stamps only have to differ, across engines too
  componentsStamp_ = ++stamps;
}

int GameObject::RootSiblingIndex() const {
  auto& roots = Engine::Current().roots();
  return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

GameObject* GameObject::Find(const std::string& name) {
  GameObject* found = nullptr;
  Engine::Current().VisitObjects([&](GameObject* go) {
    if (!found && go->name == name && go->activeInHierarchy() && !go->destroying()) found = go;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  Engine::Current().VisitObjects([&](GameObject* go) {
    if (go->tag == tag && go->activeInHierarchy() && !go->destroying()) out.push_back(go);
  });
  return out;
}
