#pragma once
// Builders of the reward screens of the game scene: the coin piles, the gift screen, the daily reward
// calendar and the wallet with its send, receive and detail panels.
#include <string>

#include <glm/glm.hpp>

class GameManager;
class GameObject;
class RewardManager_Ovaro;
class Transform;

/// A hidden pile of `coins` coins around `at` that flies to the coin counter; the caller sets its kind.
RewardManager_Ovaro* BuildCoinPile(const std::string& name, Transform* canvas, GameManager* gm, glm::vec2 at,
                                   int coins = 10);
/// A hidden full-screen shade with a rounded window, a coloured ribbon and its title.
GameObject* BuildRibbonWindow(const std::string& name, Transform* parent, const std::string& title, glm::vec4 ribbon,
                              glm::vec2 size);
/// The window of a screen built by BuildRibbonWindow.
Transform* WindowIn(GameObject* screen);
/// The "AD" tag that every button playing a rewarded ad carries, centred at `at` on the button, its
/// letters in `ink`.
GameObject* AdTag(Transform* button, glm::vec2 at, glm::vec4 ink);
/// The tag at the left end of a text button, its label moved right to make room.
void AdTagBesideLabel(Transform* button, glm::vec4 ink);

void BuildGiftScreen(Transform* canvas, GameManager* gm);
void BuildWalletScreen(Transform* canvas, GameManager* gm);
void BuildDailyRewardScreen(Transform* canvas, GameManager* gm);
