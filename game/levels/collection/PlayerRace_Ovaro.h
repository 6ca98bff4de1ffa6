#pragma once
// PlayerRace_Ovaro: the race event on the race panel. A script drawn at the first race level fixes where
// every racer stands after each won level; the panel's bars, place badges and drawing order show it, and
// after the last race level the race result screen opens.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/levels/collection/RaceData.h"

class ParticleSystem;

class PlayerRace_Ovaro : public Behaviour {
 public:
  static inline Ref<PlayerRace_Ovaro> Instance;

  std::vector<Ref<Slider>> playerSliders;  ///< one per racer, entry 0 the player
  std::vector<Ref<Image>> playersRank;     ///< one place badge per racer
  std::vector<std::shared_ptr<Sprite>> rankSprites;  ///< entry 0 first place ... entry 4 fifth
  std::vector<float> playerPos;  ///< positions of the current push, ascending
  int playerRank = 0;            ///< the player's place from 0, as last ranked
  int randRank = 0;              ///< the script index
  int raceLevel = 0;
  int remainRaceLevel = 0;  ///< race levels left before the result
  Ref<ParticleSystem> winPS;
  std::vector<RankData> ranksData;
  std::vector<std::shared_ptr<PlayerRaceScriptableObject>> playerRanksData;

  void Awake() override;
  void OnEnable() override;

  /// Advances the race by one won level (runs on as a task of the panel).
  void pushRank();
  void callPushRank();
  void CheckRaceRemainLevel();
  void SetStarPosition();
  /// Opens the race result when no race level is left.
  void ShowRaceResult();
  /// Hands the player's place and the script's reward to the result screen.
  void setRaceData();

  /// Race levels left for a stored level, or `current` outside the three race windows.
  static int RemainingRaceLevels(int gameLevel, int current);

 private:
  Task PushRank();
  void RankRacers();
  [[nodiscard]] const std::vector<float>& Standing() const;
};
