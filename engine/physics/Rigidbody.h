#pragma once
// Rigidbody: makes its object (and the colliders on it and its children) move under physics. Dynamic
// bodies are moved by gravity, forces and contacts and write their pose back into the transform after
// each step; kinematic bodies follow their transform (or MovePosition) and push what they touch.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class btRigidBody;
class PhysicsWorld;
struct PhysicsBody;

/// Axes a body may not move along or turn about, as a bit set.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
  FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & static_cast<int>(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints bits) {
  return (static_cast<int>(set) & static_cast<int>(bits)) != 0;
}

/// How AddForce/AddTorque apply their vector. Force and Acceleration act during the next step only.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// final: GetComponent<Rigidbody> (every ball's wake, every collider's attach) answers by its exact type.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  /// kg.
  [[nodiscard]] float mass() const noexcept { return mass_; }
  void SetMass(float kg);
  /// A kinematic body is moved only by code; switching either way keeps it where it is.
  [[nodiscard]] bool isKinematic() const noexcept { return isKinematic_; }
  void SetIsKinematic(bool value);
  [[nodiscard]] bool useGravity() const noexcept { return useGravity_; }
  void SetUseGravity(bool value);
  /// m/s, world space.
  [[nodiscard]] glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  /// rad/s, world space.
  [[nodiscard]] glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& w);
  /// Linear drag, 1/s: the speed shrinks by 1 / (1 + drag × dt) each step.
  [[nodiscard]] float drag() const noexcept { return drag_; }
  void SetDrag(float value);
  [[nodiscard]] float angularDrag() const noexcept { return angularDrag_; }
  void SetAngularDrag(float value);
  [[nodiscard]] RigidbodyConstraints constraints() const noexcept { return constraints_; }
  void SetConstraints(RigidbodyConstraints value);

  /// The body's pose in the physics world (world space).
  [[nodiscard]] glm::vec3 position() const;
  [[nodiscard]] glm::quat rotation() const;

  void WakeUp();
  [[nodiscard]] bool IsSleeping() const;

  /// Newtons (Force), m/s² (Acceleration), N·s (Impulse) or m/s (VelocityChange), world space.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  /// N·m in world axes (or the matching unit of `mode`).
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  /// Same as AddTorque with the axis given in the body's own axes.
  void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  /// Kinematic: moves there during the next step, pushing what it meets. Dynamic: a teleport.
  void MovePosition(const glm::vec3& worldPosition);

  // Engine-internal.
  void OnAttached() override;
  void OnActiveChanged(bool activeInHierarchy) override;
  void OnDetaching() override;

 private:
  friend class PhysicsWorld;
  /// The Bullet body after pending set-up is done; nullptr while the object is inactive.
  btRigidBody* Body() const;
  void ApplyMassAndGravity();

  PhysicsWorld* world_ = nullptr;
  PhysicsBody* body_ = nullptr;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool dirty_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  // Velocities asked for before the body exists, given to it when it is made.
  glm::vec3 pendingVelocity_{0.0f};
  glm::vec3 pendingAngularVelocity_{0.0f};
  // A kinematic move for the next step.
  bool hasMovePosition_ = false;
  glm::vec3 movePosition_{0.0f};
};
