#pragma once
// game/shell: the loading scene and start-up, the main game controller with its screens, the stored
// coin and level values, sound, background and the small shell components.
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/LoadingScene_Ovaro.h"
#include "game/shell/SoundManager.h"
