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

  /// The callbacks the engine calls over and over (each frame, each physics step), as bits.
  enum Callback : std::uint8_t {
    kFixedUpdate = 1,
    kUpdate = 2,
    kLateUpdate = 4,
    kFramePasses = kFixedUpdate | kUpdate | kLateUpdate,
    kTriggerEnter = 8,
    kTriggerExit = 16,
    kCollisionEnter = 32,
    kCollisionStay = 64,
    kEveryCallback = 127,
  };
  /// Which of them class T has of its own (or from a class between it and Behaviour).
  template <class T>
  static constexpr std::uint8_t CallbacksOf();
  /// Whether this behaviour's class has callback `c` of its own: the engine calls only those, as
  /// most behaviours (images, texts, buttons) have none and Behaviour's own do nothing.
  [[nodiscard]] bool HasOwn(Callback c) const noexcept { return (ownCallbacks & c) != 0; }

 private:
  // Bookkeeping of the engine's lifecycle calls: only the engine may say what has run.
  friend class Engine;
  friend class GameObject;
  std::uint8_t ownCallbacks = kEveryCallback;  // read off the class by AddComponent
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

// True when &T::F still names Behaviour's F: neither T nor a class between it and Behaviour has one
// of its own (an override makes &T::F a member of that class). One that cannot be named from here
// (private, protected, overloaded) counts as its own.
#define OVARO_INHERITS(T, F, ...) requires { requires std::is_same_v<decltype(&T::F), void (Behaviour::*)(__VA_ARGS__)>; }

template <class T>
constexpr std::uint8_t Behaviour::CallbacksOf() {
  std::uint8_t own = 0;
  if constexpr (!OVARO_INHERITS(T, FixedUpdate)) own |= kFixedUpdate;
  if constexpr (!OVARO_INHERITS(T, Update)) own |= kUpdate;
  if constexpr (!OVARO_INHERITS(T, LateUpdate)) own |= kLateUpdate;
  if constexpr (!OVARO_INHERITS(T, OnTriggerEnter, Collider*)) own |= kTriggerEnter;
  if constexpr (!OVARO_INHERITS(T, OnTriggerExit, Collider*)) own |= kTriggerExit;
  if constexpr (!OVARO_INHERITS(T, OnCollisionEnter, const Collision&)) own |= kCollisionEnter;
  if constexpr (!OVARO_INHERITS(T, OnCollisionStay, const Collision&)) own |= kCollisionStay;
  return own;
}
#undef OVARO_INHERITS
