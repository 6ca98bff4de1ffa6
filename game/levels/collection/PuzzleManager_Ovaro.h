#pragma once
// game/levels/collection: what a won level collects: the puzzle pictures and the race against other
// players. Uses engine/, game/levels/pin, game/shell, game/ads and game/services.
//
// PuzzleManager_Ovaro: the puzzle screen. Chooses the picture a won piece goes to, unlocks one of its
// missing pieces and flies it into its slot; its tap button goes on to the win screen, collects the
// reward of a finished picture or closes a picture opened from the list.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PuzzleController_Ovaro;
class PuzzleScrollElement_Ovaro;
class UiBurst;
struct PuzzleLevelScriptableObject;

class PuzzleManager_Ovaro : public Behaviour {
 public:
  static inline Ref<PuzzleManager_Ovaro> Instance;

  std::vector<Ref<PuzzleController_Ovaro>> puzzleControllerData;  ///< the four frames, by PuzzleType
  std::vector<Ref<PuzzleScrollElement_Ovaro>> puzzleScrollData;   ///< list entries, by id - 1
  std::vector<std::shared_ptr<PuzzleLevelScriptableObject>> puzzleData;
  std::vector<std::shared_ptr<PuzzleLevelScriptableObject>> puzzlelockedData;  ///< incomplete pictures
  std::shared_ptr<PuzzleLevelScriptableObject> puzzlePieceReward;
  int puzzlePieceNo = 0;
  int puzzleNo = 0;
  Ref<Button> puzzleBtn;
  Ref<Text> tapText;
  std::vector<int> puzzleLockedList;  ///< uncollected pieces of the shown picture, ascending
  Ref<Transform> pieceStartLeftPoint, pieceStartCenterPoint, pieceStartRightPoint;
  Ref<UiBurst> fitParticles;
  Ref<GameObject> rewardAdBtn;

  void Awake() override;
  void OnEnable() override;

  void setPuzzleView();
  void setDirectPuzzleView(int puzzleID);
  void setPuzzlePiece();
  void startPieceAnimations(GameObject* piece);
  void collectRewards();
  Task showWinScreen();
  void CloseDirectPuzzle();
  /// The rewarded-ad button: one more piece of the shown picture when the ad pays.
  void UnlockPuzzleReward();

 private:
  void SetTap(const std::string& label, void (PuzzleManager_Ovaro::*handler)());
  void ShowFrame(const PuzzleLevelScriptableObject& picture);
  void ShowRewardAdButtonWhileIncomplete();
  [[nodiscard]] bool RaceResultDue() const;
};
