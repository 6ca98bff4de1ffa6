#include "game/shell/WinScreen_Ovaro.h"
