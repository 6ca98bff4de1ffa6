#include "scenes/game/HistoryPager.h"

#include <algorithm>

void HistoryPager::Scroll(int pages) {
  const int rows = static_cast<int>(transform()->children().size());
  const int lastFirst = std::max(0, (rows - 1) / visibleRows * visibleRows);
  firstRow_ = std::clamp(firstRow_ + pages * visibleRows, 0, lastFirst);
  Layout();
}

void HistoryPager::LateUpdate() {
  // A rebuilt list starts again at the newest row.
  const auto& children = transform()->children();
  Transform* first = children.empty() ? nullptr : children.front();
  if (first != firstChild_.get()) {
    firstChild_ = Ref<Transform>(first);
    firstRow_ = 0;
  }
  Layout();
}

void HistoryPager::Layout() {
  const auto& children = transform()->children();
  const int rows = static_cast<int>(children.size());
  for (int i = 0; i < rows; ++i) {
    const bool shown = i >= firstRow_ && i < firstRow_ + visibleRows;
    if (children[i]->gameObject()->activeSelf() != shown) children[i]->gameObject()->SetActive(shown);
    children[i]->localPosition = {0.0f, ((visibleRows - 1) * 0.5f - static_cast<float>(i - firstRow_)) * rowStep, 0.0f};
  }
  const bool paged = rows > visibleRows;
  if (upBtn) upBtn->SetActive(paged);
  if (downBtn) downBtn->SetActive(paged);
}
