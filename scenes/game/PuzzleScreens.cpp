/*
 * Builds the picture cards and the puzzle screen from the same PuzzlePictures() list. The screen
 * comes in two steps: its shell, manager and coin pile at once, then its frames, buttons and start
 * points when the window first shows. That second step takes gm->puzzlesData as it stands, so
 * LoadPuzzlePictures has to run before the first opening. It also makes the list's cards if they
 * are still pending, because the manager keeps references to their entries.
 */
#include "scenes/game/PuzzleScreens.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/levels/collection/PuzzleController_Ovaro.h"
#include "game/levels/collection/PuzzleLevelScriptableObject.h"
#include "game/levels/collection/PuzzleManager_Ovaro.h"
#include "game/levels/collection/PuzzleScrollElement_Ovaro.h"
#include "game/levels/collection/UiBurst.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "scenes/SceneUi.h"
#include "scenes/game/RewardScreens.h"
#include "scenes/game/art/PuzzleArt.h"

using namespace ui_palette;

namespace {

constexpr float kPicture = kPuzzleCell * 3;
// A slot is one cell plus the tab margin on both sides, so it is wider than a third of the board.
constexpr float kPieceImage = kPuzzleCell + 2 * kPuzzleTabMargin;

/// A picture's board (the faint picture under the outlines) with its nine piece slots as children 0-8.
GameObject* PictureBoard(const std::string& name, Transform* parent, glm::vec2 at, const PuzzlePicture* picture,
                         std::vector<Ref<Image>>& slots) {
  auto* board = MakeRect(name, parent, at, {kPicture, kPicture});
  auto* image = board->AddComponent<Image>();
  // Neither the board nor its pieces take presses, so a thumbnail on a card leaves the press to
  // the card's button.
  image->raycastTarget = false;
  if (picture) image->sprite = picture->data->board;
  // Slots are appended, so the caller's vector has to arrive empty for index i to mean child i.
  for (int i = 0; i < 9; ++i) {
    auto* slot = MakeRect("Piece_" + std::to_string(i + 1), board->transform(), PuzzlePieceOffset(i), {kPieceImage, kPieceImage});
    auto* img = slot->AddComponent<Image>();
    img->raycastTarget = false;
    slots.emplace_back(img);
    slot->SetActive(false);
  }
  return board;
}

/// The four frames differ in their rim: wood, candy, sea and gold.
constexpr std::array<glm::vec4, 4> kFrameRims = {{{0.66f, 0.46f, 0.30f, 1},
                                                  {0.95f, 0.55f, 0.70f, 1},
                                                  {0.40f, 0.62f, 0.92f, 1},
                                                  {0.96f, 0.74f, 0.26f, 1}}};

void Rim(Transform* frame, glm::vec4 color) {
  // Half the picture plus half the strip puts each strip's centre 9 units outside the edge, so its
  // inner side just meets the picture. The strips run 18 units past both ends and overlap in the
  // corners, where the 30-unit studs cover the joins.
  constexpr float w = 18, half = kPicture * 0.5f + w * 0.5f;
  MakePanel("RimTop", frame, {0, half}, {kPicture + 2 * w, w}, color, 6);
  MakePanel("RimBottom", frame, {0, -half}, {kPicture + 2 * w, w}, color, 6);
  MakePanel("RimLeft", frame, {-half, 0}, {w, kPicture + 2 * w}, color, 6);
  MakePanel("RimRight", frame, {half, 0}, {w, kPicture + 2 * w}, color, 6);
  for (float x : {-half, half})
    for (float y : {-half, half}) MakePanel("Stud", frame, {x, y}, {30, 30}, glm::mix(color, kWhite, 0.35f), 15);
}

}  // namespace

void LoadPuzzlePictures(GameManager* gm) {
  // Clearing first keeps a repeated load from listing every picture twice.
  gm->puzzlesData.clear();
  for (const auto& p : PuzzlePictures()) gm->puzzlesData.push_back(p.data);
}

void FillPuzzleList(Transform* window) {
  auto* grid = MakeRect("PuzzleList", window, {0, 10}, {600, 750});
  const auto& pictures = PuzzlePictures();
  std::vector<Ref<PuzzleScrollElement_Ovaro>> entries;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // Two columns, filled row by row: i = 3 lands at (150, 0) and i = 4 at (-150, -250). The
    // 750-unit height holds three rows; a seventh card would be centred at -500, below the grid.
    const glm::vec2 at{(i % 2 ? 150.0f : -150.0f), 250.0f - 250.0f * static_cast<float>(i / 2)};
    auto* card = MakeButton("PuzzleEntry_" + std::to_string(i + 1), grid->transform(), at, {280, 236}, kCream, "", [] {});
    auto* entry = card->AddComponent<PuzzleScrollElement_Ovaro>();
    entry->puzzleData = pictures[i].data;
    auto* thumb = PictureBoard("Thumb", card->transform(), {0, 18}, &pictures[i], entry->puzzlePieces);
    thumb->transform()->localScale = glm::vec3(0.36f);
    MakeLabel("Name", card->transform(), {0, -96}, {270, 36}, pictures[i].name, 24, kInk, true);
    Ref<PuzzleScrollElement_Ovaro> e(entry);
    card->GetComponent<Button>()->onClick.AddListener([e] {
      if (e) e->OnClickDIrectPuzzle();
    });
  }
}

void BuildPuzzleScreen(Transform* canvas, GameManager* gm) {
  auto* screen = MakeFullScreen("PuzzleHolder", canvas, kShade);
  auto* window = MakePanel("Window", screen->transform(), {0, 0}, {640, 1040}, kPanel, 44);
  Transform* w = window->transform();
  auto* band = MakePanel("Ribbon", w, {0, 470}, {440, 100}, kPurple, 40);
  MakeLabel("Title", band->transform(), {0, 0}, {420, 90}, "Puzzle", 48, kWhite, true);
  auto* manager = screen->AddComponent<PuzzleManager_Ovaro>();
  screen->SetActive(false);
  Ref<PuzzleManager_Ovaro> m(manager);
  Ref<GameManager> g(gm);
  // The frames, the pieces' start points and the buttons are made when the screen first opens (a
  // piece collected, a picture chosen from the list); the controller reads them only from then on.
  window->MakeChildrenOnFirstShow([m, g](Transform* w) {
    // PuzzleFrame_1 to _4 in the order of the frame kinds (RightBottom, RightTop, LeftBottom, LeftTop).
    for (int f = 0; f < 4; ++f) {
      // A fresh vector for each frame, since its slots are moved into that frame's controller
      // below.
      std::vector<Ref<Image>> slots;
      auto* frame = PictureBoard("PuzzleFrame_" + std::to_string(f + 1), w, {0, 120}, nullptr, slots);
      Rim(frame->transform(), kFrameRims[static_cast<std::size_t>(f)]);
      auto* controller = frame->AddComponent<PuzzleController_Ovaro>();
      controller->puzzlePieces = std::move(slots);
      // Until a picture is chosen the frame shows the first picture of its kind.
      for (const auto& p : PuzzlePictures())
        if (static_cast<int>(p.data->puzzleType) == f) {
          controller->puzzleData = p.data;
          break;
        }
      // Added in loop order, so a controller's index here equals its frame kind's number.
      m->puzzleControllerData.emplace_back(controller);
      frame->SetActive(f == 0);
    }
    m->puzzleData = g->puzzlesData;
    // The list's entries (built hidden with the puzzle view) in id order, looked for in that view rather
    // than over every object of the scene.
    if (g->puzzleLevelView)
      if (Transform* list = g->puzzleLevelView->transform()->Find("Window")) list->gameObject()->MakePendingChildren();
    // Nothing here adds entries made later, so the cards must exist before this search.
    auto entries = g->puzzleLevelView ? g->puzzleLevelView->GetComponentsInChildren<PuzzleScrollElement_Ovaro>(true)
                                       : FindObjectsOfType<PuzzleScrollElement_Ovaro>(true);
    // The comparison reads puzzleData on both sides, so every entry needs its picture set, as
    // FillPuzzleList does. puzzlesData keeps the picture list's order instead, so one index means
    // the same picture in both only while that list runs by id.
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->puzzleData->puzzleID < b->puzzleData->puzzleID; });
    for (auto* e : entries) m->puzzleScrollData.emplace_back(e);
    m->pieceStartLeftPoint = MakeRect("pieceStartLeftPoint", w, {-170, -210}, {10, 10})->transform();
    m->pieceStartCenterPoint = MakeRect("pieceStartCenterPoint", w, {0, -230}, {10, 10})->transform();
    m->pieceStartRightPoint = MakeRect("pieceStartRightPoint", w, {170, -210}, {10, 10})->transform();
    // Shares the frames' centre and is made after them, so the sparks are drawn over the picture.
    auto* sparks = MakeRect("fitParticles", w, {0, 120}, {10, 10});
    m->fitParticles = sparks->AddComponent<UiBurst>();

    auto* unlock = MakeButton("rewardAdBtn", w, {0, -280}, {360, 96}, kOrange, "", [m] {
      if (m) m->UnlockPuzzleReward();
    });
    // The button has no text of its own: the tag sits left of centre and the separate label is
    // shifted 36 units right to clear it.
    AdTag(unlock->transform(), {-124, 0}, kOrange);
    MakeLabel("Label", unlock->transform(), {36, 0}, {270, 80}, "Unlock a Piece", 28, kWhite, true);
    m->rewardAdBtn = unlock;
    auto* tap = MakeButton("puzzleTapBtn", w, {0, -410}, {360, 104}, kGreen, "Close", [] {});
    m->puzzleBtn = tap->GetComponent<Button>();
    // Looked up by child name, so this relies on MakeButton naming its text "Label".
    m->tapText = tap->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    // Before any picture is chosen (every picture complete), the button closes the screen.
    m->puzzleBtn->onClick.AddListener([m] {
      if (m) m->CloseDirectPuzzle();
    });
  });
  gm->PuzzleHolder = screen;

  // Built on the canvas rather than inside the screen, so hiding the screen does not hide the
  // coins with it.
  auto* pile = BuildCoinPile("puzzleCoinEffect", canvas, gm, {0, 0});
  pile->isPuzzleCoin = true;
  gm->puzzleCoinEffect = pile->gameObject();
}
