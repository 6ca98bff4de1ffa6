#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "scenes/game/level/LevelLibrary.h"

namespace {

// Each engine reads the level files for itself: a set read for one engine (here a folder of one
// fixture level) is never what the next engine's game scene gets, whether the first read on a worker
// while the loading bar ran or at its first build of the scene.
TEST(LevelLibrary, EachEngineReadsItsOwnLevels) {
  const auto fixtures = std::filesystem::path(OVARO_SOURCE_DIR) / "tests/scenes/fixtures";
  std::string error;
  const std::size_t shipped = LoadLevelFolder(LevelFolder(), error).size();
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_GT(shipped, 1u);
  for (const bool onWorker : {true, false}) {
    SCOPED_TRACE(onWorker ? "read on a worker" : "read at first use");
    {
      Engine first;
      auto& library = first.GetSystem<LevelLibrary>();
      library.folder = fixtures.string();
      if (onWorker) library.StartReading();
      EXPECT_EQ(library.Prefabs().size(), 1u);
    }
    Engine next;
    auto& library = next.GetSystem<LevelLibrary>();
    if (onWorker) library.StartReading();
    EXPECT_EQ(library.Prefabs().size(), shipped);
    EXPECT_EQ(library.Prefabs().data(), library.Prefabs().data()) << "read once per engine";
  }
}

}  // namespace
