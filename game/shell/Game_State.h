#pragma once
// Game_State: the state of the level being played, kept in GameManager::gameState.
#include <cstdint>

enum class Game_State : std::int32_t { None = 0, Waiting = 1, Playing = 2, Pause = 3, Win = 4, Fail = 5 };
