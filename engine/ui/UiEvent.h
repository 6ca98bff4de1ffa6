#pragma once
// UiEvent<Args...>: the listener list of a button or field event. Invoke calls the listeners in the
// order they were added, over a copy, so a listener may add or remove listeners. An exception stops
// the rest of that invocation and goes to the caller (UiSystem runs it under LogAndGoOn).
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

using UiListenerId = std::uint64_t;

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  /// Returns an id for RemoveListener.
  UiListenerId AddListener(Listener fn) {
    listeners_.push_back({++nextId_, std::move(fn)});
    return nextId_;
  }
  void RemoveListener(UiListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  [[nodiscard]] std::size_t listenerCount() const noexcept { return listeners_.size(); }

  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& e : copy) e.fn(args...);
  }

 private:
  struct Entry {
    UiListenerId id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  UiListenerId nextId_ = 0;
};
