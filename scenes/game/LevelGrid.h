#pragma once
// LevelGrid: lays the level menu's buttons out in rows of a few columns and shows a window of rows at a
// time, scrolled by the arrow buttons, with a thumb on a track telling where in the list it is. It
// opens at the row of the level being played and colours the buttons by the player's progress.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class LevelGrid : public Behaviour {
 public:
  int columns = 5;
  int visibleRows = 6;
  glm::vec2 cell{112.0f, 112.0f};  ///< canvas units from one button to the next
  Ref<RectTransform> thumb;        ///< the scroll thumb, moved along its parent (the track)

  /// Moves the window by `rows` (negative: toward level 1), within the list.
  void Scroll(int rows);
  [[nodiscard]] int firstRow() const { return firstRow_; }
  [[nodiscard]] int rowCount() const;

  void LateUpdate() override;

 private:
  void FirstLayout();
  void Layout();
  int firstRow_ = 0;
  bool placed_ = false;
};
