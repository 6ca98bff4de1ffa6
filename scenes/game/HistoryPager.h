#pragma once
// HistoryPager: the wallet's history shows a few rows at a time, newest first; the arrow buttons page
// through the rest and show only while there is more than one page.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HistoryPager : public Behaviour {
 public:
  int visibleRows = 6;
  float rowStep = 68.0f;  ///< canvas units from one row to the next
  Ref<GameObject> upBtn, downBtn;

  /// Moves the window by `pages` (negative: toward the newest).
  void Scroll(int pages);
  [[nodiscard]] int firstRow() const { return firstRow_; }

  void LateUpdate() override;

 private:
  void Layout();
  int firstRow_ = 0;
  Ref<Transform> firstChild_;
};
