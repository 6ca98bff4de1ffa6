#pragma once
// GameObject: a named scene object with a tag, a layer, an active flag, its components and (through
// its Transform) ordered children. Objects are owned by the Engine; hold Ref<GameObject> to keep one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class Engine;

class GameObject : public Object {
 public:
  ~GameObject() override;

  /// Makes an active object in the active scene, under `parent` when given.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  /// Same, with a Transform subclass (RectTransform for UI objects).
  template <class TransformT>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
    auto* go = Allocate(std::move(name));
    go->InstallTransform(std::make_unique<TransformT>(), parent);
    return go;
  }
  /// The first active object with this name, searching every loaded scene.
  static GameObject* Find(const std::string& name);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  [[nodiscard]] Transform* transform() const noexcept { return transform_; }
  [[nodiscard]] bool activeSelf() const noexcept { return activeSelf_; }
  /// Kept up to date on every activation or parent change: asked many times a frame.
  [[nodiscard]] bool activeInHierarchy() const noexcept { return activeInHierarchy_; }
  void SetActive(bool value);
  /// Children that `make` builds under this object the first time it is active in the hierarchy,
  /// before anything of it wakes, so they wake in the same order as children built at once. For the
  /// content of a screen built hidden that nothing reads before it shows: a screen that never shows
  /// costs no objects to build and none to tear down. A later call replaces one not yet made.
  void MakeChildrenOnFirstShow(std::function<void(Transform*)> make);
  /// Makes now, still hidden, the children left for the first show: for a reader that needs them
  /// before the object shows. Nothing when there are none left.
  void MakePendingChildren();
  [[nodiscard]] bool CompareTag(const std::string& t) const { return tag == t; }
  /// True from Destroy() until the object is gone at the end of the frame.
  [[nodiscard]] bool destroying() const noexcept { return destroying_; }
  [[nodiscard]] std::string DebugName() const override { return "GameObject \"" + name + "\""; }
  /// Build index of the scene this object belongs to; -1 once kept across loads.
  [[nodiscard]] int sceneIndex() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) raw->Behaviour::ownCallbacks = Behaviour::CallbacksOf<T>();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      // A final class has no subclasses: its exact type answers without a dynamic_cast (contact
      // handlers ask this thousands of times a step).
      if constexpr (std::is_final_v<T>) {
        if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
      } else if (auto* t = dynamic_cast<T*>(c.get())) {
        return t;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out);
    return out;
  }
  /// GetComponents into a list the caller keeps (no list made per call).
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    for (auto& c : components_) {
      if constexpr (std::is_final_v<T>) {
        if (typeid(*c) == typeid(T)) out.push_back(static_cast<T*>(c.get()));
      } else if (auto* t = dynamic_cast<T*>(c.get())) {
        out.push_back(t);
      }
    }
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : transform_->children())
      if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const noexcept { return components_; }
  /// Changes whenever a component is added or removed, and no two objects' lists ever share one: a
  /// list read while the stamp was X is the same list while it is still X.
  [[nodiscard]] std::uint64_t componentsStamp() const noexcept { return componentsStamp_; }

 private:
  friend class Engine;
  friend class Transform;
  /// `formerScene`: the scene it belonged to before the move; a new root stays in it.
  void OnParentChanged(bool wasActiveInHierarchy, int formerScene);
  [[nodiscard]] int RootSiblingIndex() const;
  void RemoveComponent(Component* c);
  explicit GameObject(std::string name);
  static GameObject* Allocate(std::string name);
  void InstallTransform(std::unique_ptr<Transform> t, Transform* parent);
  void Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool active);
  /// Recomputes activeInHierarchy from the parent's and passes a change down the children.
  void RefreshActiveInHierarchy();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    AppendComponents(out);
    for (auto* child : transform_->children()) child->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  std::vector<std::unique_ptr<Component>> components_;
  std::unique_ptr<std::function<void(Transform*)>> pendingChildren_;
  std::uint64_t componentsStamp_ = 0;
  void ComponentsChanged();
  Transform* transform_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  int sceneIndex_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
