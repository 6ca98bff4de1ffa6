#include "game/shell/GameManager.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/config/GetData_Ovaro.h"
#include "game/levels/collection/PlayerRace_Ovaro.h"
#include "game/levels/collection/PuzzleLevelScriptableObject.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/rewards/TransactionRecord.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/services/NewNotificationManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/RecordDate.h"

namespace {

void SetActive(const Ref<GameObject>& go, bool value) {
  if (go) go->SetActive(value);
}

/// The coins a failed send gives back: its stored amount × 100, rounded; 0 when the text is no number
/// (as the player never typed such an amount), and 0 with a warning naming the key when the number is
/// no amount a send can have (below zero, or more coins than a balance holds).
int RefundOf(const std::string& amountKey) {
  const std::string text = PlayerPrefs::GetString(amountKey);
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return 0;
  const double coins = std::round(value * 100.0);
  if (!(coins >= 0.0 && coins <= static_cast<double>(GlobalValues_Ovaro::kMaxCoins))) {
    Log::Warning("transactions: stored \"" + amountKey + "\" (" + text +
                 ") is no amount a send can have; it refunds 0 coins");
    return 0;
  }
  return static_cast<int>(coins);
}

AppMetEvents_Ovaro& Events() { return *AppMetEvents_Ovaro::Instance; }

}  // namespace

void GameManager::Awake() {
  Application::runInBackground = false;
  if (!Instance) Instance = this;
  enableObject();
}

void GameManager::Start() {
  Application::runInBackground = true;
  Application::targetFrameRate = 60;
  GlobalValues_Ovaro::PayOwedCoins();
  SetCoinLabel();
  if (levelTxt) levelTxt->text = std::to_string(SaturatingAdd(GlobalValues_Ovaro::GameLevel(), 1));
  if (!PlayerPrefs::HasKey("FirstTimeUser")) {
    PlayerPrefs::SetInt("FirstTimeUser", 1);
    Events().FirstTimeUser();
  }
  if (!PlayerPrefs::HasKey("collectPuzzle")) {
    PlayerPrefs::Transaction pieces;
    for (auto& puzzle : puzzlesData)
      for (std::size_t j = 0; j < puzzle->puzzlePieces.size(); ++j) PlayerPrefs::SetInt(PuzzlePieceKey(puzzle->puzzleID, j), 0);
    PlayerPrefs::SetInt("collectPuzzle", 1);
    pieces.Commit();
  }
}

void GameManager::SetCoinLabel() {
  if (coinTxt) coinTxt->text = std::to_string(GlobalValues_Ovaro::Coins());
}

void GameManager::Report(const char* buttonText) { Events().ButtonEvent(buttonText); }

void GameManager::enableObject() {
  isPopUp = false;
  SetActive(coinHolder, true);
  for (auto* screen : {&winScreen, &specialPinScreen, &winCoinEffect, &looseScreen, &coinGiftScreen,
                       &puzzleLevelView, &walletScreen, &levelMenu})
    SetActive(*screen, false);
  SetCoinLabel();
}

bool GameManager::checkPuzzle() const {
  for (auto& puzzle : puzzlesData)
    for (std::size_t j = 0; j < puzzle->puzzlePieces.size(); ++j)
      if (PlayerPrefs::GetInt(PuzzlePieceKey(puzzle->puzzleID, j), 0) == 0) return true;
  return false;
}

void GameManager::setScore() {
  if (totalBalls >= 1) {
    int percentage = std::clamp((totalBallsinCup * 100) / totalBalls, 0, 100);
    GameLevel_Ovaro::Instance->ballScoreTxt->text = std::to_string(percentage) + "%";
  }
  if (totalBallsTxt) totalBallsTxt->text = "Total Balls : " + std::to_string(totalBalls);
  if (totalBallInCupTxt) totalBallInCupTxt->text = "Balls In Cup: " + std::to_string(totalBallsinCup);
}

Task GameManager::showDelayWinScreen() {
  SetActive(PuzzleHolder, false);
  co_await Wait(2.5);
  showWinScreen();
}

void GameManager::showWinScreen() {
  if (gameState == Game_State::Fail || isRaceResult) return;
  if (raceIndicator && raceIndicator->activeSelf() && PlayerRace_Ovaro::Instance->remainRaceLevel <= 0) {
    PlayerRace_Ovaro::Instance->ShowRaceResult();
    return;
  }
  isPopUp = true;
  SetActive(PuzzleHolder, false);
  SetActive(looseScreen, false);
  SetActive(coinHolder, true);
  if (AdManager_Ovaro::instance->Winfailads == "true") AdManager_Ovaro::instance->ConfirmInter();
  SetActive(winScreen, true);
}

void GameManager::callDelayLooseScreen(float delay) { StartCoroutine(showDelayLooseScreen(delay)); }

Task GameManager::showDelayLooseScreen(float /*delay*/) {
  co_await Wait(2.0);
  showLooseScreen();
}

void GameManager::showLooseScreen() {
  if (gameState == Game_State::Win) return;
  isPopUp = true;
  SetActive(winScreen, false);
  SetActive(coinHolder, false);
  if (AdManager_Ovaro::instance->Winfailads == "true") AdManager_Ovaro::instance->ConfirmInter();
  SetActive(looseScreen, true);
}

Task GameManager::showDelayRaceScreen() {
  co_await Wait(0.5);
  showRaceScreen();
}

void GameManager::showRaceScreen() {
  isPopUp = true;
  SetActive(raceStartScreen, true);
}

Task GameManager::showDelayRaceEndScreen() {
  SetActive(winScreen, false);
  SetActive(looseScreen, false);
  co_await Wait(0.5);
  showRaceEndScreen();
}

void GameManager::showRaceEndScreen() {
  isPopUp = true;
  SetActive(raceEndScreen, true);
  PlayerRace_Ovaro::Instance->setRaceData();
  Events().PopUpOpenEvent("Race_Result_Screen");
}

void GameManager::startRace() {
  Report("Start_Race");
  isPopUp = false;
  SetActive(raceStartScreen, false);
  SetActive(raceIndicator, true);
}

void GameManager::showPuzzleView() {
  Report("Show_Puzzle");
  isPopUp = true;
  SetActive(coinHolder, false);
  SetActive(puzzleLevelView, true);
}

void GameManager::backPuzzleView() {
  Report("Back_Puzzle");
  isPopUp = false;
  SetActive(puzzleLevelView, false);
  SetActive(coinHolder, true);
  if (!checkPuzzle()) {
    auto level = GameLevel_Ovaro::Instance;
    level->isPuzzlePiece = false;
    SetActive(level->puzzlePiece, false);
  }
}

void GameManager::ShowGiftScreen() {
  Report("Gift_Button");
  isPopUp = true;
  SetActive(coinGiftScreen, true);
}

void GameManager::showLevelMenu() {
  Report("ChooseLevel");
  isPopUp = true;
  SetActive(coinHolder, false);
  SetActive(levelMenu, true);
}

void GameManager::backLevelMenu() {
  Report("Back_ChooseLevel");
  isPopUp = false;
  SetActive(levelMenu, false);
  SetActive(coinHolder, true);
}

void GameManager::OpenWallet() {
  SetActive(walletScreen, true);
  isPopUp = true;
  // A wallet opened again while it slides out stops sliding out, and is not put away when that slide
  // would have ended.
  if (walletScreen) tween::Kill(walletScreen->transform());
  if (walletScreen) tween::LocalMove(walletScreen->transform(), {0, 0, 0}, 0.5f);
}

void GameManager::showWallet() {
  if (AdManager_Ovaro::instance->WalletShow != "true" || AdManager_Ovaro::VapnIsOn || isCoinAnim) return;
  Report("Show_Wallet");
  OpenWallet();
}

void GameManager::showNotificationWallet() {
  if (AdManager_Ovaro::instance->WalletShow != "true" || isCoinAnim) return;
  OpenWallet();
}

void GameManager::retryGame() {
  GoogleAdMob_Ovaro::Instash->callOffAppopen();
  if (gameState == Game_State::Win) return;
  Report("TopLeft_Retry");
  AdManager_Ovaro::instance->ConfirmInter();
  SceneManager::LoadSceneAsync(SceneManager::GetActiveSceneIndex());
}

void GameManager::nextGame() {
  if (levelTxt) levelTxt->text = std::to_string(SaturatingAdd(GlobalValues_Ovaro::GameLevel(), 1));
  SceneManager::LoadSceneAsync(SceneManager::GetActiveSceneIndex());
}

void GameManager::NoAdsButton() { Application::OpenURL(GetData_Ovaro::Instance->jsnData.No_Ads_URL); }

void GameManager::OpenNotificationDemo() { SceneManager::LoadScene(2); }

void GameManager::CheckTransaction() {
  NewNotificationManager::Instance->CheckDailyRewardsNotifications();
  // Only the records the store holds, newest first: a stored count of millions costs nothing.
  const auto held = transaction_record::HeldRecords();
  if (held.empty()) return;
  const auto now = WallClock::Now();
  for (const int i : held) {
    const std::string id = std::to_string(i);
    if (PlayerPrefs::GetString("Status_" + id) == "Failed" && PlayerPrefs::GetInt("Is_Refund" + id, 0) == 0) {
      // The coins and the mark that they were given back commit together: a kill between the two
      // would pay the refund again at the next start.
      PlayerPrefs::Transaction refund;
      GlobalValues_Ovaro::AddCoins(RefundOf("Amount_" + id));
      PlayerPrefs::SetInt("Is_Refund" + id, 1);
      refund.Commit();
      SetCoinLabel();
    }
    const std::string date = PlayerPrefs::GetString("Date_" + id);
    if (date.empty()) continue;
    // A date that does not read ends the pass here; the older records wait for the next pass.
    const double ageSeconds = static_cast<double>(RecordAge(date, now).count());
    const double ageDays = ageSeconds / 86400.0;
    if (ageSeconds > 3600.0 && PlayerPrefs::GetInt("FinalNotification_" + id, 0) == 0)
      NewNotificationManager::Instance->CalculateNotifications(i);
    if (transaction_record::IsFinalAge(ageDays)) {
      const int draw = Random::Range(0, 2);
      const std::string finalStatus = PlayerPrefs::GetString("FinalStatus_" + id);
      if ((draw == 1 || PlayerPrefs::GetString("Status_" + id) == "Success") && finalStatus != "Failed")
        PlayerPrefs::SetString("FinalStatus_" + id, "Success");
      else if (finalStatus != "Success")
        PlayerPrefs::SetString("FinalStatus_" + id, "Failed");
      if (PlayerPrefs::GetInt("FinalNotification_" + id, 0) == 0) PlayerPrefs::SetInt("FinalNotification_" + id, 1);
    } else {
      PlayerPrefs::SetString("Status_" + id, transaction_record::StatusByAge(ageDays, ""));
    }
  }
}
