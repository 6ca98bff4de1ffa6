#pragma once
// net: web requests (libcurl multi, polled once a frame on the main thread), downloaded pictures and the
// device's network reachability. No threads of our own: every request advances in WebRequestManager::Poll.
#include <cstdint>
#include <vector>

/// A decoded picture: width × height pixels, 4 bytes each (R, G, B, A), rows top to bottom.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};
