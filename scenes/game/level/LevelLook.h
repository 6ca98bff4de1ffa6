#pragma once
// The shared looks of the pin levels: ball colours, the grey look, walls, pins, bombs, the cup.
#include <memory>
#include <vector>

#include "engine/render/Material.h"

struct LevelLook {
  std::vector<std::shared_ptr<Material>> ballColors;
  std::shared_ptr<Material> grey, wall, pin, goldenPin, bomb, blast, cup, spike, holder, hand, cuff, check, piece;
  /// The one set of looks, made on first use.
  static const LevelLook& Get();
};
