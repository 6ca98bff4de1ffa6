#pragma once
// Checker_Ovaro: asks the VPN-check plugin whether a VPN is up and publishes the answer as
// AdManager_Ovaro::VapnIsOn. Off Android there is no plugin and the answer is false.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/android/AndroidJavaClass.h"

class Checker_Ovaro : public Behaviour {
 public:
  /// Parameters of the "PopUpChek" event.
  static inline EventParameters eventParameters;
  static inline Ref<Checker_Ovaro> instash;
  /// 1 once the VPN event has been reported in this run.
  static inline int des = 0;
  static inline int rts = 0;
  /// The plugin class, made on first use and kept for the run.
  static inline std::optional<AndroidJavaClass> javaClass;

  void Awake() override;
  void Start() override;

  /// Throws when the plugin is missing or its call fails; VapnIsOn then keeps its value.
  static bool IsVPNConnected();
  void call();
  void Appcall();
};
