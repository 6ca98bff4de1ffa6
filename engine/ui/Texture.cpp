/*
 * Builds textures whose pixel buffer matches their size and numbers them from one atomic counter.
 */
#include "engine/ui/Texture.h"

#include <atomic>
#include <stdexcept>

namespace {
std::atomic<std::uint64_t> g_nextTextureId{0};
}

std::shared_ptr<Texture> Texture::Create(int w, int h, std::vector<std::uint8_t> rgba) {
  if (w < 0 || h < 0) throw std::invalid_argument("ui: texture size must not be negative");
  // Widened before multiplying, so the product is not computed in int.
  const auto bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  if (rgba.empty()) rgba.assign(bytes, 0);
  if (rgba.size() != bytes) throw std::invalid_argument("ui: texture pixels do not match its size");
  auto t = std::make_shared<Texture>();
  // Pre-increment makes the first id 1; 0 stays with a Texture not built here.
  t->id = ++g_nextTextureId;
  t->width = w;
  t->height = h;
  t->rgba = std::move(rgba);
  return t;
}

std::shared_ptr<Texture> Texture::White() {
  static const std::shared_ptr<Texture> white = Create(1, 1, {255, 255, 255, 255});
  return white;
}
