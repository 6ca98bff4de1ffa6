/*
 * Pages the wallet's history by asking the wallet for a new first row, then places the rows it has
 * built and shows or hides the arrows.
 */
#include "scenes/game/HistoryPager.h"

#include "game/rewards/WalletManager_Ovaro.h"

void HistoryPager::Scroll(int pages) {
  if (!wallet) return;
  // With six visible rows, one page on from row 6 asks for row 12. The result is not clamped here.
  wallet->ShowHistoryFrom(wallet->historyFirst() + pages * visibleRows);
  Layout();
}

int HistoryPager::firstRow() const { return wallet ? wallet->historyFirst() : 0; }

void HistoryPager::LateUpdate() { Layout(); }

void HistoryPager::Layout() {
  const auto& children = transform()->children();
  const int rows = static_cast<int>(children.size());
  // Centres a full page: six rows run from y = 170 down to -170. A shorter page still starts at
  // the top.
  for (int i = 0; i < rows; ++i)
    children[i]->localPosition = {0.0f, ((visibleRows - 1) * 0.5f - static_cast<float>(i)) * rowStep, 0.0f};
  const bool paged = wallet && wallet->historyCount() > visibleRows;
  if (upBtn) upBtn->SetActive(paged);
  if (downBtn) downBtn->SetActive(paged);
}
