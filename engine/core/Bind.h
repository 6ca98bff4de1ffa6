#pragma once
// Bind(self, &T::Handle): a callback for something that may outlive the object it calls (an ad SDK's
// loader, a shown ad, an observer). It calls the member function while the object lives and does nothing
// once it is gone, so no raw `this` is kept.
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

/// A callable taking the member function's own parameters; `self` may be `this` or a Ref.
template <class T, class R, class... Args>
auto Bind(std::type_identity_t<Ref<T>> self, R (T::*method)(Args...)) {
  return [self, method](Args... args) {
    if (T* object = self.get()) (object->*method)(std::forward<Args>(args)...);
  };
}
