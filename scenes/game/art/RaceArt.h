#pragma once
// The race's pictures, each drawn once per run when a screen first shows it: a place badge per place (a medal with its number) and a
// trophy for each of the first three places.
#include <memory>
#include <vector>

struct Sprite;

/// Five badges, first place first: gold, silver, bronze, then two plain ones.
const std::vector<std::shared_ptr<Sprite>>& RaceBadges();
/// Three trophies: gold, silver, bronze.
const std::vector<std::shared_ptr<Sprite>>& RaceTrophies();
