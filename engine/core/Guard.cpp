/*
 * Writes the error line before asserting, since a failing assert aborts and nothing after it would
 * run.
 */
#include "engine/core/Guard.h"

#include <cassert>

void GaveUpSettling(const char* what, int rounds) {
  Log::Error(std::string("engine: ") + what + " did not settle in " + std::to_string(rounds) +
             " rounds; the rest is left as it is");
  assert(!"a loop waiting for destruction to settle ran out of rounds");
}
