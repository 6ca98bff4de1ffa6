#pragma once
// SdlRenderer: draws draw lists with an SDL_Renderer — triangles through SDL_RenderGeometry, pictures
// uploaded once and kept while used, text laid out with DejaVu Sans and kept as textures per run.
// A frame is drawn into a kept picture, and only from the first item that changed since the last frame:
// the picture of the items before it is kept too, so a board at rest is drawn once per change and a frame
// where nothing moved draws nothing (the kept picture is shown again).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/TextLayout.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

class SdlRenderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  /// Draws one frame, `clear` and then `list`, into the kept picture.
  void DrawFrame(const glm::vec4& clear, DrawList list);
  /// Forgets the kept pictures: the next frame is drawn whole (the renderer lost its textures' contents).
  void RedrawWhole();
  /// Copies the kept picture to the window; the caller presents it.
  void CopyToWindow();
  /// Reads the kept picture as RGBA32 pixels; false with SDL's error when it cannot.
  bool ReadPixels(void* pixels, int pitch);
  /// Frees pictures and text runs not drawn for a while.
  void EndFrame();
  /// Drawing surface size in pixels.
  [[nodiscard]] glm::ivec2 outputSize() const;
  [[nodiscard]] SDL_Renderer* sdl() const noexcept { return renderer_; }
  /// Items drawn by the last DrawFrame (the rest were kept from before): 0 when nothing changed.
  [[nodiscard]] std::size_t itemsDrawnLastFrame() const noexcept { return drawnLastFrame_; }

 private:
  void Clear(const glm::vec4& color);
  /// Draws items [from, to); within `within` only (the rest of the picture kept) when it is given.
  void DrawItems(const std::vector<DrawItem>& items, std::size_t from, std::size_t to,
                 const SDL_Rect* within = nullptr);
  /// The pixels the items from `from` on that changed since the last frame touch, then and now; none when
  /// redrawing from the first change is the better way (a changed label, a change over much of the screen).
  [[nodiscard]] std::optional<SDL_Rect> ChangedPixels(const std::vector<DrawItem>& items, std::size_t from) const;
  /// Draws the frame again inside `pixels` only, from the base picture (or the clear colour) up.
  void RedrawPixels(const glm::vec4& clear, const std::vector<DrawItem>& items, const SDL_Rect& pixels);
  void Remember(const glm::vec4& clear, DrawList list);
  void DrawTriangles(const DrawItem& item);
  /// A picture of `size` pixels to draw into and copy from; null when the renderer cannot make one.
  SDL_Texture* MakePicture(glm::ivec2 size);
  /// The kept pictures at `size`, made (again) when the size changed; false when the renderer has none.
  bool KeepPictures(glm::ivec2 size);
  void CopyKept(SDL_Texture* from, SDL_Texture* to);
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
  /// Cuts drawing to `clip`, and to `within` too when it is given.
  void SetClip(const std::optional<ScreenRect>& clip, const SDL_Rect* within = nullptr);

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

  // The kept pictures: the whole last frame, and the frame as it was after its first `baseItems_` items
  // (none when `baseItems_` is kNoBase). Both are made again when the drawing surface changes size.
  static constexpr std::size_t kNoBase = static_cast<std::size_t>(-1);
  SDL_Texture* picture_ = nullptr;
  SDL_Texture* base_ = nullptr;
  glm::ivec2 pictureSize_{0};
  bool noPictures_ = false;  // the renderer cannot draw into textures: every frame is drawn whole
  std::size_t baseItems_ = kNoBase;
  // What the last frame drew, with each item's texture version as it was then.
  bool haveLast_ = false;
  glm::vec4 lastClear_{0.0f};
  DrawList last_;
  std::vector<std::uint64_t> lastVersions_;
  std::size_t drawnLastFrame_ = 0;
};
