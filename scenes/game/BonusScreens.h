#pragma once
// The bonus screens' objects: the coin multiplier bar (on the win screen and on the golden-pin screen)
// and the golden-pin screen itself with its pile of coins.
#include <glm/glm.hpp>

class CoinMultiplier_Ovaro;
class GameManager;
class GameObject;
class Transform;

/// A multiplier bar centred at `at` with its "Get xN" button under it; the button's click is bound to
/// the bar's level or special-pin claim.
CoinMultiplier_Ovaro* BuildMultiplierBar(Transform* parent, glm::vec2 at, bool isSpecialPin);
/// The golden-pin screen's contents on `screen` (its window built by the caller) and its pile of coins.
void FillSpecialPinScreen(GameObject* screen, Transform* canvas, GameManager* gm);
