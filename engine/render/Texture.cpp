/*
 * Creates textures either with their pixels or with a painter that Pixels runs on first use. Both
 * ways check the size through BytesOf and get their id from Sized.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace {
// Incremented before use, so the first texture gets id 1.
std::atomic<std::uint64_t> g_nextTextureId{0};
}

namespace {
std::size_t BytesOf(int w, int h) {
  // Checked before the casts, which would turn a negative size into a huge one.
  if (w < 0 || h < 0) throw std::invalid_argument("render: texture size must not be negative");
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

std::shared_ptr<Texture> Sized(int w, int h) {
  auto t = std::make_shared<Texture>();
  t->id = ++g_nextTextureId;
  t->width = w;
  t->height = h;
  return t;
}
}  // namespace

std::shared_ptr<Texture> Texture::Create(int w, int h, std::vector<std::uint8_t> rgba) {
  const std::size_t bytes = BytesOf(w, h);
  // No pixels given means a fully transparent texture.
  if (rgba.empty()) rgba.assign(bytes, 0);
  if (rgba.size() != bytes) throw std::invalid_argument("render: texture pixels do not match its size");
  auto t = Sized(w, h);
  t->rgba = std::move(rgba);
  return t;
}

std::shared_ptr<Texture> Texture::CreateDeferred(int w, int h, std::function<std::vector<std::uint8_t>()> paint) {
  (void)BytesOf(w, h);
  if (!paint) throw std::invalid_argument("render: a deferred texture needs a painter");
  auto t = Sized(w, h);
  t->paint_ = std::move(paint);
  return t;
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
  if (paint_) {
    // The painter is moved out and cleared before it runs, so it is called at most once, even if
    // it throws, and what it captured is released afterwards.
    auto paint = std::move(paint_);
    paint_ = nullptr;
    rgba = paint();
    // A painter that gets the size wrong must not let the renderer read past the pixels.
    if (const std::size_t bytes = BytesOf(width, height); rgba.size() != bytes) {
      Log::Error("render: a deferred texture painted " + std::to_string(rgba.size()) + " bytes for " + std::to_string(width) +
                 "x" + std::to_string(height) + " pixels; shown transparent");
      rgba.assign(bytes, 0);
    }
  }
  return rgba;
}

std::shared_ptr<Texture> Texture::White() {
  // Made on the first call and shared by later ones.
  static const std::shared_ptr<Texture> white = Create(1, 1, {255, 255, 255, 255});
  return white;
}
