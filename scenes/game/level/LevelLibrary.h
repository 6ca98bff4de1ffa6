#pragma once
// LevelLibrary: the level files as its engine reads them, once: started on a worker thread while the
// loading bar runs, or read at the first build of the game scene; each later build of the scene makes
// its level from the parsed copy. It is the engine's own, so an engine that ends takes its reading
// with it and the next engine reads for itself.
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "scenes/game/level/LevelData.h"

class LevelLibrary : public EngineSystem {
 public:
  LevelLibrary();
  /// Waits for a reading still under way: the worker must not outlive its engine.
  ~LevelLibrary() override;

  /// The folder read from; the shipped one unless set before the reading starts.
  std::string folder;

  /// Starts reading on a worker thread; does nothing once the reading has started or is done.
  void StartReading();
  /// The levels in number order (waits for a reading under way, or reads now); errors are logged once.
  const std::vector<Prefab>& Prefabs();

  /// The read result: the prefabs, the folder and the first error ("" when none).
  struct Read {
    std::vector<Prefab> prefabs;
    std::string folder, error;
  };

 private:
  std::future<Read> reading_;
  std::optional<std::vector<Prefab>> prefabs_;
};
