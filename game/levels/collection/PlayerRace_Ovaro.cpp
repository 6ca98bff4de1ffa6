/*
 * Moves the race forward by one scripted standing per push and restores it after a scene load. The
 * script index and race level live in PlayerPrefs; the bar positions, badges and drawing order
 * live in the shared racer records, and OnEnable reads both. PushRank starts the bar tweens, whose
 * updates call RankRacers, then raises the stored level and decides whether the result opens.
 * RankRacers relies on playerPos having been filled and sorted for the same raceLevel.
 */
#include "game/levels/collection/PlayerRace_Ovaro.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/levels/collection/RaceEndScreen_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"

void PlayerRace_Ovaro::Awake() {
  if (!Instance) Instance = this;
}

namespace {
constexpr int kLastRaceLevel = 9;

/// The stored "RaceLevel", 0 to 9; anything else reads as 0 with a warning.
int StoredRaceLevel() { return PlayerPrefs::GetIntInRange("RaceLevel", 0, 0, kLastRaceLevel); }
}  // namespace

void PlayerRace_Ovaro::OnEnable() {
  CheckRaceRemainLevel();
  const int scripts = static_cast<int>(ranksData.size());
  const bool stored = PlayerPrefs::HasKey("RaceData");
  randRank = PlayerPrefs::GetInt("RaceData", -1);
  if (!stored || randRank < 0 || randRank >= scripts) {
    // A stored index that names no script would stop the race at every push: it gets a script anew.
    if (stored)
      Log::Warning("race: stored \"RaceData\" " + std::to_string(randRank) + " names none of the " +
                   std::to_string(scripts) + " race scripts; the race takes a new one");
    randRank = Random::Range(0, scripts);
    PlayerPrefs::SetInt("RaceData", randRank);
  }
  raceLevel = StoredRaceLevel();
  // At level 0 this race has pushed nothing yet. The claim on the result screen deletes the stored
  // keys but does not touch the racer records, so restoring here could show the standing of an
  // earlier race.
  if (raceLevel != 0) SetStarPosition();
}

// The windows are 10 to 20, 30 to 40 and 45 to 55, both ends included: level 33 gives 40 - 33 = 7,
// level 20 gives 0, and level 25 lies in none and returns `current`.
int PlayerRace_Ovaro::RemainingRaceLevels(int gameLevel, int current) {
  for (int end : {20, 40, 55})
    if (gameLevel >= end - 10 && gameLevel <= end) return end - gameLevel;
  return current;
}

void PlayerRace_Ovaro::CheckRaceRemainLevel() {
  remainRaceLevel = RemainingRaceLevels(GlobalValues_Ovaro::GameLevel(), remainRaceLevel);
}

void PlayerRace_Ovaro::SetStarPosition() {
  for (std::size_t i = 0; i < playerRanksData.size() && i < playerSliders.size(); ++i) {
    const auto& racer = *playerRanksData[i];
    if (racer.positionData != 0.0f) playerSliders[i]->SetValue(racer.positionData);
    if (racer.rankSprite && i < playersRank.size()) playersRank[i]->sprite = racer.rankSprite;
    playerSliders[i]->transform()->SetSiblingIndex(racer.playerSibling);
  }
}

// Both lookups throw on an index out of range; OnEnable checks randRank against the scripts and
// StoredRaceLevel keeps raceLevel within 0 to 9.
const std::vector<float>& PlayerRace_Ovaro::Standing() const {
  return ranksData.at(static_cast<std::size_t>(randRank)).playerPosData.at(static_cast<std::size_t>(raceLevel)).playerPose;
}

void PlayerRace_Ovaro::pushRank() { StartCoroutine(PushRank()); }

void PlayerRace_Ovaro::callPushRank() { pushRank(); }

Task PlayerRace_Ovaro::PushRank() {
  const std::vector<float> standing = Standing();
  playerPos = standing;
  std::sort(playerPos.begin(), playerPos.end());
  const Ref<PlayerRace_Ovaro> self(this);
  for (std::size_t i = 0; i < standing.size(); ++i) {
    // The record takes the end position at once, so it does not depend on the bar finishing its
    // move.
    playerRanksData.at(i)->positionData = standing[i];
    Ref<Slider> bar = playerSliders.at(i);
    tween::To<float>([bar] { return bar->value(); }, [bar](const float& v) { bar->SetValue(v); }, standing[i], 0.48f)
        .SetTarget(bar.get())
        .OnUpdate([self] {
          if (self) self->RankRacers();
        });
  }
  // The pause outlasts the 0.48 s tweens because RankRacers finds its standing through raceLevel.
  // Raising the level while bars still move would compare the next standing with the old sorted
  // playerPos.
  co_await Delay(500);
  if (StoredRaceLevel() < kLastRaceLevel) PlayerPrefs::SetInt("RaceLevel", StoredRaceLevel() + 1);
  raceLevel = StoredRaceLevel();
  CheckRaceRemainLevel();
  // When the level also gives a puzzle piece, the result is left to PuzzleManager_Ovaro, which
  // opens it after the puzzle screen.
  if (!GameLevel_Ovaro::Instance->isPuzzlePiece) ShowRaceResult();
  auto& ads = *AdManager_Ovaro::instance;
  // With race levels left, a skipped level reloads the scene here. When the result opens instead,
  // isSkipLevel stays set, since the claim on the result screen reads it to choose between a
  // reload and the win screen.
  if (ads.isSkipLevel) {
    if (remainRaceLevel <= 0) {
      ShowRaceResult();
    } else {
      ads.isSkipLevel = false;
      SceneManager::LoadSceneAsync(SceneManager::GetActiveSceneIndex());
    }
  }
}

// Places come from the scripted positions, not the moving bars: the highest position is first place and
// is drawn last, on top; racers on the same position all take the better of the places they share.
void PlayerRace_Ovaro::RankRacers() {
  const std::vector<float>& standing = Standing();
  const int count = static_cast<int>(playerPos.size());
  for (std::size_t i = 0; i < standing.size(); ++i) {
    playerRanksData.at(i)->positionData = standing[i];
    for (int k = 0; k < count; ++k) {
      // Exact comparison works because playerPos is a sorted copy of these same floats. For 0.3,
      // 0.5, 0.5, 0.2, 0.1 the player matches k = 2 and gets place 2, the third; both racers on
      // 0.5 match k = 3 and then k = 4, and the later match overwrites the first, leaving place 0.
      if (standing[i] != playerPos[static_cast<std::size_t>(k)] || k > 4 || 4 - k >= count) continue;
      const int place = 4 - k;
      playersRank.at(i)->sprite = rankSprites.at(static_cast<std::size_t>(place));
      playerRanksData[i]->rankSprite = rankSprites[static_cast<std::size_t>(place)];
      if (i == 0) playerRank = place;
      playerSliders.at(i)->transform()->SetSiblingIndex(k);
      playerRanksData[i]->playerSibling = k;
    }
  }
}

// Can be called after any won level: the count is taken afresh from the game level, and nothing
// happens while levels remain.
void PlayerRace_Ovaro::ShowRaceResult() {
  CheckRaceRemainLevel();
  if (remainRaceLevel > 0) return;
  auto& gm = *GameManager::Instance;
  gm.isRaceResult = true;
  if (!(gm.raceEndScreen && gm.raceEndScreen->activeInHierarchy()) && winPS) winPS->Play();
  StartCoroutine(gm.showDelayRaceEndScreen());
}

void PlayerRace_Ovaro::setRaceData() {
  RaceEndScreen_Ovaro::Instance->setPlayerPlace(playerRank, ranksData.at(static_cast<std::size_t>(randRank)).playerReward);
}
