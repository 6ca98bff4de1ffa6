/*
 * Turns the pose stored in each transform, which is relative to its parent, into world values and
 * back, and edits the parent and child links that those values depend on. Reads walk up the parent
 * chain on each call and nothing is cached, so a changed local value shows at once in everything
 * below it, at a cost that grows with depth. Setters of world values go the other way, taking the
 * parent's part out before they store a local value. A link is held twice, as parent_ in the child
 * and as an entry in the parent's children_, and both sides must change together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/TextParts.h"

namespace {
glm::quat FromEuler(const glm::vec3& deg) {
  glm::vec3 r = glm::radians(deg);
  // z first, then x, then y
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Brings an angle into 0 to 360. std::fmod keeps the sign, so -90 stays -90 and becomes 270 by the
// addition. A tiny negative rounding error such as -0.0001 would read as 359.9999, so values that
// close to a full turn become 0.
float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 359.9995f) a = 0;
  return a;
}

// The angles read back may differ from those set while meaning the same rotation: asin gives x
// only from -90 to 90, so (120, 0, 0) returns as (60, 180, 180).
glm::vec3 ToEuler(const glm::quat& q) {
  // Inverse of FromEuler (YXZ order).
  glm::mat3 m = glm::mat3_cast(q);
  float sx = -m[2][1];
  // Rounding can push the value slightly past 1, where asin would return NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x at 90 or -90 degrees, y and z turn about the same axis and the terms used above
    // shrink to zero. The whole turn goes to y: (90, 50, 20) reads back as (90, 30, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}
}  // namespace

glm::mat4 Transform::localMatrix() const {
  // The rightmost factor acts first: scale, then rotation, then translation.
  return glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
         glm::scale(glm::mat4(1.0f), localScale);
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 local = localMatrix();
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::SetRotation(const glm::quat& world) {
  // World rotation is parent times local, so the parent's inverse must stand on the left;
  // quaternion products do not commute.
  localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = FromEuler(degrees); }

// Multiplies scales component by component and ignores rotation, so under a rotated parent with
// uneven scale it only approximates the true world scale.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

// Multiplying on the right turns about the transform's own axes, not the parent's.
void Transform::Rotate(const glm::vec3& eulerDegrees) { localRotation = localRotation * FromEuler(eulerDegrees); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

// Uses rotation alone, so neither position nor scale changes the result and a unit vector keeps
// its length.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

// Cuts both sides of the link but leaves the local pose as it is and notifies nobody; SetParent
// does the rest.
void Transform::Detach() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A loop in the parent chain would keep root() and every world value from ever finishing.
  if (parent && (parent == this || parent->IsChildOf(this)))
    throw std::logic_error("transform: cannot parent " + name() + " under its own child");
  // All of this must be read before Detach, while the old parent chain still stands.
  glm::vec3 wp = position();
  glm::quat wr = rotation();
  glm::vec3 ws = lossyScale();
  bool wasActive = gameObject()->activeInHierarchy();
  int scene = gameObject()->sceneIndex();
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Divides by the size of the parent's scale and puts its sign back: world 2 under parent -4
    // gives -0.5. The small constants keep a parent scale of 0 from dividing by zero or giving a
    // sign of 0.
    localScale = ws / glm::max(glm::abs(ps), glm::vec3(1e-6f)) * glm::sign(ps + glm::vec3(1e-12f));
  }
  // Comes last so that the object is told only once links and pose are final, along with the
  // active state and scene it had before.
  gameObject()->OnParentChanged(wasActive, scene);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount())
    throw std::out_of_range("transform: child index " + std::to_string(index) + " out of bounds on " + name());
  return children_[index];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return gameObject()->RootSiblingIndex();
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The index counts places after the transform itself is taken out. With children a, b, c, moving
  // a to 1 gives b, a, c, and moving it to 5 is clamped to 2 and gives b, c, a.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

// The huge index relies on the clamp in SetSiblingIndex, and like it does nothing for a transform
// without a parent.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// An empty path returns this transform. Each step takes the first child of that name and never
// goes back: with two children "a", "a/b" searches only the first.
Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  std::string_view rest(path);
  while (!rest.empty()) {
    const std::string_view part = NextPart(rest, '/');
    const Transform* next = nullptr;
    for (auto* c : cur->children_)
      if (c->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself, which SetParent relies on.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}
