#pragma once
// Component: a part of a GameObject. Behaviour adds the lifecycle the engine calls (see Engine.h for
// the frame order). Engine modules (physics, UI, audio) hook the internal On* notifications.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class Behaviour;
class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  [[nodiscard]] GameObject* gameObject() const noexcept { return gameObject_; }
  /// This component as a Behaviour, or nullptr: the engine asks it of every component it makes,
  /// shows, hides or destroys, so it is a stored pointer rather than a dynamic_cast.
  [[nodiscard]] Behaviour* AsBehaviour() const noexcept { return behaviour_; }
  [[nodiscard]] Transform* transform() const;
  [[nodiscard]] const std::string& name() const;
  [[nodiscard]] const std::string& tag() const;
  bool CompareTag(const std::string& t) const;
  [[nodiscard]] std::string DebugName() const override;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Engine-internal notifications for modules: attached to an object, hierarchy activity changed,
  // about to be destroyed. Game code uses the Behaviour callbacks instead.
  virtual void OnAttached() {}
  virtual void OnActiveChanged(bool /*activeInHierarchy*/) {}
  virtual void OnDetaching() {}

 private:
  friend class GameObject;
  friend class Behaviour;
  GameObject* gameObject_ = nullptr;
  Behaviour* behaviour_ = nullptr;
};
