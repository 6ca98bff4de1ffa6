#pragma once
// A pile of coins over the whole screen that flies to the coin counter: the look every reward presenter
// shares. The caller sets the presenter's kind flag; the pile is built hidden.
#include <string>

class GameManager;
class RewardManager_Ovaro;
class Transform;

RewardManager_Ovaro* MakeCoinPile(const std::string& name, Transform* canvas, GameManager* gm, int coins = 10);
