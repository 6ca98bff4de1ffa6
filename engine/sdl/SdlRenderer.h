#pragma once
// SdlRenderer: draws draw lists with an SDL_Renderer — triangles through SDL_RenderGeometry, pictures
// uploaded once and kept while used, text laid out with DejaVu Sans and kept as textures per run.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

class SdlRenderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Clear(const glm::vec4& color);
  void Draw(const DrawList& list);
  /// Frees pictures and text runs not drawn for a while.
  void EndFrame();
  /// Drawing surface size in pixels.
  [[nodiscard]] glm::ivec2 outputSize() const;
  [[nodiscard]] SDL_Renderer* sdl() const noexcept { return renderer_; }

 private:
  void DrawTriangles(const DrawItem& item);
  struct LaidOut {
    std::vector<TextLine> lines;
    int size = 0;  // pixels
    std::uint64_t lastUsed = 0;
  };
  /// The run's lines, laid out once and reused while the run is drawn unchanged.
  const LaidOut* LayOut(const TextRun& run);
  void DrawText(const TextRun& run);
  void DrawCoin(glm::vec2 center, float radius, float alpha);
  SDL_Texture* Upload(const Texture& texture);
  SDL_Texture* TextTexture(const std::string& text, int size, bool bold, int* w, int* h);
  void SetClip(const std::optional<ScreenRect>& clip);

  SDL_Renderer* renderer_;
  FontCache fonts_;
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<std::uint64_t, Uploaded> textures_;
  struct RenderedText {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, RenderedText> texts_;
  std::unordered_map<std::string, LaidOut> layouts_;
  std::uint64_t frame_ = 0;
};
