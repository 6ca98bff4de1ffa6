#pragma once
// AndroidPlugin: the Java side of one Android class, as the game sees it: static methods called by name.
#include <string>

#include "platform/android/AndroidActivity.h"

class AndroidPlugin {
 public:
  virtual ~AndroidPlugin() = default;
  /// A static method that takes the activity and answers a bool; throws std::runtime_error when the
  /// class has no such method or the call fails.
  virtual bool CallStaticBool(const std::string& method, const AndroidActivity& activity) = 0;
};
