/*
 * Turns a DrawList into pixels while drawing as little as it can. DrawFrame compares the list with
 * the last one and picks one of four paths: draw nothing, redraw one rectangle, redraw from the
 * first changed item, or draw the whole list when no picture can be kept. The first three leave
 * the result in `picture_`, which CopyToWindow then shows, while the last draws into the window
 * itself. Uploaded pictures, rendered text and layouts sit in caches stamped with `frame_`, so
 * EndFrame has to run once per frame for them to age.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Shapes.h"
#include "engine/sdl/TextLayout.h"

namespace {

constexpr std::uint64_t kKeepFrames = 300;  // an unused picture or text run is freed after this

// Clamps before scaling, so a channel outside 0 to 1 cannot wrap round in the byte: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const glm::vec4& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace

// The renderer is borrowed and must outlive this object. Blending is set here because SDL takes
// the draw blend mode for triangles that have no texture; RedrawPixels changes it briefly and puts
// it back.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Must run before the SDL_Renderer is destroyed, since the textures belong to it.
SdlRenderer::~SdlRenderer() {
  if (picture_) SDL_DestroyTexture(picture_);
  if (base_) SDL_DestroyTexture(base_);
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
}

// Stays 0 by 0 when SDL cannot tell the size, which KeepPictures refuses.
glm::ivec2 SdlRenderer::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

// Fills the current render target, so the caller sets the target first. Alpha is written as 255
// whatever `color.a` holds.
void SdlRenderer::Clear(const glm::vec4& color) {
  SetClip(std::nullopt);
  auto c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

namespace {

// The pixels a clip rectangle lets through, as SDL is given them.
SDL_Rect ClipPixels(const ScreenRect& clip) {
  return {static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
          static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
}

// The pixels a triangle item can touch: its vertices' box with a pixel to spare, cut to its clip.
SDL_Rect TouchedPixels(const DrawItem& item) {
  // The box starts inside out, so the first vertex sets both corners. For vertices from x 10.2 to
  // 20.5 the result starts at 9 and is 22 - 9 = 13 pixels wide.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const auto& v : item.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  if (item.vertices.empty()) return {0, 0, 0, 0};
  SDL_Rect r{static_cast<int>(std::floor(lo.x)) - 1, static_cast<int>(std::floor(lo.y)) - 1, 0, 0};
  r.w = static_cast<int>(std::ceil(hi.x)) + 1 - r.x;
  r.h = static_cast<int>(std::ceil(hi.y)) + 1 - r.y;
  if (item.clip) {
    const SDL_Rect c = ClipPixels(*item.clip);
    if (!SDL_IntersectRect(&r, &c, &r)) return {0, 0, 0, 0};
  }
  return r;
}

}  // namespace

// With both rectangles given, drawing is cut to their overlap; with neither, the clip is lifted.
void SdlRenderer::SetClip(const std::optional<ScreenRect>& clip, const SDL_Rect* within) {
  if (!clip && !within) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r = clip ? ClipPixels(*clip) : *within;
  // SDL reads an empty clip rectangle as "no clip"; a one-pixel clip off screen hides everything.
  if (r.w <= 0 || r.h <= 0 || (within && clip && !SDL_IntersectRect(&r, within, &r))) r = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

// Leaves the clip lifted at the end, whatever it was before the call.
void SdlRenderer::DrawItems(const std::vector<DrawItem>& items, std::size_t from, std::size_t to,
                            const SDL_Rect* within) {
  for (std::size_t i = from; i < to; ++i) {
    const auto& item = items[i];
    // Only triangles are skipped by their box. Labels go on to be drawn under the clip, because
    // their letters may reach outside the rectangle they were given.
    if (within && item.kind == DrawItem::Kind::Triangles) {
      const SDL_Rect touched = TouchedPixels(item);
      if (!SDL_HasIntersection(&touched, within)) continue;
    }
    SetClip(item.clip, within);
    if (item.kind == DrawItem::Kind::Triangles)
      DrawTriangles(item);
    else
      DrawText(item.text);
  }
  SetClip(std::nullopt);
}

// Blending is off on the result, so copying it replaces what lies beneath instead of mixing with
// it.
SDL_Texture* SdlRenderer::MakePicture(glm::ivec2 size) {
  if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
  // The window's own pixel format: blending into the picture gives what blending into the window gave,
  // and showing it is a plain copy.
  Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer_));
  if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_RGB888;
  SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

// A change of size throws away both pictures and the memory of the last frame, so the next frame
// is compared with nothing and drawn whole. An empty surface returns false without setting
// `noPictures_`, so pictures are tried again once the surface has a size.
bool SdlRenderer::KeepPictures(glm::ivec2 size) {
  if (noPictures_) return false;
  if (picture_ && size == pictureSize_) return true;
  if (picture_) SDL_DestroyTexture(picture_);
  if (base_) SDL_DestroyTexture(base_);
  picture_ = base_ = nullptr;
  haveLast_ = false;
  baseItems_ = kNoBase;
  if (size.x <= 0 || size.y <= 0) return false;
  // The base picture is made when a frame first keeps part of itself: the first frame needs none.
  picture_ = MakePicture(size);
  if (!picture_) {
    Log::Warning(std::string("sdl: cannot keep the frame's picture (") + SDL_GetError() +
                 "); every frame is drawn whole");
    // Stops further attempts for the life of this renderer, and with them a warning on every
    // frame.
    noPictures_ = true;
    return false;
  }
  pictureSize_ = size;
  return true;
}

// Leaves `to` as the render target, and callers rely on that or set another one themselves.
void SdlRenderer::CopyKept(SDL_Texture* from, SDL_Texture* to) {
  SDL_SetRenderTarget(renderer_, to);
  SetClip(std::nullopt);
  SDL_RenderCopy(renderer_, from, nullptr, nullptr);
}

// `same` counts the unchanged leading items and `baseItems_` those already in the base picture.
// Say the base holds 5 items and the first 8 of 12 are unchanged: the base is copied into the
// picture, items 5 to 7 are drawn, the result becomes the new base of 8, and items 8 to 11 go on
// top, giving a drawn count of 4.
void SdlRenderer::DrawFrame(const glm::vec4& clear, DrawList list) {
  const auto& items = list.items();
  drawnLastFrame_ = items.size();
  if (!KeepPictures(outputSize())) {
    SDL_SetRenderTarget(renderer_, nullptr);
    Clear(clear);
    DrawItems(items, 0, items.size());
    return;
  }
  // The leading items drawn exactly as last frame.
  std::size_t same = 0;
  const auto& before = last_.items();
  if (haveLast_ && clear == lastClear_)
    while (same < items.size() && same < before.size() && SameDrawing(items[same], before[same], lastVersions_[same]))
      ++same;
  // Equal lengths matter here: a list that only lost its last items also matches to its end, yet
  // must be redrawn.
  if (haveLast_ && same == items.size() && same == before.size() && clear == lastClear_) {
    drawnLastFrame_ = 0;
    return;
  }
  // The base picture holds items that have not changed since it was taken, or it is dropped.
  if (baseItems_ != kNoBase && (baseItems_ > same || !haveLast_ || clear != lastClear_)) baseItems_ = kNoBase;
  // ChangedPixels pairs items by index, so this way is open only when both lists are equally long.
  // The base picture stays valid through it, as it holds no item at or after `same`.
  if (haveLast_ && clear == lastClear_ && items.size() == before.size()) {
    if (const auto changed = ChangedPixels(items, same)) {
      RedrawPixels(clear, items, *changed);
      Remember(clear, std::move(list));
      return;
    }
  }
  std::size_t from = 0;
  if (baseItems_ != kNoBase) {
    CopyKept(base_, picture_);
    from = baseItems_;
  } else {
    SDL_SetRenderTarget(renderer_, picture_);
    Clear(clear);
  }
  // Made only once there are unchanged items to put in it. If that fails, the frame is still drawn
  // in full below, just without a base.
  if (!base_ && same > from) base_ = MakePicture(pictureSize_);
  if (base_ && same > from) {
    // What stayed the same is kept for the frames to come, which will likely change only after it.
    DrawItems(items, from, same);
    CopyKept(picture_, base_);
    // CopyKept left the base as the target; without this the changing items would be drawn into
    // it.
    SDL_SetRenderTarget(renderer_, picture_);
    baseItems_ = from = same;
  }
  DrawItems(items, from, items.size());
  drawnLastFrame_ = items.size() - same;
  // `items` refers into `list`, so it must not be used once the list has been moved away.
  Remember(clear, std::move(list));
}

// Versions are stored apart from the items because an item only points at its texture: after an
// update, reading the version through `last_` would give the new number and hide the change.
void SdlRenderer::Remember(const glm::vec4& clear, DrawList list) {
  lastVersions_.clear();
  for (const auto& item : list.items()) lastVersions_.push_back(item.texture ? item.texture->version : 0);
  last_ = std::move(list);
  lastClear_ = clear;
  haveLast_ = true;
}

// Needs a remembered frame with as many items as `items`. The result is one box around all
// changes, so two small changes in opposite corners count as nearly the whole screen. On a 400 by
// 800 screen, a box of 200 by 400 is exactly a quarter and is still returned; one pixel wider
// gives none.
std::optional<SDL_Rect> SdlRenderer::ChangedPixels(const std::vector<DrawItem>& items, std::size_t from) const {
  const auto& before = last_.items();
  SDL_Rect changed{0, 0, 0, 0};
  for (std::size_t i = from; i < items.size(); ++i) {
    if (SameDrawing(items[i], before[i], lastVersions_[i])) continue;
    // A label's letters may reach past its rectangle: a changed label redraws from the first change.
    if (items[i].kind != DrawItem::Kind::Triangles || before[i].kind != DrawItem::Kind::Triangles) return std::nullopt;
    // Both the new and the old place count: the old one has to be painted over where the item has
    // moved away.
    for (const DrawItem* item : {&items[i], &before[i]}) {
      const SDL_Rect touched = TouchedPixels(*item);
      if (touched.w <= 0 || touched.h <= 0) continue;
      if (changed.w <= 0)
        changed = touched;
      else
        SDL_UnionRect(&changed, &touched, &changed);
    }
  }
  const SDL_Rect screen{0, 0, pictureSize_.x, pictureSize_.y};
  // A change wholly off screen gives an empty rectangle, not none, and RedrawPixels then draws
  // nothing.
  if (!SDL_IntersectRect(&changed, &screen, &changed)) changed = {0, 0, 0, 0};
  // Past a quarter of the screen, redrawing from the first change costs about the same.
  if (static_cast<long>(changed.w) * changed.h * 4 > static_cast<long>(screen.w) * screen.h) return std::nullopt;
  return changed;
}

// Everything above the starting point is drawn again inside the rectangle, unchanged items too,
// since items blend with what lies under them.
void SdlRenderer::RedrawPixels(const glm::vec4& clear, const std::vector<DrawItem>& items, const SDL_Rect& pixels) {
  SDL_SetRenderTarget(renderer_, picture_);
  drawnLastFrame_ = 0;
  if (pixels.w <= 0 || pixels.h <= 0) return;  // what changed shows nowhere on screen
  std::size_t from = 0;
  SDL_RenderSetClipRect(renderer_, &pixels);
  if (baseItems_ != kNoBase) {
    SDL_RenderCopy(renderer_, base_, &pixels, &pixels);
    from = baseItems_;
  } else {
    const auto c = ToSdl(clear);
    // A filled rectangle stands in for Clear, because SDL_RenderClear ignores the clip and would
    // wipe the whole picture. Blending is off so that the colour replaces the old pixels.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &pixels);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  DrawItems(items, from, items.size(), &pixels);
  drawnLastFrame_ = items.size() - from;
}

// Clears only the records, not the textures: they are still usable as targets and get filled again
// by the next DrawFrame.
void SdlRenderer::RedrawWhole() {
  haveLast_ = false;
  baseItems_ = kNoBase;
}

// Needed before each present, even when nothing was redrawn, because SDL does not keep the
// window's back buffer from one present to the next.
void SdlRenderer::CopyToWindow() {
  if (!picture_) return;  // drawn straight to the window
  SDL_SetRenderTarget(renderer_, nullptr);
  SetClip(std::nullopt);
  SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

// Without a kept picture this reads the current target, so it must come after DrawFrame and before
// the present. The window is the target again afterwards, also on failure.
bool SdlRenderer::ReadPixels(void* pixels, int pitch) {
  if (picture_) SDL_SetRenderTarget(renderer_, picture_);
  const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels, pitch) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  return ok;
}

// An entry last used in frame 10 goes when `frame_` reaches 310. Items resting in a kept picture
// are not drawn and so do not refresh their entries; those are built again when the item is next
// drawn.
void SdlRenderer::EndFrame() {
  ++frame_;
  std::erase_if(textures_, [&](auto& kv) {
    if (frame_ - kv.second.lastUsed < kKeepFrames) return false;
    SDL_DestroyTexture(kv.second.texture);
    return true;
  });
  std::erase_if(texts_, [&](auto& kv) {
    if (frame_ - kv.second.lastUsed < kKeepFrames) return false;
    SDL_DestroyTexture(kv.second.texture);
    return true;
  });
  std::erase_if(layouts_, [&](auto& kv) { return frame_ - kv.second.lastUsed >= kKeepFrames; });
}

// Returns the cached texture when the version matches, and otherwise sends the pixels again into
// the same one. The cache keeps ownership.
SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
  auto& slot = textures_[texture.id];
  slot.lastUsed = frame_;
  if (slot.texture && slot.version == texture.version) return slot.texture;
  if (!slot.texture) {
    slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width,
                                     texture.height);
    if (!slot.texture) {
      Log::Error(std::string("sdl: cannot make a texture of ") + std::to_string(texture.width) + "x" +
                 std::to_string(texture.height) + ": " + SDL_GetError());
      // Without the erase an entry with a null texture would stay behind; this way the next draw
      // starts afresh.
      textures_.erase(texture.id);
      return nullptr;
    }
    SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
  }
  // The last argument is the length of a row in bytes, four per RGBA pixel.
  SDL_UpdateTexture(slot.texture, nullptr, texture.Pixels().data(), texture.width * 4);
  slot.version = texture.version;
  return slot.texture;
}

// Ignores the item's clip, which the caller has already set. An item whose picture cannot be
// uploaded is left out rather than drawn as plain colour.
void SdlRenderer::DrawTriangles(const DrawItem& item) {
  if (item.vertices.empty() || item.indices.empty()) return;
  SDL_Texture* tex = nullptr;
  if (item.texture) {
    tex = Upload(*item.texture);
    if (!tex) return;
  }
  std::vector<SDL_Vertex> verts;
  verts.reserve(item.vertices.size());
  for (const auto& v : item.vertices) verts.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
  // SDL_RenderGeometry is given its indices as ints, so they are copied into that type.
  std::vector<int> indices(item.indices.begin(), item.indices.end());
  SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

// The key joins size, weight and text, such as "16b|Hi" for bold at 16 pixels. Colour is not part
// of it, so labels in different colours share one texture. Returns null, with `w` and `h`
// untouched, when the font or the rendering fails.
SDL_Texture* SdlRenderer::TextTexture(const std::string& text, int size, bool bold, int* w, int* h) {
  std::string key = std::to_string(size) + (bold ? "b|" : "r|") + text;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TTF_Font* font = fonts_.Get(size, bold);
    if (!font) return nullptr;
    // Rendered white; the label's colour is applied as a colour modulation when drawn.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    RenderedText r;
    r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    r.w = surface->w;
    r.h = surface->h;
    SDL_FreeSurface(surface);
    if (!r.texture) return nullptr;
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    it = texts_.emplace(key, r).first;
  }
  it->second.lastUsed = frame_;
  *w = it->second.w;
  *h = it->second.h;
  return it->second.texture;
}

// Builds five layers from back to front, with discs at 1, 0.86, 0.58 and 0.48 of the radius and a
// soft highlight up and to the left. They go straight to DrawTriangles, so the label's clip stays
// in force.
void SdlRenderer::DrawCoin(glm::vec2 center, float radius, float alpha) {
  DrawList coin;
  auto gold = [&](float r, float g, float b) { return glm::vec4(r, g, b, alpha); };
  shapes::FillConvex(coin, shapes::Circle(center, radius), gold(0.78f, 0.50f, 0.08f));
  shapes::FillConvexRadial(coin, shapes::Circle(center, radius * 0.86f), center - glm::vec2(radius * 0.3f),
                           gold(1.0f, 0.90f, 0.45f), gold(0.96f, 0.70f, 0.16f));
  shapes::FillConvex(coin, shapes::Circle(center, radius * 0.58f), gold(0.86f, 0.58f, 0.10f));
  shapes::FillConvexRadial(coin, shapes::Circle(center, radius * 0.48f), center - glm::vec2(radius * 0.15f),
                           gold(1.0f, 0.86f, 0.36f), gold(0.98f, 0.76f, 0.22f));
  shapes::FillSoftDisc(coin, center - glm::vec2(radius * 0.35f), radius * 0.28f, {1, 1, 1, 0.6f * alpha}, 0.8f);
  for (const auto& item : coin.items()) DrawTriangles(item);
}

// The key holds what affects line breaking and size, with the width in quarter pixels: 100.0 and
// 100.1 both give 400. Height, alignment and colour are left out because DrawText applies them.
// The returned pointer stays valid until EndFrame drops the entry.
const SdlRenderer::LaidOut* SdlRenderer::LayOut(const TextRun& run) {
  int size = std::max(4, static_cast<int>(std::lround(run.fontSize)));
  std::string key = std::to_string(size) + '|' + std::to_string(std::lround(run.rect.w * 4)) + '|' +
                    (run.bold ? 'b' : 'r') + (run.wrap ? 'w' : 'n') + (run.shrinkToFit ? 's' : 'k') + '|' + run.text;
  if (auto it = layouts_.find(key); it != layouts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = nullptr;
  // Takes `font` by reference, so it measures with whichever size the loop below has just chosen.
  auto measure = [&](std::string_view s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
    return static_cast<float>(w);
  };
  LaidOut out;
  for (;;) {
    font = fonts_.Get(size, run.bold);
    if (!font) return nullptr;
    out.lines = TextLayout::Lay(run.text, run.rect.w, run.wrap, measure, static_cast<float>(size) * 1.05f);
    out.size = size;
    float widest = 0;
    for (const auto& line : out.lines) widest = std::max(widest, line.width);
    // Size 4 is the floor and is accepted even if the text is still too wide. At size 20 with a
    // widest line of 130 in a width of 100, the next try is 15.
    if (!run.shrinkToFit || widest <= run.rect.w || size <= 4) break;
    // Hinted widths are not quite in proportion to the size: step down by the ratio, at least one
    // pixel at a time, until the widest line fits.
    size = std::max(4, std::min(size - 1, static_cast<int>(static_cast<float>(size) * run.rect.w / widest)));
  }
  out.lastUsed = frame_;
  return &layouts_.emplace(std::move(key), std::move(out)).first->second;
}

// Takes the size from the layout, which may be smaller than the run asked for.
void SdlRenderer::DrawText(const TextRun& run) {
  if (run.color.a <= 0 || run.fontSize <= 0) return;
  const LaidOut* laid = LayOut(run);
  if (!laid) return;
  const int size = laid->size;
  TTF_Font* font = fonts_.Get(size, run.bold);
  const auto& lines = laid->lines;
  const float lineHeight = static_cast<float>(TTF_FontLineSkip(font));
  const float total = lineHeight * static_cast<float>(lines.size());
  float y = run.rect.y;
  // Two lines of 20 in a height of 100 start 30 down for Middle and 60 for Bottom. Text taller
  // than its rectangle gets a negative offset and sticks out at the top.
  if (run.alignV == TextAlignV::Middle) y += (run.rect.h - total) * 0.5f;
  if (run.alignV == TextAlignV::Bottom) y += run.rect.h - total;
  const auto color = ToSdl(run.color);
  const float ascent = static_cast<float>(TTF_FontAscent(font));
  for (const auto& line : lines) {
    float x = run.rect.x;
    if (run.alignH == TextAlignH::Center) x += (run.rect.w - line.width) * 0.5f;
    if (run.alignH == TextAlignH::Right) x += run.rect.w - line.width;
    for (const auto& piece : line.pieces) {
      if (piece.isIcon()) {
        // Centred on the height of the small letters, a little under the cap height.
        float em = static_cast<float>(size);
        DrawCoin({std::round(x + piece.x + piece.width * 0.5f), std::round(y + ascent - em * 0.36f)}, em * 0.42f,
                 run.color.a);
        continue;
      }
      int w = 0, h = 0;
      SDL_Texture* tex = TextTexture(piece.text, size, run.bold, &w, &h);
      if (!tex) continue;
      // Set on every draw, because the texture is shared and still carries the colour of the label
      // that used it last.
      SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(tex, color.a);
      // Rounded to whole pixels so the letters are not smeared between neighbouring ones.
      SDL_FRect dst{std::round(x + piece.x), std::round(y), static_cast<float>(w), static_cast<float>(h)};
      SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    }
    y += lineHeight;
  }
}
