#pragma once
// Keys the game and the input fields read.
enum class KeyCode {
  None,
  Space, Escape, Return, KeypadEnter, Backspace, Tab, Delete,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
