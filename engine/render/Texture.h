#pragma once
// Texture: RGBA8 pixels held on the CPU side. The renderer uploads a texture by `id` and uploads it
// again whenever `version` has moved on since it last looked. A deferred texture knows its size from
// the start but paints its pixels only when they are first read through Pixels().
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct Texture {
  std::uint64_t id = 0;       ///< unique per texture, never reused in a run
  int width = 0;              ///< pixels
  int height = 0;             ///< pixels
  /// width * height * 4 bytes, rows from the top; empty until painted in a deferred texture, so read it
  /// through Pixels() where the texture may be one (mutable: the first look paints it).
  mutable std::vector<std::uint8_t> rgba;
  std::uint64_t version = 0;  ///< bumped by MarkChanged

  /// A texture of w x h pixels; `rgba` must hold w * h * 4 bytes (filled with transparent when empty).
  static std::shared_ptr<Texture> Create(int w, int h, std::vector<std::uint8_t> rgba = {});
  /// A texture of w x h pixels that `paint` makes (w * h * 4 bytes) the first time they are asked for: a
  /// picture no screen shows costs neither the time to paint it nor the memory to hold it.
  static std::shared_ptr<Texture> CreateDeferred(int w, int h, std::function<std::vector<std::uint8_t>()> paint);
  /// The pixels, painted first in a deferred texture not yet looked at.
  [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const;
  /// False for a deferred texture until its pixels are first asked for.
  [[nodiscard]] bool painted() const noexcept { return !paint_; }
  /// One white pixel, shared: the default look of an Image without a sprite.
  static std::shared_ptr<Texture> White();
  void MarkChanged() noexcept { ++version; }

 private:
  mutable std::function<std::vector<std::uint8_t>()> paint_;
};
