/*
 * Turns a call by name into the virtual check; other names throw.
 */
#include "platform/android/VpnPlugin.h"

#include <stdexcept>

bool VpnPlugin::CallStaticBool(const std::string& method, const AndroidActivity& activity) {
  if (method != kMethod) throw std::runtime_error("java.lang.NoSuchMethodError: " + method);
  return isVPNConnected(activity);
}
