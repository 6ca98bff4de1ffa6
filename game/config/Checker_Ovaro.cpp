#include "game/config/Checker_Ovaro.h"

#include "engine/core/Application.h"
#include "game/ads/AdManager_Ovaro.h"
#include "platform/android/VpnPlugin.h"

void Checker_Ovaro::Awake() {
  if (!instash) instash = this;
}

void Checker_Ovaro::Start() { IsVPNConnected(); }

bool Checker_Ovaro::IsVPNConnected() {
  if (Application::platform() != RuntimePlatform::Android) return false;
  if (!javaClass) javaClass.emplace(VpnPlugin::kClassName);
  AndroidActivity activity = AndroidJavaClass::CurrentActivity();
  bool connected = javaClass->CallStaticBool(VpnPlugin::kMethod, activity);
  if (connected && des == 0) {
    des = 1;
    eventParameters.Set("Vapopenappcount", std::string("Click"));
    AnalyticsService::ReportEvent("PopUpChek", eventParameters);
  }
  AdManager_Ovaro::VapnIsOn = connected;
  return connected;
}

void Checker_Ovaro::call() { IsVPNConnected(); }

void Checker_Ovaro::Appcall() {}
