#pragma once
// Behaviour: a component with the lifecycle callbacks. Awake and OnEnable run when an active object is
// made (after the whole prefab or scene is built), Start once before the first FixedUpdate/Update,
// OnDisable when it or its object is hidden, OnDestroy at the end of the frame it was destroyed in.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

class Collider;
struct Collision;

class Behaviour : public Component {
 public:
  Behaviour();
  ~Behaviour() override;

  [[nodiscard]] bool enabled() const noexcept { return enabled_; }
  void SetEnabled(bool value);
  /// Enabled, on an object active in the hierarchy, and not destroyed.
  [[nodiscard]] bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*c*/) {}
  virtual void OnCollisionStay(const Collision& /*c*/) {}
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  /// Starts a task bound to this object: it ends when the object is destroyed or deactivated.
  Coroutine StartCoroutine(Task task);
  void StopCoroutine(Coroutine c);
  void StopAllCoroutines();
  /// Calls `fn` after `seconds` of game time; survives deactivation, ends with the object.
  void Invoke(std::function<void()> fn, double seconds);
  void InvokeRepeating(std::function<void()> fn, double first, double every);
  void CancelInvoke();

 private:
  // Bookkeeping of the engine's lifecycle calls: only the engine may say what has run.
  friend class Engine;
  bool awoken = false;
  bool started = false;
  bool enabledCalled = false;  // OnEnable ran and OnDisable has not

  void ForgetFinishedInvokes();
  bool enabled_ = true;
  std::vector<Coroutine> invokes_;
};
