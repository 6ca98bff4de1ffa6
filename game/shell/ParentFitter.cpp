/*
 * Sets the element's local scale to the ratio of its parent's size to its own, on a size change
 * and late in the frame.
 */
#include "game/shell/ParentFitter.h"

#include <glm/gtx/norm.hpp>

#include "engine/ui/RectTransform.h"

namespace Smiles {

void ParentFitter::OnRectTransformDimensionsChange() { Fit(); }
void ParentFitter::LateUpdate() { Fit(); }

void ParentFitter::Fit() {
  auto* own = dynamic_cast<RectTransform*>(transform());
  if (!own) return;
  auto* parent = own->parentRect();
  if (!parent) return;
  const UiRect mine = own->rect();
  // A zero side would make the divisions below meaningless, so the scale stays as it is.
  if (mine.width == 0 || mine.height == 0) return;
  const UiRect outer = parent->rect();
  // Each axis is scaled by itself: a 100 x 50 element in a 200 x 200 parent gets (2, 4, 1), which
  // does not keep its proportions.
  const glm::vec3 target{outer.width / mine.width, outer.height / mine.height, 1.0f};
  // The length is squared, so 1e-10 means a distance of 1e-5; smaller differences cause no write.
  if (glm::length2(own->localScale - target) >= 1e-10f) own->localScale = target;
}

}  // namespace Smiles
