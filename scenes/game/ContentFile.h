#pragma once
// Where a file of the content folder (race scripts, the picture list) is for this checkout.
#include <string>

/// `relative` under <checkout>/content, or under ./content when the checkout is not found.
std::string ContentFile(const std::string& relative);
