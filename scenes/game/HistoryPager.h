#pragma once
// HistoryPager: the wallet's history shows a few rows at a time, newest first; the arrow buttons page
// through the rest and show only while there is more than one page. Only the page's rows are built.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class WalletManager_Ovaro;

class HistoryPager : public Behaviour {
 public:
  int visibleRows = 6;
  float rowStep = 68.0f;  ///< canvas units from one row to the next
  Ref<GameObject> upBtn, downBtn;
  Ref<WalletManager_Ovaro> wallet;

  /// Moves the window by `pages` (negative: toward the newest).
  void Scroll(int pages);
  [[nodiscard]] int firstRow() const;

  void LateUpdate() override;

 private:
  void Layout();
};
