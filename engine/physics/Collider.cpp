/*
 * Registers the collider with the physics world and reports changes to it; the world is marked,
 * not rebuilt here, so several changes can share one rebuild. Outside a world, changes are just
 * stored.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnAttached() { Engine::Current().GetSystem<PhysicsWorld>().AddCollider(this); }

void Collider::OnActiveChanged(bool) { ShapeChanged(); }

void Collider::OnDetaching() {
  if (world_) world_->RemoveCollider(this);
}

void Collider::ShapeChanged() {
  if (world_) world_->MarkDirty(this);
}

void Collider::SetIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& value) {
  center_ = value;
  ShapeChanged();
}

void Collider::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject()->GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
  Transform* t = transform();
  glm::vec3 scale = t->lossyScale();
  glm::vec3 e = LocalExtents(scale);
  glm::mat3 r = glm::mat3_cast(t->rotation());
  glm::vec3 world{0.0f};
  // Each rotated axis adds its absolute reach. A box of half size 1 turned 45 degrees about z
  // reaches 0.71 + 0.71 = 1.41 along x.
  for (int axis = 0; axis < 3; ++axis)
    world += glm::abs(r[axis]) * e[axis];
  return {t->TransformPoint(center_), world};
}
