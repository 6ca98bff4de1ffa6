#pragma once
// The device's report of an available network: some interface other than loopback is up and has an
// address. It is not a test of a connection.
#include <optional>

#include "engine/core/Application.h"  // NetworkReachability

class Reachability {
 public:
  static NetworkReachability Current();
  /// Tests pin the answer; std::nullopt goes back to the machine's interfaces.
  static void SetReachabilityOverride(std::optional<bool> reachable);
};
