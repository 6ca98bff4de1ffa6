#include "engine/ui/LayoutRebuilder.h"

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  if (auto* canvas = root->GetComponentInParent<Canvas>()) canvas->UpdateRect();
  auto groups = root->gameObject()->GetComponentsInChildren<VerticalLayoutGroup>();
  // Deepest first: a list's height depends on its rows being laid out.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it)
    if ((*it)->enabled()) (*it)->SetLayout();
}
