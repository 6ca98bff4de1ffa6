#include "scenes/game/LevelObjects.h"

void BuildLevelObjects(Transform*, Transform*) {}
