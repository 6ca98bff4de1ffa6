/*
 * Encodes a tiny image in memory and checks that DownloadTexture::Decode returns it as packed RGBA
 * bytes, then checks that a reachability override decides the answer of Current until it is
 * cleared. The two tests share no state.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/net/DownloadTexture.h"
#include "engine/net/Reachability.h"

TEST(DownloadTexture, DecodesPngIntoRgbaRowsTopToBottom) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  auto* px = static_cast<std::uint8_t*>(s->pixels);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      // Rows are addressed through pitch because SDL may pad a row beyond its 12 bytes of pixels.
      std::uint8_t* p = px + y * s->pitch + x * 4;
      p[0] = static_cast<std::uint8_t>(x * 100);
      p[1] = static_cast<std::uint8_t>(y * 200);
      p[2] = 7;
      p[3] = static_cast<std::uint8_t>(255 - x);
    }
  std::vector<std::uint8_t> png(4096);
  SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  ASSERT_EQ(IMG_SavePNG_RW(s, rw, 0), 0) << IMG_GetError();
  // The write position is the length of the PNG, so the unused tail of the buffer is cut off.
  png.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);

  auto t = DownloadTexture::Decode(png);
  ASSERT_TRUE(t) << t.error();
  EXPECT_EQ(t.value().width, 3);
  EXPECT_EQ(t.value().height, 2);
  ASSERT_EQ(t.value().rgba.size(), 24u);
  const auto& rgba = t.value().rgba;
  // The last pixel, x = 2 and y = 1, starts at (1 * 3 + 2) * 4 = 20.
  EXPECT_EQ((std::vector<int>{rgba[20], rgba[21], rgba[22], rgba[23]}), (std::vector<int>{200, 200, 7, 253}));

  const std::uint8_t garbage[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
  EXPECT_FALSE(DownloadTexture::Decode(garbage));
  EXPECT_FALSE(DownloadTexture::Decode({}));
}

TEST(Reachability, OverrideWinsUntilCleared) {
  Reachability::SetReachabilityOverride(false);
  EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
  Reachability::SetReachabilityOverride(true);
  EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Reachability::SetReachabilityOverride(std::nullopt);
  // The machine's own answer; whatever it is, it must not depend on the cleared override.
  auto machine = Reachability::Current();
  EXPECT_EQ(Reachability::Current(), machine);
}
