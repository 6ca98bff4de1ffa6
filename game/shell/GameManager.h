#pragma once
// game/shell: the game scene's controller, levels and coins, the loading scene's managers and the
// screens around a level. Uses engine/, platform/analytics and every other game/ folder.
//
// GameManager: the controller of the game scene. Owns the screens over the level, the coin and level
// labels, the ball counters the level fills and the level state, and runs the pass over the stored
// wallet transactions when the scene starts.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/shell/Game_State.h"

struct PuzzleLevelScriptableObject;
class WinScreen_Ovaro;
class LooseScreen_Ovaro;
class CoinMultiplier_Ovaro;
class RewardManager_Ovaro;

class GameManager : public Behaviour {
 public:
  static inline Ref<GameManager> Instance;

  Ref<GameObject> winScreen, looseScreen, coinGiftScreen, puzzleLevelView;
  Ref<GameObject> coinHolder;
  std::vector<std::shared_ptr<PuzzleLevelScriptableObject>> puzzlesData;
  Ref<Transform> targetTransform;
  Ref<GameObject> puzzleBtn;
  Prefab collectedPiecePrefab;
  Ref<GameObject> PuzzleHolder;
  Ref<GameObject> raceStartScreen, raceEndScreen, raceIndicator;
  Ref<GameObject> levelMenu, walletScreen, specialPinScreen;
  int totalBalls = 0;
  int totalBallsCount = 0, colorBallsinCup = 0, noColorBallsinCup = 0, totalBallsinCup = 0;
  bool isIdle = true;
  bool isPopUp = false;
  bool isRaceResult = false;
  bool isCoinAnim = false;
  bool isDirectPuzzle = false;
  int puzzleID = 0;
  int coinLimit = 0;
  /// The screen-shake feedback player a bomb plays.
  Ref<GameObject> shakeFeedback;
  Ref<GameObject> hardLevelLabel;
  Ref<Text> levelTimerTxt;
  Game_State gameState = Game_State::None;
  Ref<Text> totalBallsTxt, totalBallInCupTxt;
  Ref<Text> levelTxt;
  Ref<Text> coinTxt;
  Ref<GameObject> winCoinEffect, puzzleCoinEffect;
  Ref<WinScreen_Ovaro> winScreenInstance;
  Ref<LooseScreen_Ovaro> looseScreenInstance;
  Ref<CoinMultiplier_Ovaro> winMultiplier, pinMultilpier;
  /// The coin piles of the win and special pin screens; a multiplier ad makes them pay coinReward.
  Ref<RewardManager_Ovaro> winCoinAnim, pinCoinAnim;

  void Awake() override;
  void Start() override;

  /// Closes every screen over the level and shows the balance.
  void enableObject();
  /// True while at least one puzzle piece is not collected.
  [[nodiscard]] bool checkPuzzle() const;
  void setScore();

  Task showDelayWinScreen();
  void showWinScreen();
  void callDelayLooseScreen(float delay);
  /// Waits 2 s of game time whatever `delay` says.
  Task showDelayLooseScreen(float delay);
  void showLooseScreen();
  Task showDelayRaceScreen();
  void showRaceScreen();
  Task showDelayRaceEndScreen();
  void showRaceEndScreen();

  // Buttons.
  void showPuzzleView();
  void backPuzzleView();
  void ShowGiftScreen();
  void showLevelMenu();
  void backLevelMenu();
  void showWallet();
  void showNotificationWallet();
  void startRace();
  void retryGame();
  void nextGame();
  void NoAdsButton();
  void OpenNotificationDemo();

  /// The pass over the stored wallet transactions: refunds, statuses by age, final statuses, reminders.
  void CheckTransaction();

 private:
  void SetCoinLabel();
  void OpenWallet();
  void Report(const char* buttonText);
};
