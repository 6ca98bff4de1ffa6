/*
 * Collects triangles and text runs in drawing order and tells whether two items would draw the
 * same. Triangles and AddText stamp each new item with the top of the clip stack, so later pushes
 * and pops leave it unchanged. Only the last item can take more triangles, which preserves the
 * order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

// Vertex lists are compared as bytes: every byte of a vertex is one of its numbers.
static_assert(std::is_trivially_copyable_v<DrawVertex> && sizeof(DrawVertex) == 8 * sizeof(float));

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  // Bytes are stricter than float equality: 0.0 and -0.0 differ.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

bool SameDrawing(const DrawItem& a, const DrawItem& b, std::uint64_t bVersion) {
  if (a.kind != b.kind || a.clip != b.clip) return false;
  if (a.kind == DrawItem::Kind::Text) return a.text == b.text;
  // Both items share one texture object here, so its current version is checked against
  // `bVersion`.
  if (a.texture != b.texture || (a.texture && a.texture->version != bVersion)) return false;
  return SameBytes(a.vertices, b.vertices) && SameBytes(a.indices, b.indices);
}

// The returned reference may dangle once another item is added, as the vector can reallocate.
DrawItem& DrawList::Triangles(const std::shared_ptr<const Texture>& texture) {
  auto clip = currentClip();
  if (!items_.empty()) {
    auto& last = items_.back();
    if (last.kind == DrawItem::Kind::Triangles && last.texture == texture && last.clip == clip) return last;
  }
  auto& item = items_.emplace_back();
  item.texture = texture;
  item.clip = clip;
  return item;
}

void DrawList::AddText(TextRun run) {
  if (run.text.empty()) return;
  auto& item = items_.emplace_back();
  item.kind = DrawItem::Kind::Text;
  item.text = std::move(run);
  item.clip = currentClip();
}

void DrawList::PushClip(const ScreenRect& rect) {
  ScreenRect r = rect;
  if (!clips_.empty()) {
    const auto& o = clips_.back();
    float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
    float x1 = std::min(r.x + r.w, o.x + o.w), y1 = std::min(r.y + r.h, o.y + o.h);
    // {0,0,100,100} then {80,80,50,50} gives {80,80,20,20}; rectangles that don't meet get size 0,
    // never negative.
    r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clips_.push_back(r);
}

void DrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

std::optional<ScreenRect> DrawList::currentClip() const {
  if (clips_.empty()) return std::nullopt;
  return clips_.back();
}

void DrawList::Clear() {
  items_.clear();
  clips_.clear();
}

// This list's own open clip is not applied to the copied items.
void DrawList::Append(const DrawList& other) { items_.insert(items_.end(), other.items_.begin(), other.items_.end()); }
