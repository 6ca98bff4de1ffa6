#pragma once
// game/levels/pin: a pin level in play: pins, balls, balloons, bombs, moving pieces and the level's
// controller. Uses engine/ (physics, input, tween), platform/haptics and game/shell, game/ads.
//
// GameLevel_Ovaro: the controller of the pin level being played. Prepares the level when it starts,
// runs the countdown of hard levels, shows the tutorial hands, counts the pins still in place, draws the
// level's coin reward, flies a won puzzle piece to its button and throws the cup after a near blast.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ParticleSystem;

class GameLevel_Ovaro : public Behaviour {
 public:
  static inline Ref<GameLevel_Ovaro> Instance;

  bool isTutorial = false;
  std::vector<Ref<GameObject>> hands;
  std::vector<bool> tutorialComplete;
  bool isHardLevel = false;
  int levelTime = 0;       ///< seconds left
  int levelTotalTime = 0;  ///< seconds
  int minCoins = 0, maxCoins = 0;
  glm::vec4 ringStartColor{0.454902f, 0.7960784f, 0.3215686f, 1.0f};
  int totalPins = 0;
  int backgroundNo = 0;
  int levelCoins = 0;
  int ballonBalls = 0;
  Ref<GameObject> ballHolder;
  Ref<GameObject> cupMesh;
  Ref<Transform> ballHolderTarget;
  std::vector<Ref<Transform>> holderBlastTarget;
  Ref<Text> ballScoreTxt;
  Ref<GameObject> checkMark;
  Ref<ParticleSystem> failedPs;
  Ref<ParticleSystem> winPs;
  bool isPuzzlePiece = false;
  bool isAnimateStart = false;
  Ref<GameObject> puzzlePiece;
  glm::vec3 targetPosition{0.0f};

  /// The daily-rewards component's count of rewards waiting to be claimed; unset reads as none.
  static inline std::function<int()> dailyRewardsAvailable;

  void Awake() override;
  void Start() override;

  void startCorotine();
  Task StartLevelTimer();
  Task StartDelayLevelTimer();
  Task showDelayLooseScreen();
  void setTotalPins();
  void checkTutorial();
  void setLevelCoin();
  void addExtraSecond();
  void collectPiece();
  static Task OpenPuzzleUnlock();
  void animateHolder();

  /// "Time = 00:" and the seconds, never below zero.
  static std::string TimerText(int seconds);
};
