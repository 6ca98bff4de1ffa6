#include "platform/android/AndroidJavaClass.h"

#include <map>

namespace {
// The plugins the app is built with, installed once for the program as a phone's class path is.
std::map<std::string, std::shared_ptr<AndroidPlugin>>& Installed() {
  static std::map<std::string, std::shared_ptr<AndroidPlugin>> plugins;
  return plugins;
}
}  // namespace

bool AndroidJavaClass::CallStaticBool(const std::string& method, const AndroidActivity& activity) const {
  auto it = Installed().find(className_);
  if (it == Installed().end() || !it->second)
    throw AndroidJavaException("android: java.lang.ClassNotFoundException: " + className_);
  // Keep the plugin alive through the call even if the call uninstalls it.
  std::shared_ptr<AndroidPlugin> plugin = it->second;
  try {
    return plugin->CallStaticBool(method, activity);
  } catch (const AndroidJavaException&) {
    throw;
  } catch (const std::exception& e) {
    throw AndroidJavaException("android: " + className_ + "." + method + " failed: " + e.what());
  }
}

AndroidActivity AndroidJavaClass::CurrentActivity() { return AndroidActivity{"com.ovarostudio.pinpull.MainActivity"}; }

void AndroidJavaClass::Install(const std::string& className, std::shared_ptr<AndroidPlugin> plugin) {
  if (plugin)
    Installed()[className] = std::move(plugin);
  else
    Installed().erase(className);
}
