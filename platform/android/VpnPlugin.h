#pragma once
// VpnPlugin: the VPN-check plugin. Its one static method "isVPNConnected" takes the current activity
// and answers true while a VPN connection is up.
#include <string>

#include "platform/android/AndroidPlugin.h"

class VpnPlugin : public AndroidPlugin {
 public:
  /// The plugin's Android class.
  static constexpr const char* kClassName = "com.ovarostudio.vpncheck.VpnChecker";
  static constexpr const char* kMethod = "isVPNConnected";

  virtual bool isVPNConnected(const AndroidActivity& activity) = 0;

  bool CallStaticBool(const std::string& method, const AndroidActivity& activity) override;
};
