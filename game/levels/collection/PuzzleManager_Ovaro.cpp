/*
 * Runs the puzzle screen in two modes, chosen in OnEnable by GameManager's isDirectPuzzle: a drawn
 * incomplete picture after a won level, or the picture tapped in the list. Either mode sets
 * puzzlePieceReward, which the later steps dereference, so a view must be set up before
 * setPuzzlePiece() or the reward button update. setPuzzlePiece() stores the piece first, then
 * redraws the frame and starts the flight, which also decides what the tap button does next.
 * Leaving the screen goes through the race result when one is due, otherwise to the win screen or
 * back to the list.
 */
#include "game/levels/collection/PuzzleManager_Ovaro.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/levels/collection/PlayerRace_Ovaro.h"
#include "game/levels/collection/PuzzleController_Ovaro.h"
#include "game/levels/collection/PuzzleLevelScriptableObject.h"
#include "game/levels/collection/PuzzleScrollElement_Ovaro.h"
#include "game/levels/collection/UiBurst.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/shell/GameManager.h"

namespace {

/// A whole number from 0 up to but excluding n - 1, or 0 when n is 1: the last entry is drawn only when
/// it is the only one.
int DrawBelowLast(int n) { return n > 1 ? Random::Range(0, n - 1) : 0; }

// A picture without pieces has nothing uncollected and also passes IsComplete, as 0 >= 0.
bool HasUncollectedPiece(const PuzzleLevelScriptableObject& picture) {
  for (std::size_t i = 0; i < picture.puzzlePieces.size(); ++i)
    if (PlayerPrefs::GetInt(PuzzlePieceKey(picture.puzzleID, i), 0) == 0) return true;
  return false;
}

bool IsComplete(const PuzzleLevelScriptableObject& picture) {
  return CollectedPieces(picture) >= static_cast<int>(picture.puzzlePieces.size());
}

}  // namespace

void PuzzleManager_Ovaro::Awake() {
  if (!Instance) Instance = this;
}

void PuzzleManager_Ovaro::OnEnable() {
  AppMetEvents_Ovaro::Instance->PopUpOpenEvent("Puzzle_Unlock_Screen");
  puzzlePieceNo = 0;
  puzzlelockedData.clear();
  for (auto& picture : puzzleData)
    if (HasUncollectedPiece(*picture)) puzzlelockedData.push_back(picture);
  if (puzzlelockedData.empty()) return;
  if (!GameManager::Instance->isDirectPuzzle)
    setPuzzleView();
  else
    setDirectPuzzleView(GameManager::Instance->puzzleID);
}

void PuzzleManager_Ovaro::ShowFrame(const PuzzleLevelScriptableObject& picture) {
  for (auto& frame : puzzleControllerData) frame->gameObject()->SetActive(false);
  // The enum value is the index, so LeftTop (3) needs a fourth frame; at() throws if the list is
  // shorter.
  puzzleControllerData.at(static_cast<std::size_t>(picture.puzzleType))->gameObject()->SetActive(true);
}

void PuzzleManager_Ovaro::setPuzzleView() {
  puzzleLockedList.clear();
  const int n = static_cast<int>(puzzlelockedData.size());
  if (n <= 0) return;
  try {
    // Here puzzleNo indexes puzzlelockedData, while in the direct view it indexes the full
    // puzzleData.
    puzzleNo = DrawBelowLast(n);
    puzzlePieceReward = puzzlelockedData.at(static_cast<std::size_t>(puzzleNo));
    ShowFrame(*puzzlePieceReward);
  } catch (const std::exception& e) {
    Log::Error(std::string("Puzzle Manager Exception ") + e.what());
  }
}

void PuzzleManager_Ovaro::setDirectPuzzleView(int puzzleID) {
  puzzleLockedList.clear();
  puzzleNo = puzzleID;
  puzzlePieceReward = puzzleData.at(static_cast<std::size_t>(puzzleID));
  SetTap("Close", &PuzzleManager_Ovaro::CloseDirectPuzzle);
  ShowRewardAdButtonWhileIncomplete();
  ShowFrame(*puzzlePieceReward);
  auto& frame = *puzzleControllerData.at(static_cast<std::size_t>(puzzlePieceReward->puzzleType));
  // Switching the frame on can already have drawn its previous picture through OnEnable, so the
  // new one is assigned and drawn explicitly.
  frame.puzzleData = puzzlePieceReward;
  frame.SetPuzzle();
}

void PuzzleManager_Ovaro::setPuzzlePiece() {
  auto& picture = *puzzlePieceReward;
  puzzleLockedList.clear();
  for (std::size_t i = 0; i < picture.puzzlePieces.size(); ++i)
    if (PlayerPrefs::GetInt(PuzzlePieceKey(picture.puzzleID, i), 0) == 0) puzzleLockedList.push_back(static_cast<int>(i));
  // At least one piece must be missing, or at() throws on the empty list. With pieces 2, 5 and 8
  // missing the draw gives index 0 or 1, so piece 2 or 5; piece 8 can come only once it is the
  // last one left.
  puzzlePieceNo = puzzleLockedList.at(static_cast<std::size_t>(DrawBelowLast(static_cast<int>(puzzleLockedList.size()))));
  // Stored before the frame is redrawn, because SetPuzzle() and IsComplete() both read the stored
  // value.
  PlayerPrefs::SetInt(PuzzlePieceKey(picture.puzzleID, static_cast<std::size_t>(puzzlePieceNo)), 1);
  for (auto& frame : puzzleControllerData) {
    if (!frame->gameObject()->activeInHierarchy() || !frame->enabled()) continue;
    frame->puzzleData = puzzlePieceReward;
    frame->SetPuzzle();
    // Slot i is child i of the frame, so the piece number also finds the object to animate.
    startPieceAnimations(frame->transform()->GetChild(puzzlePieceNo)->gameObject());
  }
  if (!GameManager::Instance->checkPuzzle()) {
    if (auto& level = GameLevel_Ovaro::Instance) {
      level->isPuzzlePiece = false;
      if (level->puzzlePiece) level->puzzlePiece->SetActive(false);
    }
  }
  ShowRewardAdButtonWhileIncomplete();
}

void PuzzleManager_Ovaro::startPieceAnimations(GameObject* piece) {
  auto& gm = *GameManager::Instance;
  gm.coinHolder->SetActive(false);
  Transform* t = piece->transform();
  // The slot's place has to be read before the piece is moved to its start point, as it is where
  // the flight ends.
  const glm::vec3 target = t->localPosition;
  // Pieces fly in from below the picture, each column from its own side; any further piece starts in
  // its slot and only turns and grows.
  Transform* start = nullptr;
  switch (puzzlePieceNo) {
    case 0: case 3: case 6: start = pieceStartLeftPoint.get(); break;
    case 1: case 4: case 7: start = pieceStartCenterPoint.get(); break;
    case 2: case 5: case 8: start = pieceStartRightPoint.get(); break;
    default: break;
  }
  if (start) t->SetPosition(start->position());
  t->SetLocalEulerAngles({0, 0, -170});
  t->localScale = glm::vec3(0.04f);
  piece->SetActive(true);
  tween::Kill(t);
  tween::LocalMove(t, target, 0.75f);
  const Ref<PuzzleManager_Ovaro> self(this);
  tween::LocalRotate(t, {0, 0, 0}, 0.75f).OnComplete([self, p = Ref<Transform>(t)] {
    // The screen or the piece may be gone by the time the 0.75 s turn ends.
    if (!self || !p || !self->fitParticles) return;
    self->fitParticles->transform()->SetPosition(p->position());
    self->fitParticles->Play();
  });
  tween::Scale(t, 1.0f, 0.75f);

  // The new piece is already counted here. An unfinished picture keeps its "Close" button in
  // direct mode; a finished one offers the reward in both modes.
  if (!IsComplete(*puzzlePieceReward)) {
    rewardAdBtn->SetActive(true);
    if (!gm.isDirectPuzzle) {
      puzzleBtn->onClick.RemoveAllListeners();
      puzzleBtn->onClick.AddListener([g = GameManager::Instance] {
        if (g) g->showWinScreen();
      });
      tapText->text = "Continue!";
    }
  } else {
    rewardAdBtn->SetActive(false);
    SetTap("Collect Reward!", &PuzzleManager_Ovaro::collectRewards);
  }
}

// The indicator has to be checked too: remainRaceLevel starts at 0 and keeps its last value
// outside the race windows, so by itself it does not prove that a race has just ended.
bool PuzzleManager_Ovaro::RaceResultDue() const {
  auto& gm = *GameManager::Instance;
  return gm.raceIndicator && gm.raceIndicator->activeInHierarchy() && PlayerRace_Ovaro::Instance &&
         PlayerRace_Ovaro::Instance->remainRaceLevel <= 0;
}

void PuzzleManager_Ovaro::collectRewards() {
  auto& gm = *GameManager::Instance;
  gm.puzzleCoinEffect->SetActive(true);
  gm.coinHolder->SetActive(true);
  if (gm.isDirectPuzzle) {
    SetTap("Close", &PuzzleManager_Ovaro::CloseDirectPuzzle);
    return;
  }
  // The win screen is not started here, because the claim on the race result screen goes on to it.
  if (RaceResultDue()) {
    PlayerRace_Ovaro::Instance->ShowRaceResult();
    return;
  }
  StartCoroutine(showWinScreen());
}

Task PuzzleManager_Ovaro::showWinScreen() {
  if (RaceResultDue()) {
    PlayerRace_Ovaro::Instance->ShowRaceResult();
    co_return;
  }
  // Leaves the coin effect that collectRewards() switched on 2.2 s before the win screen comes.
  co_await Wait(2.2);
  GameManager::Instance->showWinScreen();
}

void PuzzleManager_Ovaro::CloseDirectPuzzle() {
  auto& gm = *GameManager::Instance;
  gameObject()->SetActive(false);
  // The list entry is redrawn because an ad may have added a piece meanwhile. This must come
  // before puzzleID is reset: 0 is a valid index and would redraw the first entry instead.
  puzzleScrollData.at(static_cast<std::size_t>(gm.puzzleID))->SetPuzzlePiece();
  gm.puzzleID = 0;
  gm.isDirectPuzzle = false;
}

void PuzzleManager_Ovaro::UnlockPuzzleReward() {
  auto& ads = *AdManager_Ovaro::instance;
  ads.resetBools();
  // Set after resetBools(), so that the reset cannot undo it.
  ads.isUnlockPuzzle = true;
  ads.Reward("rt");
}

// Label and handler change together, and the old listeners go first, so that one tap does not also
// run the action of an earlier state.
void PuzzleManager_Ovaro::SetTap(const std::string& label, void (PuzzleManager_Ovaro::*handler)()) {
  tapText->text = label;
  puzzleBtn->onClick.RemoveAllListeners();
  puzzleBtn->onClick.AddListener([self = Ref<PuzzleManager_Ovaro>(this), handler] {
    if (self) (self.get()->*handler)();
  });
}

void PuzzleManager_Ovaro::ShowRewardAdButtonWhileIncomplete() {
  rewardAdBtn->SetActive(!IsComplete(*puzzlePieceReward));
}
