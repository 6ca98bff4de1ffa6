#pragma once
// The game scene (build index 1). The scene root "GameManager" carries the controller, so the level
// objects' builder finds it with sceneRoot->gameObject()->GetComponent<GameManager>().
class Transform;
class GameManager;

void BuildGameScene();
/// Coin counter, level label, ball counts, retry and the round buttons (puzzle, gift, levels, wallet, no ads).
void BuildHud(Transform* canvas, GameManager* gm);
/// The screens later parts fill, built hidden: gift, puzzle, level menu, wallet, race, special pin.
void BuildOverlayScreens(Transform* canvas, GameManager* gm);
/// SoundManager with its nine sources and the synthesised clips.
void BuildSoundManager();
