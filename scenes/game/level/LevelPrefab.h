#pragma once
// scenes/game/level: a pin level from its file: the data, its check, its looks, the prefab that builds
// its objects and the player that plays it headless. Uses engine/, platform/haptics, game/ and scenes/game.
//
// The level prefab: builds one pin level's object tree from its level file. Every shipped level lies
// within kBoardArea, the part of the world the game camera frames between the HUD and the buttons.
#include "engine/core/Engine.h"
#include "scenes/game/level/LevelData.h"

inline constexpr LevelRect kBoardArea{{-3.3f, -5.3f}, {3.3f, 5.95f}};

/// A prefab that builds `level` (the level object with GameLevel_Ovaro at its root).
Prefab MakeLevelPrefab(LevelData level);
/// The solid object under a screen point as the camera sees it, or nullptr: what a press that no button
/// takes goes to, which is how pins are pulled. Trigger zones are invisible and never take a finger.
GameObject* SolidUnderPointer(glm::vec2 screen);
/// The ball template: an ordinary ball with Ball_Ovaro and a mesh renderer.
GameObject* BuildBall(Transform* parent);
