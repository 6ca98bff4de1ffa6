#include "game/levels/bonus/CoinMultiplier_Ovaro.h"
