#pragma once
// Transform: position, rotation (quaternion) and scale relative to the parent, and the ordered children.
// World values are computed from the parent chain when asked.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override = default;

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  [[nodiscard]] glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  [[nodiscard]] glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  /// Euler angles in degrees (x, y, z), applied z, then x, then y.
  [[nodiscard]] glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  [[nodiscard]] glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  [[nodiscard]] glm::vec3 lossyScale() const;
  void Rotate(const glm::vec3& eulerDegrees);
  void Translate(const glm::vec3& delta) { SetPosition(position() + delta); }

  [[nodiscard]] glm::mat4 localToWorldMatrix() const;
  /// The own translation, rotation and scale as one matrix: localToWorldMatrix() is the parent's times
  /// this, so a pass over a tree can work each object's out from its parent's, with the same result.
  [[nodiscard]] glm::mat4 localMatrix() const;
  [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
  [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& local) const;
  [[nodiscard]] glm::vec3 up() const { return TransformDirection({0, 1, 0}); }
  [[nodiscard]] glm::vec3 right() const { return TransformDirection({1, 0, 0}); }
  [[nodiscard]] glm::vec3 forward() const { return TransformDirection({0, 0, 1}); }

  [[nodiscard]] Transform* parent() const noexcept { return parent_; }
  /// Moves under `parent` (nullptr: to the scene root). With worldPositionStays the world pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  [[nodiscard]] int childCount() const noexcept { return static_cast<int>(children_.size()); }
  [[nodiscard]] Transform* GetChild(int index) const;
  [[nodiscard]] const std::vector<Transform*>& children() const noexcept { return children_; }
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  /// Direct child by name, or a path "a/b".
  [[nodiscard]] Transform* Find(const std::string& path) const;
  [[nodiscard]] bool IsChildOf(const Transform* other) const;
  [[nodiscard]] Transform* root();

 private:
  friend class GameObject;
  friend class Engine;
  void Detach();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};
