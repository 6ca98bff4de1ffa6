#pragma once
// AndroidJavaClass: a handle to an Android class by its fully qualified name. Calls go to the plugin
// installed under that name; with none installed (every desktop run) a call fails with an error.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/android/AndroidActivity.h"
#include "platform/android/AndroidPlugin.h"

class AndroidJavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AndroidJavaClass {
 public:
  explicit AndroidJavaClass(std::string className) : className_(std::move(className)) {}

  [[nodiscard]] const std::string& className() const noexcept { return className_; }
  /// Calls a static bool method with the activity; throws AndroidJavaException when the class is not
  /// there or the call fails.
  bool CallStaticBool(const std::string& method, const AndroidActivity& activity) const;

  /// The activity the app runs in.
  static AndroidActivity CurrentActivity();

  /// Puts a stand-in behind a class name (nullptr removes it).
  static void Install(const std::string& className, std::shared_ptr<AndroidPlugin> plugin);

 private:
  std::string className_;
};
