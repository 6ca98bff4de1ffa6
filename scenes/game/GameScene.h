#pragma once
// scenes/game: the game scene built in code: its screens, HUD, level objects and pictures
// (art/ paints them, level/ builds and plays a level's board). Uses engine/, platform/ and game/.
//
// The game scene (build index 1). The scene root "GameManager" carries the controller, so the level
// objects' builder finds it with sceneRoot->gameObject()->GetComponent<GameManager>().
#include <glm/glm.hpp>

class Transform;
class GameManager;

/// World units the background covers: the board's 7.2 x 12.8 view with room for wide windows and a wider camera.
inline constexpr glm::vec2 kBackgroundSize{48.0f, 24.0f};

void BuildGameScene();
/// BackgroundManager with its pictures and the world sprite behind the level.
void BuildBackground();
/// Coin counter, level label, ball counts, retry and the round buttons (puzzle, gift, levels, wallet, no ads).
void BuildHud(Transform* canvas, GameManager* gm);
/// The screens later parts fill, built hidden: gift, puzzle, level menu, wallet, race, special pin.
void BuildOverlayScreens(Transform* canvas, GameManager* gm);
/// SoundManager with its nine sources and the synthesised clips.
void BuildSoundManager();
/// NewNotificationManager with the reminder texts.
void BuildNotificationManager();
/// The surprise-coins icon beside the board, with its pile of coins.
void BuildSurpriseIcon(Transform* canvas, GameManager* gm);
