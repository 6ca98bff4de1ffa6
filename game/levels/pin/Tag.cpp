/*
 * Gives each tag its text by position, so the names must keep the enum's order.
 */
#include "game/levels/pin/Tag.h"

#include <array>

const std::string& TagName(Tag tag) {
  static const std::array<std::string, 8> names{"Ball",  "CupEntry", "Bomb",        "Destroyer",
                                                "Cup",   "Spike",    "BalloonBall", "EntryBorder"};
  return names.at(static_cast<std::size_t>(tag));
}
