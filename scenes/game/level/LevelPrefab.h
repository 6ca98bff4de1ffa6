#pragma once
// The level prefab: builds one pin level's object tree from its level file. The game camera shows
// 7.2 x 12.8 world units around the origin (100 canvas units to a world unit), which places the level's
// percentage label over its cup.
#include "engine/core/Engine.h"
#include "scenes/game/level/LevelData.h"

/// A prefab that builds `level` (the level object with GameLevel_Ovaro at its root).
Prefab MakeLevelPrefab(LevelData level);
/// The ball template: an ordinary ball with Ball_Ovaro and a mesh renderer.
GameObject* BuildBall(Transform* parent);
