#pragma once
// SdkEvent<Args...>: an SDK callback that takes any number of handlers, as the ad SDKs' events do:
// `event += handler` adds one on top of those added before, and each call reaches all of them in
// the order they were added.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;
  SdkEvent& operator+=(Handler h) {
    handlers_.push_back(std::move(h));
    return *this;
  }
  void Clear() { handlers_.clear(); }
  [[nodiscard]] std::size_t size() const noexcept { return handlers_.size(); }
  void operator()(Args... args) const {
    auto copy = handlers_;  // a handler may add handlers
    for (auto& h : copy) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};
