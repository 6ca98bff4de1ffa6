/*
 * Builds one fixed table of materials, five ball colours and a single material for each other
 * part, and hands every caller the same read-only copy.
 */
#include "scenes/game/level/LevelLook.h"

const LevelLook& LevelLook::Get() {
  // The lambda runs once, even if several threads arrive together; the static then holds its
  // shared pointers until the program exits.
  static const LevelLook look = [] {
    LevelLook l;
    const glm::vec4 palette[] = {{0.98f, 0.36f, 0.42f, 1}, {0.28f, 0.68f, 0.98f, 1}, {0.99f, 0.78f, 0.22f, 1},
                                 {0.45f, 0.85f, 0.42f, 1}, {0.72f, 0.45f, 0.95f, 1}};
    // Palette order becomes the index: ballColors[0] is the red, ballColors[4] the purple.
    for (auto& c : palette) l.ballColors.push_back(Material::Create(c, "Ball"));
    l.grey = Material::Create({0.62f, 0.64f, 0.68f, 1}, "Grey");
    l.wall = Material::Create({0.36f, 0.42f, 0.58f, 1}, "Wall");
    // A pale face on a dark rim: one of the two stands out on every background and over the walls.
    l.pin = Material::Create({0.96f, 0.97f, 1.0f, 1}, "Pin");
    l.pinRim = Material::Create({0.16f, 0.19f, 0.29f, 1}, "PinRim");
    l.bolt = Material::Create({1.0f, 0.72f, 0.36f, 1}, "Bolt");
    l.goldenPin = Material::Create({1.0f, 0.8f, 0.2f, 1}, "GoldenPin");
    l.goldenRim = Material::Create({0.48f, 0.3f, 0.04f, 1}, "GoldenRim");
    l.bomb = Material::Create({0.18f, 0.18f, 0.22f, 1}, "Bomb");
    // Repeats the bomb's colour in a separate call, so a new bomb shade must be entered here too.
    l.blast = Material::Create({0.18f, 0.18f, 0.22f, 1}, "BombBlast");
    l.cup = Material::Create({0.454902f, 0.7960784f, 0.3215686f, 1}, "Cup");
    l.spike = Material::Create({0.78f, 0.8f, 0.86f, 1}, "Spike");
    // The one look with alpha below 1.
    l.holder = Material::Create({1.0f, 1.0f, 1.0f, 0.35f}, "Holder");
    l.hand = Material::Create({1.0f, 0.86f, 0.74f, 1}, "Hand");
    l.cuff = Material::Create({0.40f, 0.62f, 0.95f, 1}, "Cuff");
    l.check = Material::Create({0.3f, 0.8f, 0.4f, 1}, "Check");
    l.piece = Material::Create({0.62f, 0.36f, 0.92f, 1}, "PuzzlePiece");
    return l;
  }();
  return look;
}
