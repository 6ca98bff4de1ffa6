#pragma once
// PhysicsWorld: the engine module that owns the Bullet world. Each fixed step it builds or rebuilds the
// bodies whose set-up changed, pushes moved transforms into Bullet, steps, writes dynamic poses back,
// and then delivers the trigger and contact events found in the step (see ContactTracker).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics.h"

class Collider;
class Rigidbody;
struct PhysicsBody;

class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void FixedStep(float dt) override;
  /// While the scene's objects go, a body taken away wakes nothing: the world goes with them.
  void OnSceneUnloading() override;
  /// The Bullet world is made anew once a scene's bodies are gone (the bodies of objects that outlive
  /// the scene move into it), so a level falls the same way whatever was played before it.
  void OnSceneUnloaded() override;

  // Components report to the world (engine/physics internal).
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void MarkDirty(Collider* c);
  void AddRigidbody(Rigidbody* rb);
  void RemoveRigidbody(Rigidbody* rb);
  void MarkDirty(Rigidbody* rb);
  /// Kinematic switch, constraints, drag: applied to the Bullet body at once when it exists.
  void BodySettingsChanged(Rigidbody* rb);
  /// Builds what changed since the last step (new, moved-between-bodies or reshaped colliders).
  void Flush();

  [[nodiscard]] std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                                     bool hitTriggers);
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers);
  /// Layers in range (0..31); pairs already touching are looked at again under the new rule.
  void IgnoreLayerCollision(int a, int b, bool ignore);
  [[nodiscard]] const LayerMatrix& layers() const noexcept { return layers_; }

  /// Steps taken since the world was made.
  [[nodiscard]] std::uint64_t stepCount() const noexcept { return steps_; }
  /// Bodies in the Bullet world (for tests and benchmarks).
  [[nodiscard]] int bodyCount() const;
  [[nodiscard]] std::uint32_t NextSerial() noexcept { return ++serial_; }

 private:
  struct Pools;
  struct Impl;
  std::unique_ptr<Pools> pools_;  // outlives every Impl that allocates from it
  LayerMatrix layers_;            // outlives every Impl that reads it
  std::unique_ptr<Impl> impl_;
  std::uint64_t steps_ = 0;
  std::uint32_t serial_ = 0;
};
