#pragma once
// The size of the game's drawing surface in pixels (the program has one window). Headless runs keep
// the default portrait size.
struct Screen {
  static inline int width = 450;
  static inline int height = 800;
};
