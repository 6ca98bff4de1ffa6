/*
 * Measures the active children, optionally resizes its own rect to fit them, then pins and places
 * each child from the top edge down.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void VerticalLayoutGroup::SetLayout() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  struct Row {
    RectTransform* rt;
    float height;
  };
  std::vector<Row> rows;
  for (auto* child : rt->children()) {
    auto* c = dynamic_cast<RectTransform*>(child);
    // Heights are taken before any resizing or re-anchoring, either of which can change a
    // stretched child's rect.
    if (c && c->gameObject()->activeSelf() && !c->gameObject()->destroying()) rows.push_back({c, c->rect().height});
  }
  if (fitHeight) {
    float total = paddingTop + paddingBottom;
    // Spacing goes between rows only: three rows of 40 with spacing 10 make 140 plus padding.
    for (std::size_t i = 0; i < rows.size(); ++i) total += rows[i].height + (i > 0 ? spacing : 0.0f);
    rt->SetSizeWithCurrentAnchors(1, total);
  }
  // Children are pinned to the top-left corner so the parent's height can change under them.
  UiRect r = rt->rect();
  float innerWidth = r.width - paddingLeft - paddingRight;
  float top = r.y + r.height - paddingTop;
  for (auto& row : rows) {
    RectTransform* c = row.rt;
    float width = childForceExpandWidth ? innerWidth : c->rect().width;
    c->anchorMin = c->anchorMax = {0.0f, 1.0f};
    c->sizeDelta = {width, row.height};
    c->localPosition.x = r.x + paddingLeft + c->pivot.x * width;
    // With top 100, height 40 and pivot 0.5, y is 80; spacing 10 then moves top to 50.
    c->localPosition.y = top - (1.0f - c->pivot.y) * row.height;
    top -= row.height + spacing;
  }
}
