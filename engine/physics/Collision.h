#pragma once
// Collision: what a behaviour learns about a contact with another collider (OnCollisionEnter/Stay).
#include <glm/glm.hpp>
#include <vector>

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  glm::vec3 point{0.0f};     ///< world position
  glm::vec3 normal{0.0f};    ///< points from the other collider toward this one
  float separation = 0;      ///< world units; negative while the two overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;  ///< the other collider
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;  ///< the other's body; nullptr for a static collider
  Transform* transform = nullptr;
  /// m/s: the other body's velocity minus this one's, as they were when the contact was found.
  glm::vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;

  [[nodiscard]] int contactCount() const { return static_cast<int>(contacts.size()); }
  [[nodiscard]] const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};
