#include "platform/haptics/HapticPatterns.h"

#include "engine/core/Log.h"

namespace {
std::vector<HapticPatterns::PresetType>& Played() {
  static std::vector<HapticPatterns::PresetType> list;
  return list;
}
}  // namespace

void HapticPatterns::PlayPreset(PresetType preset) {
  Played().push_back(preset);
  Log::Info(std::string("haptics: ") + Name(preset));
}

const std::vector<HapticPatterns::PresetType>& HapticPatterns::played() { return Played(); }

void HapticPatterns::Clear() { Played().clear(); }

const char* HapticPatterns::Name(PresetType preset) {
  return preset == PresetType::RigidImpact ? "RigidImpact" : "LightImpact";
}
