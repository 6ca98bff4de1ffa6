#pragma once
// ContactTracker: turns Bullet's contact manifolds after a step into per-collider-pair events. A pair is
// touching when a manifold point is within kContactOffset; compared with the previous step that gives
// trigger enter/exit and contact enter/stay. Events go to every behaviour on the collider's object and,
// for a compound child, on its Rigidbody's object too (disabled behaviours included: a disabled script
// still hears its collisions, as the game's scripts expect). A collider that leaves the world (destroyed, deactivated, disabled) sends no exit, and
// nothing is delivered to or about an object destroyed or hidden earlier in the same delivery.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMatrix.h"

class Behaviour;
class Collider;

class ContactTracker {
 public:
  /// World units: points this far apart still count as touching.
  static constexpr float kContactOffset = 0.01f;

  /// Reads the pairs touching in the step just taken, but those whose layers `layers` ignores.
  void Collect(btDispatcher& dispatcher, const LayerMatrix& layers);
  /// Sends the events of the last Collect; safe against handlers that destroy, hide or build objects.
  void Deliver();

 private:
  struct Point {
    glm::vec3 onA{0.0f};
    glm::vec3 onB{0.0f};
    glm::vec3 normalOnB{0.0f};  // from B toward A
    float distance = 0;
  };
  struct Pair {
    std::uint64_t key = 0;  // serial of a, serial of b (a's is smaller)
    Collider* a = nullptr;
    Collider* b = nullptr;
    ObjectId idA, idB;
    std::uint32_t epochA = 0, epochB = 0;
    bool trigger = false;
    bool awake = false;  // one of the two bodies is not asleep
    glm::vec3 velocityA{0.0f}, velocityB{0.0f};
    int first = 0;  // its points in points_
    int count = 0;
  };

  static bool Live(const Collider* c, ObjectId id, std::uint32_t epoch);
  static bool Live(const Pair& p) { return Live(p.a, p.idA, p.epochA) && Live(p.b, p.idB, p.epochB); }
  /// The behaviours that hear about `c`'s contacts (cached on the collider while its objects' component
  /// lists are unchanged).
  static const std::vector<Behaviour*>& Receivers(Collider* c);
  void SendTrigger(const Pair& p, bool enter);
  void SendContact(const Pair& p, bool enter);
  /// False when a handler took one of the two out of play.
  bool SendContactSide(const Pair& p, bool sideA, bool enter);

  std::vector<Pair> current_;
  std::vector<Pair> previous_;
  std::vector<Point> points_;
  Collision scratch_;
  std::vector<Behaviour*> spareReceivers_;
};
