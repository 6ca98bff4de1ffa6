#include "platform/haptics/HapticPatterns.h"

#include "engine/core/Log.h"

namespace {
constexpr std::size_t kKept = 1024;
// The phone's vibrator is the app's: what it played is recorded for the whole program.
std::vector<HapticPatterns::PresetType>& Played() {
  static std::vector<HapticPatterns::PresetType> list;
  return list;
}
}  // namespace

void HapticPatterns::PlayPreset(PresetType preset) {
  // Only the recent pulses are kept: a long session must not grow this without end.
  auto& list = Played();
  if (list.size() >= kKept) list.erase(list.begin(), list.begin() + kKept / 2);
  list.push_back(preset);
  Log::Info(std::string("haptics: ") + Name(preset));
}

const std::vector<HapticPatterns::PresetType>& HapticPatterns::played() { return Played(); }

void HapticPatterns::Clear() { Played().clear(); }

const char* HapticPatterns::Name(PresetType preset) {
  return preset == PresetType::RigidImpact ? "RigidImpact" : "LightImpact";
}
