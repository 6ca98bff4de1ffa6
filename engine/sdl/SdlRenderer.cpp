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

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const glm::vec4& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
}

glm::ivec2 SdlRenderer::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

void SdlRenderer::Clear(const glm::vec4& color) {
  SetClip(std::nullopt);
  auto c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::SetClip(const std::optional<ScreenRect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
             static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
  // SDL reads an empty clip rectangle as "no clip"; a one-pixel clip off screen hides everything.
  if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::Draw(const DrawList& list) {
  for (const auto& item : list.items()) {
    SetClip(item.clip);
    if (item.kind == DrawItem::Kind::Triangles)
      DrawTriangles(item);
    else
      DrawText(item.text);
  }
  SetClip(std::nullopt);
}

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
      textures_.erase(texture.id);
      return nullptr;
    }
    SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(slot.texture, nullptr, texture.Pixels().data(), texture.width * 4);
  slot.version = texture.version;
  return slot.texture;
}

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
  std::vector<int> indices(item.indices.begin(), item.indices.end());
  SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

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

const SdlRenderer::LaidOut* SdlRenderer::LayOut(const TextRun& run) {
  int size = std::max(4, static_cast<int>(std::lround(run.fontSize)));
  std::string key = std::to_string(size) + '|' + std::to_string(std::lround(run.rect.w * 4)) + '|' +
                    (run.bold ? 'b' : 'r') + (run.wrap ? 'w' : 'n') + '|' + run.text;
  if (auto it = layouts_.find(key); it != layouts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = fonts_.Get(size, run.bold);
  if (!font) return nullptr;
  auto measure = [&](std::string_view s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
    return static_cast<float>(w);
  };
  LaidOut out;
  out.lines = TextLayout::Lay(run.text, run.rect.w, run.wrap, measure, static_cast<float>(size) * 1.05f);
  out.size = size;
  out.lastUsed = frame_;
  return &layouts_.emplace(std::move(key), std::move(out)).first->second;
}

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
      SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(tex, color.a);
      SDL_FRect dst{std::round(x + piece.x), std::round(y), static_cast<float>(w), static_cast<float>(h)};
      SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    }
    y += lineHeight;
  }
}
