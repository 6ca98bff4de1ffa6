#pragma once
// Haptics stand-in: a phone would vibrate; here each pulse is logged ("haptics: RigidImpact") and kept
// for tests, so a run shows where the player would have felt the game.
#include <string>
#include <vector>

class HapticPatterns {
 public:
  enum class PresetType { RigidImpact, LightImpact };

  static void PlayPreset(PresetType preset);
  /// The pulses played since the last Clear, in order (the most recent 1,024 at most).
  static const std::vector<PresetType>& played();
  static void Clear();
  static const char* Name(PresetType preset);
};
