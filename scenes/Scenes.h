#pragma once
// The game's scenes by build index: 0 loading, 1 game, 2 notification test screen.
class Engine;

void RegisterGameScenes(Engine& engine);
