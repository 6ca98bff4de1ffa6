/*
 * Places the level buttons in a grid and activates just those in the visible rows. Scroll and the
 * first layout move firstRow_, and Layout turns it into button positions and the thumb's size and
 * place. LateUpdate repeats the layout, so buttons added later are placed as well.
 */
#include "scenes/game/LevelGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/LevelBtn_Ovaro.h"
#include "scenes/SceneUi.h"

int LevelGrid::rowCount() const {
  const int n = static_cast<int>(transform()->children().size());
  // Rounds up, so a part-filled row counts: 23 buttons in 5 columns give 27 / 5 = 5 rows.
  return (n + columns - 1) / columns;
}

void LevelGrid::Scroll(int rows) {
  // The inner max keeps the upper bound from going below 0 when the list is shorter than the
  // window, as std::clamp needs ordered bounds.
  firstRow_ = std::clamp(firstRow_ + rows, 0, std::max(0, rowCount() - visibleRows));
  Layout();
}

void LevelGrid::LateUpdate() {
  // The buttons are made when the holder first starts, which is when the menu first opens.
  if (!placed_ && !transform()->children().empty()) FirstLayout();
  Layout();
}

void LevelGrid::FirstLayout() {
  placed_ = true;
  const int current = GlobalValues_Ovaro::GameLevel();
  for (Transform* child : transform()->children()) {
    auto* btn = child->gameObject()->GetComponent<LevelBtn_Ovaro>();
    auto* image = child->gameObject()->GetComponent<Image>();
    if (!btn || !image) continue;
    image->color = btn->levelNo == current ? ui_palette::kOrange
                   : btn->levelNo < current ? ui_palette::kGreen
                                            : ui_palette::kBlue;
  }
  firstRow_ = 0;
  // From row 0 this step is also the target row. Level 13 gives 13 / 5 - 1 = 1, which leaves one
  // row above its own; level 3 gives -1, clamped to 0.
  Scroll(current / columns - 1);
}

void LevelGrid::Layout() {
  const auto& children = transform()->children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int row = static_cast<int>(i) / columns, col = static_cast<int>(i) % columns;
    const bool shown = row >= firstRow_ && row < firstRow_ + visibleRows;
    // Switches a button only when its state differs, as this runs on each LateUpdate.
    if (children[i]->gameObject()->activeSelf() != shown) children[i]->gameObject()->SetActive(shown);
    children[i]->localPosition = {(col - (columns - 1) * 0.5f) * cell.x,
                                  ((visibleRows - 1) * 0.5f - static_cast<float>(row - firstRow_)) * cell.y, 0.0f};
  }
  if (!thumb) return;
  auto* track = thumb->parentRect();
  if (!track) return;
  const float trackHeight = track->rect().height;
  const int rows = std::max(1, rowCount());
  const float share = std::min(1.0f, static_cast<float>(visibleRows) / static_cast<float>(rows));
  // At least 40 units tall, so a long list cannot shrink the thumb to a sliver.
  const float thumbHeight = std::max(40.0f, trackHeight * share);
  thumb->sizeDelta = {thumb->sizeDelta.x, thumbHeight};
  const int scrollRows = std::max(1, rows - visibleRows);
  // Runs from 0 at the top to 1 at the end. With 20 rows, 6 visible and row 7 first, it is 7 / 14
  // = 0.5, and the thumb sits mid-track.
  const float along = rows <= visibleRows ? 0.0f : static_cast<float>(firstRow_) / static_cast<float>(scrollRows);
  thumb->localPosition = {0.0f, (trackHeight - thumbHeight) * (0.5f - along), 0.0f};
}
