#pragma once
// The game scene's level objects: the level holder with the current level, and the win and lose screens.
class Transform;

void BuildLevelObjects(Transform* sceneRoot, Transform* canvas);
