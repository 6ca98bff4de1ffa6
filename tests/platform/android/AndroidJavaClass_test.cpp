/*
 * Checks how a call made through AndroidJavaClass reaches the VpnPlugin installed under its class
 * name. The single test goes through no plugin, one that answers, one that throws and none again,
 * so each step relies on what the step before left installed.
 */
#include <gtest/gtest.h>

#include "platform/android/Android.h"

namespace {
class AnswersTrue : public VpnPlugin {
 public:
  bool isVPNConnected(const AndroidActivity&) override { return true; }
};
class Broken : public VpnPlugin {
 public:
  bool isVPNConnected(const AndroidActivity&) override { throw std::runtime_error("SecurityException"); }
};
}  // namespace

TEST(AndroidJavaClass, CallsReachTheInstalledPluginAndFailuresCarryTheirReason) {
  AndroidJavaClass vpn(VpnPlugin::kClassName);
  AndroidActivity activity = AndroidJavaClass::CurrentActivity();
  try {
    vpn.CallStaticBool(VpnPlugin::kMethod, activity);
    ADD_FAILURE() << "no plugin is installed";
  } catch (const AndroidJavaException& e) {
    EXPECT_NE(std::string(e.what()).find(VpnPlugin::kClassName), std::string::npos);
  }

  AndroidJavaClass::Install(VpnPlugin::kClassName, std::make_shared<AnswersTrue>());
  EXPECT_TRUE(vpn.CallStaticBool(VpnPlugin::kMethod, activity));
  EXPECT_THROW(vpn.CallStaticBool("isWifiConnected", activity), AndroidJavaException);

  AndroidJavaClass::Install(VpnPlugin::kClassName, std::make_shared<Broken>());
  try {
    vpn.CallStaticBool(VpnPlugin::kMethod, activity);
    ADD_FAILURE() << "the plugin failed";
  } catch (const AndroidJavaException& e) {
    EXPECT_NE(std::string(e.what()).find("SecurityException"), std::string::npos);
  }
  // Installing null takes the plugin away, so the call throws as it did at the start, and later
  // tests in this process don't find Broken still installed.
  AndroidJavaClass::Install(VpnPlugin::kClassName, nullptr);
  EXPECT_THROW(vpn.CallStaticBool(VpnPlugin::kMethod, activity), AndroidJavaException);
}
