#pragma once
// The race's objects in the game scene: the race panel under the HUD (a track with the five racers and
// their place badges), the start screen's contents and the result screen with its pile of coins.
#include <string>
#include <vector>

#include "game/levels/collection/RaceData.h"

class GameManager;
class GameObject;
class Transform;

/// Reads the race scripts document; on a bad document returns nothing and sets `error`.
std::vector<RankData> ParseRaceScripts(const std::string& json, std::string& error);

/// The race panel, built hidden and kept in gm->raceIndicator.
void BuildRacePanel(Transform* canvas, GameManager* gm);
/// What the race start screen's window shows above its start button.
void FillRaceStartScreen(Transform* window);
/// The result screen's trophy, texts and claim, and its pile of coins on `canvas`.
void FillRaceEndScreen(GameObject* screen, Transform* canvas, GameManager* gm);
