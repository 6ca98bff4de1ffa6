/*
 * Stores a body's settings in the component and passes them on to the world, while velocity, pose
 * and force calls act on the Bullet body itself. Those calls fetch it through Body(), which first
 * flushes pending set-up, so even a getter can cause bodies to be built. With no body in the
 * world, velocities are held as pending values, poses come from the transform, and forces and
 * torques are dropped. A kinematic body in the world ignores velocity writes, forces and wake-ups.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnAttached() { Engine::Current().GetSystem<PhysicsWorld>().AddRigidbody(this); }

void Rigidbody::OnActiveChanged(bool) {
  if (world_) world_->MarkDirty(this);
}

void Rigidbody::OnDetaching() {
  if (world_) world_->RemoveRigidbody(this);
}

// body_ is read only after the flush, because the flush may be what builds it. A body that exists
// but is not in the world also counts as none.
btRigidBody* Rigidbody::Body() const {
  if (world_) world_->Flush();
  return body_ && body_->inWorld ? body_->bt.get() : nullptr;
}

void Rigidbody::ApplyMassAndGravity() {
  if (world_ && body_) world_->BodySettingsChanged(this);
}

void Rigidbody::SetMass(float kg) {
  mass_ = kg;
  ApplyMassAndGravity();
}

void Rigidbody::SetIsKinematic(bool value) {
  if (isKinematic_ == value) return;
  // Flushed while isKinematic_ still holds the old value, so pending set-up is finished in the old
  // mode before the switch is applied.
  if (world_) world_->Flush();
  isKinematic_ = value;
  ApplyMassAndGravity();
}

void Rigidbody::SetUseGravity(bool value) {
  useGravity_ = value;
  ApplyMassAndGravity();
}

void Rigidbody::SetDrag(float value) {
  drag_ = value;
  ApplyMassAndGravity();
}

void Rigidbody::SetAngularDrag(float value) {
  angularDrag_ = value;
  ApplyMassAndGravity();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
  constraints_ = value;
  ApplyMassAndGravity();
}

glm::vec3 Rigidbody::velocity() const {
  if (auto* bt = Body()) return ToGlm(bt->getLinearVelocity());
  return pendingVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (auto* bt = Body()) {
    if (isKinematic_) return;
    // The factor works per axis: (3, 2, 0) with a factor of (1, 0, 1) sets (3, 0, 0).
    bt->setLinearVelocity(ToBt(v) * bt->getLinearFactor());
    // Setting a velocity does not wake a sleeping Bullet body; a zero velocity leaves it asleep.
    if (v != glm::vec3(0.0f)) bt->activate(true);
  } else {
    pendingVelocity_ = v;
  }
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (auto* bt = Body()) return ToGlm(bt->getAngularVelocity());
  return pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  if (auto* bt = Body()) {
    if (isKinematic_) return;
    bt->setAngularVelocity(ToBt(w) * bt->getAngularFactor());
    if (w != glm::vec3(0.0f)) bt->activate(true);
  } else {
    pendingAngularVelocity_ = w;
  }
}

glm::vec3 Rigidbody::position() const {
  if (auto* bt = Body()) return ToGlm(bt->getWorldTransform().getOrigin());
  return transform()->position();
}

glm::quat Rigidbody::rotation() const {
  if (auto* bt = Body()) return ToGlm(bt->getWorldTransform().getRotation());
  return transform()->rotation();
}

void Rigidbody::WakeUp() {
  if (auto* bt = Body(); bt && !isKinematic_) bt->activate(true);
}

bool Rigidbody::IsSleeping() const {
  auto* bt = Body();
  return bt && !isKinematic_ && bt->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  btRigidBody* bt = Body();
  if (!bt || isKinematic_) return;
  btVector3 f = ToBt(force);
  // Bullet clears forces after each step, so a force acts for exactly the next one.
  switch (mode) {
    case ForceMode::Force: bt->applyCentralForce(f); break;
    // Mass is multiplied in because Bullet divides by it: 3 m/s² on 2 kg is applied as 6 N.
    case ForceMode::Acceleration: bt->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: bt->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: bt->applyCentralImpulse(f * mass_); break;
  }
  // Wakes the body even for a zero vector, unlike SetVelocity.
  bt->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  btRigidBody* bt = Body();
  if (!bt || isKinematic_) return;
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: bt->applyTorque(t); break;
    case ForceMode::Impulse: bt->applyTorqueImpulse(t); break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
      // Scaled by the inertia so the angular acceleration (or change) is the vector given.
      btVector3 local = bt->getWorldTransform().getBasis().transpose() * t;
      btVector3 inv = bt->getInvInertiaDiagLocal();
      // Inertia is diagonal only in the body's own axes, hence the turn into them and back. With
      // an inverse inertia of 0.5, a wanted 3 becomes a torque of 6; an axis with inverse 0 cannot
      // turn and gets 0 instead of a division by zero.
      for (int i = 0; i < 3; ++i) local[i] = inv[i] > 0 ? local[i] / inv[i] : 0;
      btVector3 scaled = bt->getWorldTransform().getBasis() * local;
      if (mode == ForceMode::Acceleration)
        bt->applyTorque(scaled);
      else
        bt->applyTorqueImpulse(scaled);
      break;
    }
  }
  bt->activate(true);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

// Only records the target, so it needs no body yet, and a later call replaces an earlier one.
void Rigidbody::MovePosition(const glm::vec3& worldPosition) {
  hasMovePosition_ = true;
  movePosition_ = worldPosition;
}
