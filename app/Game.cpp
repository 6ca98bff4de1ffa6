#include "app/Game.h"

#include <cstdio>

int RunGame(int, char**) {
  std::puts("ovaro");
  return 0;
}
