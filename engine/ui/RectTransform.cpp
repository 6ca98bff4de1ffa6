/*
 * Computes UI rects from anchors, pivot and sizeDelta, and maps them to world space. rect() is
 * worked out on each call: it asks the parent for its rect, which asks its own parent, up to the
 * first one without a RectTransform above it. The static world functions take a matrix and a rect,
 * and the members without these arguments pass their own.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {
glm::vec2 ParentSize(const RectTransform& rt) {
  if (auto* p = rt.parentRect()) return p->rect().size();
  return {0.0f, 0.0f};
}
}  // namespace

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

UiRect RectTransform::rect() const { return RectIn(ParentSize(*this)); }

UiRect RectTransform::RectIn(glm::vec2 parentSize) const {
  // Under a parent 800 wide, anchors 0 to 1 with a sizeDelta of -40 give 760; equal anchors give
  // sizeDelta itself.
  glm::vec2 size = sizeDrivenByCanvas ? canvasSize : parentSize * (anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::anchoredPosition() const {
  auto* p = parentRect();
  if (!p || sizeDrivenByCanvas) return glm::vec2(localPosition);
  UiRect pr = p->rect();
  // The point in the parent's own space from which the position is measured; with stretched
  // anchors, pivot picks the place between them.
  glm::vec2 reference = pr.min() + pr.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
  return glm::vec2(localPosition) - reference;
}

void RectTransform::SetAnchoredPosition(glm::vec2 pos) {
  glm::vec2 delta = pos - anchoredPosition();
  localPosition.x += delta.x;
  localPosition.y += delta.y;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  int a = axis == 0 ? 0 : 1;
  // Solves RectIn for sizeDelta: size 300 with anchors 0 to 0.5 under 800 gives -100.
  sizeDelta[a] = size - ParentSize(*this)[a] * (anchorMax[a] - anchorMin[a]);
}

void RectTransform::StretchToParent() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  sizeDelta = {0.0f, 0.0f};
  // Comes last because the position is measured from the anchors just set.
  SetAnchoredPosition({0.0f, 0.0f});
}

std::array<glm::vec2, 4> RectTransform::WorldCorners(const glm::mat4& m, const UiRect& r) {
  auto world = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0.0f, 1.0f)); };
  return {world(r.x, r.y), world(r.x, r.y + r.height), world(r.x + r.width, r.y + r.height), world(r.x + r.width, r.y)};
}

std::array<glm::vec2, 4> RectTransform::GetWorldCorners() const { return WorldCorners(localToWorldMatrix(), rect()); }

UiRect RectTransform::WorldRect() const { return WorldBounds(localToWorldMatrix(), rect()); }

UiRect RectTransform::WorldBounds(const glm::mat4& world, const UiRect& local) {
  auto c = WorldCorners(world, local);
  glm::vec2 lo = c[0], hi = c[0];
  for (auto& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsWorldPoint(glm::vec2 p) const { return ContainsWorldPoint(p, localToWorldMatrix(), rect()); }

bool RectTransform::ContainsWorldPoint(glm::vec2 p, const glm::mat4& m, const UiRect& r) {
  // The UI is flat: invert the 2D part of the matrix. A rect scaled to nothing (popping in) is not hit.
  glm::mat3 flat(glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f), glm::vec3(m[3].x, m[3].y, 1.0f));
  if (std::abs(glm::determinant(flat)) < 1e-12f) return false;
  glm::vec3 local = glm::inverse(flat) * glm::vec3(p, 1.0f);
  return r.Contains({local.x, local.y});
}
