#include "scenes/game/level/LevelLibrary.h"

#include "engine/core/Log.h"
#include "scenes/game/level/LevelPrefab.h"

namespace {
// Touches nothing but the files and its own result: safe off the main thread. The log lines wait
// for the main thread.
LevelLibrary::Read ReadLevelFiles(std::string folder) {
  LevelLibrary::Read out;
  out.folder = std::move(folder);
  auto levels = LoadLevelFolder(out.folder, out.error);
  for (auto& l : levels) out.prefabs.push_back(MakeLevelPrefab(std::move(l)));
  return out;
}
}  // namespace

LevelLibrary::LevelLibrary() : folder(LevelFolder()) {}

LevelLibrary::~LevelLibrary() {
  if (reading_.valid()) reading_.wait();
}

void LevelLibrary::StartReading() {
  if (prefabs_ || reading_.valid()) return;
  reading_ = std::async(std::launch::async, ReadLevelFiles, folder);
}

const std::vector<Prefab>& LevelLibrary::Prefabs() {
  if (prefabs_) return *prefabs_;
  Read read = reading_.valid() ? reading_.get() : ReadLevelFiles(folder);
  if (!read.error.empty()) Log::Error(read.error);
  Log::Info("levels: " + std::to_string(read.prefabs.size()) + " levels from " + read.folder);
  prefabs_ = std::move(read.prefabs);
  return *prefabs_;
}
