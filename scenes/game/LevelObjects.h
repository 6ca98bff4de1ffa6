#pragma once
// The game scene's level objects: the level holder with the current level, and the win and lose screens.
class Transform;

void BuildLevelObjects(Transform* sceneRoot, Transform* canvas);
/// Starts reading the level files on a worker thread (once per engine); the game scene's first build
/// waits for them, and reads them itself when nothing started this.
void StartReadingLevels();
