/*
 * Moves the bytes into a texture, without copying them here, and centres the pivot at {0.5, 0.5}.
 */
#include "game/config/PictureSprite.h"

#include "engine/render/Sprite.h"

std::shared_ptr<Sprite> PictureSprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  auto texture = Texture::Create(width, height, std::move(rgba));
  return Sprite::Create("downloaded", std::move(texture), {0.5f, 0.5f});
}
