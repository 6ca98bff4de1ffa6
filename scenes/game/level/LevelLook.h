#pragma once
// The shared looks of the pin levels: ball colours, the grey look, walls, pins (a floor's, a door's bolt,
// the golden one, and the dark rim under each), bombs, the cup.
#include <memory>
#include <vector>

#include "engine/render/Material.h"

struct LevelLook {
  std::vector<std::shared_ptr<Material>> ballColors;
  std::shared_ptr<Material> grey, wall, pin, pinRim, bolt, goldenPin, goldenRim, bomb, blast, cup, spike, holder, hand,
      cuff, check, piece;
  /// The one set of looks, made on first use.
  static const LevelLook& Get();
};
