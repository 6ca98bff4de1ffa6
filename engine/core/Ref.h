#pragma once
// Ref<T>: a weak handle to a scene object. `if (ref)` is "alive"; `ref->` on a destroyed object throws
// MissingReference, which the engine's error rule (LogAndGoOn) logs as an error that ends only the
// callback or task that made the call. Safe to keep in tasks, tweens,
// request callbacks and physics user data, where a raw pointer would dangle.
#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
  template <class U>
    requires std::derived_from<U, T>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// The object, or nullptr when it is gone.
  [[nodiscard]] T* get() const noexcept {
    Object* o = Object::Resolve(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  explicit operator bool() const noexcept { return get() != nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }

  [[nodiscard]] ObjectId id() const noexcept { return id_; }
  void reset() noexcept { id_ = {}; }
  bool operator==(const Ref& other) const noexcept { return id_ == other.id_; }
  bool operator==(std::nullptr_t) const noexcept { return get() == nullptr; }

 private:
  T* Checked() const {
    T* p = get();
    if (!p)
      throw MissingReference(id_ ? std::string("The object of type ") + typeid(T).name() +
                                       " has been destroyed but you are still trying to access it."
                                 : std::string("The variable of type ") + typeid(T).name() +
                                       " has not been assigned.");
    return p;
  }
  ObjectId id_;
};

/// Narrows a Ref; empty when the object is gone or is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& r) {
  return Ref<U>(dynamic_cast<U*>(r.get()));
}
