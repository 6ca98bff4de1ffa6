#include "game/shell/LooseScreen_Ovaro.h"
