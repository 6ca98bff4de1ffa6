#pragma once
// PhysicsBody: the world's record of one Bullet body (internal to engine/physics). A Rigidbody owns one
// with all its non-trigger colliders as a compound; every static collider and every trigger has its own.
// Bullet's user pointer points here, never at a scene object; the world removes the Bullet body before
// the record goes away.
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

class Collider;
class Rigidbody;
class Transform;

struct PhysicsBody {
  enum class Kind { Dynamic, Kinematic, Static, Trigger };

  Kind kind = Kind::Static;
  Rigidbody* rigidbody = nullptr;  // the owner (Dynamic/Kinematic), or the body a trigger rides on
  Transform* transform = nullptr;  // whose pose the body takes
  std::vector<Collider*> colliders;  // child index order of the compound (one for static and trigger)
  bool compound = false;
  std::unique_ptr<btRigidBody> bt;
  std::unique_ptr<btCollisionShape> shape;
  std::vector<std::unique_ptr<btCollisionShape>> childShapes;
  bool inWorld = false;
  bool shapeDirty = true;
  int layer = 0;
  // The transform's local pose as the world last wrote or read it: a difference means code moved it.
  glm::vec3 syncedLocalPosition{0.0f};
  glm::quat syncedLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // The world pose last given to Bullet (kinematic, static, trigger).
  glm::vec3 pushedPosition{0.0f};
  glm::quat pushedRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Velocity before the step, for the relative velocity of contacts found in it.
  glm::vec3 stepVelocity{0.0f};

  [[nodiscard]] Collider* ColliderAt(int childIndex) const {
    if (!compound) return colliders.empty() ? nullptr : colliders.front();
    return childIndex >= 0 && childIndex < static_cast<int>(colliders.size()) ? colliders[childIndex] : nullptr;
  }
  [[nodiscard]] bool moving() const { return kind == Kind::Dynamic || kind == Kind::Kinematic; }
};

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline PhysicsBody* BodyOf(const btCollisionObject* o) { return static_cast<PhysicsBody*>(o->getUserPointer()); }
