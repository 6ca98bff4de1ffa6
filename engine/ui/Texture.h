#pragma once
// Texture: RGBA8 pixels held on the CPU side. The renderer uploads a texture by `id` and uploads it
// again whenever `version` has moved on since it last looked.
#include <cstdint>
#include <memory>
#include <vector>

struct Texture {
  std::uint64_t id = 0;       ///< unique per texture, never reused in a run
  int width = 0;              ///< pixels
  int height = 0;             ///< pixels
  std::vector<std::uint8_t> rgba;  ///< width * height * 4 bytes, rows from the top
  std::uint64_t version = 0;  ///< bumped by MarkChanged

  /// A texture of w x h pixels; `rgba` must hold w * h * 4 bytes (filled with transparent when empty).
  static std::shared_ptr<Texture> Create(int w, int h, std::vector<std::uint8_t> rgba = {});
  /// One white pixel, shared: the default look of an Image without a sprite.
  static std::shared_ptr<Texture> White();
  void MarkChanged() noexcept { ++version; }
};
