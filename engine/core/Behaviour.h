#pragma once
// Behaviour: a component with the lifecycle callbacks. Awake and OnEnable run when an active object is
// made (after the whole prefab or scene is built), Start once before the first FixedUpdate/Update,
// OnDisable when it or its object is hidden, OnDestroy at the end of the frame it was destroyed in.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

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

  /// The per-frame callbacks, as bits: which of them a class of behaviour has of its own.
  enum FramePass : std::uint8_t { kFixedUpdatePass = 1, kUpdatePass = 2, kLateUpdatePass = 4, kEveryPass = 7 };
  template <class T>
  static constexpr std::uint8_t FramePassesOf();

 private:
  // Bookkeeping of the engine's lifecycle calls: only the engine may say what has run.
  friend class Engine;
  friend class GameObject;
  // Read off the class by AddComponent: most behaviours (images, texts, buttons) have none of the
  // per-frame callbacks, and the frame's passes leave them out instead of calling an empty function.
  std::uint8_t framePasses = kEveryPass;
  bool awoken = false;
  bool started = false;
  bool enabledCalled = false;  // OnEnable ran and OnDisable has not
  bool startQueued = false;    // waiting in the engine's list for its Start
  std::uint64_t addedOrder = 0;  // Start goes in the order behaviours were added
  std::uint32_t engineIndex = 0;  // where the engine's list of behaviours holds it

  void ForgetFinishedInvokes();
  bool enabled_ = true;
  std::vector<Coroutine> invokes_;
};

namespace behaviour_detail {
// True when T has no FixedUpdate (Update, LateUpdate) of its own or of a base between it and
// Behaviour: then &T::F still names Behaviour's. One it cannot see (made private) counts as its own.
template <class T>
concept InheritsFixedUpdate = requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>; };
template <class T>
concept InheritsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; };
template <class T>
concept InheritsLateUpdate = requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; };
}  // namespace behaviour_detail

template <class T>
constexpr std::uint8_t Behaviour::FramePassesOf() {
  std::uint8_t passes = 0;
  if constexpr (!behaviour_detail::InheritsFixedUpdate<T>) passes |= kFixedUpdatePass;
  if constexpr (!behaviour_detail::InheritsUpdate<T>) passes |= kUpdatePass;
  if constexpr (!behaviour_detail::InheritsLateUpdate<T>) passes |= kLateUpdatePass;
  return passes;
}
