// The yardstick for the game's window: a bare SDL2 program that opens a window like the game's
// (450 x 800, resizable) with the renderer the game would pick on this machine, by the game's own rule
// (engine/sdl/RenderChoice.h: SDL's software renderer, drawing to a plain window surface, when the
// machine has no GPU device node; else an accelerated renderer; vsync asked for either way).
//   bare_window              presents one cleared frame and quits (start-up: bench/window_start.sh)
//   bare_window --seconds N  then copies a full-window picture to the window at 60 frames/s for N
//                            seconds, sleeping to each frame's deadline as the game does (the CPU of a
//                            window at rest: bench/window_idle.sh)
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/sdl/RenderChoice.h"

namespace {

// A picture the size of the window, drawn once: a vertical gradient like the game's sky.
SDL_Texture* MakePicture(SDL_Renderer* renderer, int w, int h) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) return nullptr;
  std::vector<Uint8> rgba(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint8* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<Uint8>(140 + 90 * y / h);
      p[1] = static_cast<Uint8>(199 + 40 * y / h);
      p[2] = 235;
      p[3] = 255;
    }
  SDL_UpdateTexture(texture, nullptr, rgba.data(), w * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  return texture;
}

void CopyPictureAt60(SDL_Renderer* renderer, double seconds) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Texture* picture = MakePicture(renderer, w, h);
  if (!picture) return;
  using Clock = std::chrono::steady_clock;
  const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  auto deadline = Clock::now();
  while (Clock::now() < end) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) return;
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    deadline += step;
    const auto now = Clock::now();
    if (now < deadline)
      std::this_thread::sleep_until(deadline);
    else if (now > deadline + step)
      deadline = now;  // fell behind: start counting again from here
  }
  SDL_DestroyTexture(picture);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 0;
  if (argc == 3 && std::strcmp(argv[1], "--seconds") == 0) seconds = std::atof(argv[2]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const std::string driver = render_choice::PickDriver();
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window) return 1;
  SDL_Renderer* renderer = render_choice::CreateRenderer(window, render_choice::DriverIndex(driver), true);
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 140, 199, 235, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  if (seconds > 0) CopyPictureAt60(renderer, seconds);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
