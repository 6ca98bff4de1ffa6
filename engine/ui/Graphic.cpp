/*
 * Finds the object's RectTransform, or null when its transform is another kind.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
