#pragma once
// Haptics stand-in: a phone would vibrate; here each pulse is logged ("haptics: RigidImpact") and kept
// for tests, so a run shows where the player would have felt the game.
#include <string>
#include <vector>

class HapticPatterns {
 public:
  enum class PresetType { RigidImpact, LightImpact };

  static void PlayPreset(PresetType preset);
  /// Every pulse played since the last Clear, in order.
  static const std::vector<PresetType>& played();
  static void Clear();
  static const char* Name(PresetType preset);
};
