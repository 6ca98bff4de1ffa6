/*
 * Keeps the fill fraction within 0 to 1: 1.3 becomes 1.
 */
#include "engine/ui/Image.h"

#include <algorithm>

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }
