#pragma once
// Collider: the shape of an object for physics. Without a Rigidbody above it the collider is static
// (it follows its transform when code moves it); under a Rigidbody every collider of that object and of
// its children (down to the next Rigidbody) forms one compound body. The object's tag and layer are the
// collider's. Scaled by the transform's lossyScale. A child collider's place on its Rigidbody is taken
// when the body is built (collider added, enabled, activated, rescaled), not every step.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

class Behaviour;
class btCollisionShape;
class PhysicsWorld;
class Rigidbody;
struct PhysicsBody;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  /// A trigger reports OnTriggerEnter/Exit and does not push anything.
  [[nodiscard]] bool isTrigger() const noexcept { return isTrigger_; }
  void SetIsTrigger(bool value);
  [[nodiscard]] bool enabled() const noexcept { return enabled_; }
  void SetEnabled(bool value);
  /// The Rigidbody this collider moves with, or nullptr when it is static.
  [[nodiscard]] Rigidbody* attachedRigidbody() const;
  /// The shape's centre in the object's local space.
  [[nodiscard]] glm::vec3 center() const noexcept { return center_; }
  void SetCenter(const glm::vec3& value);
  /// World-space box around the collider as its transform stands now.
  [[nodiscard]] Bounds bounds() const;

  // Engine-internal.
  void OnAttached() override;
  void OnActiveChanged(bool activeInHierarchy) override;
  void OnDetaching() override;
  /// A new Bullet shape for the collider at world scale `scale` (centre not applied).
  [[nodiscard]] virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
  /// Half size of the unrotated shape in the object's local space (before scale).
  [[nodiscard]] virtual glm::vec3 LocalExtents(const glm::vec3& scale) const = 0;
  [[nodiscard]] std::uint32_t serial() const noexcept { return serial_; }

 protected:
  /// Size, centre or kind changed: the body is rebuilt before the next step or query.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;
  PhysicsWorld* world_ = nullptr;
  PhysicsBody* body_ = nullptr;  // the body it is part of while in the world
  int childIndex_ = -1;          // its place in a compound body
  std::uint32_t epoch_ = 0;      // counts entries into and exits from the world
  std::uint32_t serial_ = 0;     // creation order: queries and events are sorted by it
  glm::vec3 builtScale_{1.0f};
  glm::vec3 center_{0.0f};
  bool isTrigger_ = false;
  bool enabled_ = true;
  bool dirty_ = false;
  // Behaviours told about this collider's events, and the stamps of the component lists they came
  // from (its own object's, its body's object's when that is another; 0 for none).
  std::vector<Behaviour*> receivers_;
  std::uint64_t receiversStamp_ = 0, receiversBodyStamp_ = 0;
};
