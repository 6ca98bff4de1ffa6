#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"

namespace {
// Collision groups: which kinds of body meet (static with static and trigger with trigger never do).
constexpr int kDynamic = 1 << 6;
constexpr int kStatic = 1 << 7;
constexpr int kKinematic = 1 << 8;
constexpr int kTrigger = 1 << 9;          // a trigger on no Rigidbody
constexpr int kRidingTrigger = 1 << 10;   // a trigger that moves with a Rigidbody
constexpr int kQuery = 1 << 11;           // ray and overlap queries

// Bullet multiplies the two bodies' frictions: 0.775² gives every contact the friction of 0.6 the
// levels were tuned for.
constexpr float kFriction = 0.775f;
// Bodies slower than this (m/s, rad/s) for a second fall asleep. A ball at rest in its pocket costs
// nothing while it sleeps; a pulled pin, a body that hits it or one taken from under it wakes it.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.08f;
constexpr float kSleepAfterSeconds = 1.0f;
// Contact passes per step. Bullet's default is 10; seven still settle a cupful of balls without
// sinking into each other, and every level is checked fair on this count.
constexpr int kSolverIterations = 7;

int GroupOf(const PhysicsBody& b) {
  switch (b.kind) {
    case PhysicsBody::Kind::Dynamic: return kDynamic;
    case PhysicsBody::Kind::Kinematic: return kKinematic;
    case PhysicsBody::Kind::Static: return kStatic;
    case PhysicsBody::Kind::Trigger: return b.rigidbody ? kRidingTrigger : kTrigger;
  }
  return kStatic;
}

int MaskOf(int group) {
  switch (group) {
    case kDynamic: return kDynamic | kStatic | kKinematic | kTrigger | kRidingTrigger | kQuery;
    case kStatic: return kDynamic | kRidingTrigger | kQuery;
    case kKinematic: return kDynamic | kTrigger | kRidingTrigger | kQuery;
    case kTrigger: return kDynamic | kKinematic | kQuery;
    case kRidingTrigger: return kDynamic | kKinematic | kStatic | kQuery;
  }
  return kQuery;
}

struct PairFilter : btOverlapFilterCallback {
  const LayerMatrix* layers = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    PhysicsBody* b0 = o0 ? BodyOf(o0) : nullptr;
    PhysicsBody* b1 = o1 ? BodyOf(o1) : nullptr;
    if (!b0 || !b1) return true;  // a query object
    if (b0->rigidbody && b0->rigidbody == b1->rigidbody) return false;  // a body and its own trigger
    return !layers->Ignores(b0->layer, b1->layer);
  }
};

// Speed falls by 1 / (1 + drag × dt) per step; Bullet's damping d scales it by (1 - d)^dt.
float DampingFor(float drag) {
  if (drag <= 0) return 0;
  float dt = Time::fixedDeltaTime > 0 ? Time::fixedDeltaTime : 0.02f;
  return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

btTransform MakeTransform(const glm::vec3& p, const glm::quat& q) { return btTransform(ToBt(q), ToBt(p)); }

// World poses read by one pass over the bodies, each parent's worked out once instead of once per body
// below it. The products are Transform's own, in its order, so every pose is the same to the bit (the
// levels fall the same way). Valid while no transform moves: cleared at the start of each pass.
class PassPoses {
 public:
  void Clear() { poses_.clear(); }
  glm::vec3 Position(const Transform* t) {
    const Transform* p = t->parent();
    return p ? glm::vec3(poses_[Of(p)].matrix * glm::vec4(t->localPosition, 1.0f)) : t->localPosition;
  }
  glm::quat Rotation(const Transform* t) {
    const Transform* p = t->parent();
    return p ? poses_[Of(p)].rotation * t->localRotation : t->localRotation;
  }
  glm::vec3 LossyScale(const Transform* t) {
    const Transform* p = t->parent();
    return p ? poses_[Of(p)].scale * t->localScale : t->localScale;
  }
  glm::vec3 TransformPoint(const Transform* t, const glm::vec3& local) { return glm::vec3(Matrix(t) * glm::vec4(local, 1.0f)); }
  /// Transform::localToWorldMatrix.
  const glm::mat4& Matrix(const Transform* t) { return poses_[Of(t)].matrix; }

 private:
  struct Pose {
    const Transform* transform;
    glm::mat4 matrix;
    glm::quat rotation;
    glm::vec3 scale;
  };
  static glm::mat4 LocalMatrix(const Transform* t) {
    return glm::translate(glm::mat4(1.0f), t->localPosition) * glm::mat4_cast(t->localRotation) *
           glm::scale(glm::mat4(1.0f), t->localScale);
  }
  std::size_t Of(const Transform* t) {
    // A level's bodies hang from a handful of holders, mostly the one the previous body hung from.
    for (std::size_t i = poses_.size(); i-- > 0;)
      if (poses_[i].transform == t) return i;
    Pose pose{t, LocalMatrix(t), t->localRotation, t->localScale};
    if (const Transform* p = t->parent()) {
      const Pose& up = poses_[Of(p)];
      pose.matrix = up.matrix * pose.matrix;
      pose.rotation = up.rotation * t->localRotation;
      pose.scale = up.scale * t->localScale;
    }
    poses_.push_back(pose);
    return poses_.size() - 1;
  }
  std::vector<Pose> poses_;
};

}  // namespace

// The collision configuration's pools of manifolds and algorithms take megabytes to set up (about a
// quarter of a retry when made anew at every scene load). They are kept for the whole run: a fresh world
// takes its manifolds and algorithms from them, and where in a pool a manifold lives does not change the
// order Bullet solves contacts in.
//
// The dispatcher's table of which algorithm meets which pair of shapes is the same for every world: each
// world's dispatcher starts as a copy of this one, rather than asking the configuration for every pair of
// shape types again.
struct PhysicsWorld::Pools {
  btDefaultCollisionConfiguration config;
  // Ball against wall or pin is most of the narrow phase: the closed-form sphere-box test meets the same
  // rounded box as the general convex one (radius plus the box margin) at a fraction of its cost.
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
  btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;
  btCollisionDispatcher dispatcher{&config};
  Pools() {
    boxSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
  }
};

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration& config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  ContactTracker contacts;
  PassPoses poses;

  std::vector<std::unique_ptr<PhysicsBody>> bodies;  // creation order
  std::vector<Collider*> dirtyColliders;
  std::vector<Rigidbody*> dirtyRigidbodies;
  bool dirty = false;
  bool unloading = false;  // the scene's objects are going, and this world with them
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  const LayerMatrix& layers;

  Impl(Pools& pools, const LayerMatrix& layerRules) : config(pools.config), dispatcher(pools.dispatcher), layers(layerRules) {
    filter.layers = &layers;
    world.setGravity(ToBt(gravity));
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = kSolverIterations;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.getDispatchInfo().m_useContinuous = true;
  }

  ~Impl() {
    for (auto& b : bodies)
      if (b->inWorld) world.removeRigidBody(b->bt.get());
  }

  void AddToWorld(PhysicsBody& b) {
    assert(!b.inWorld && "a body was added to the world twice");
    int group = GroupOf(b);
    // A body without colliders still falls, but meets nothing.
    if (b.colliders.empty())
      world.addRigidBody(b.bt.get(), 0, 0);
    else
      world.addRigidBody(b.bt.get(), group, MaskOf(group));
    b.inWorld = true;
    // Awake, so this step's narrow phase sees it even next to sleeping neighbours.
    if (b.kind == PhysicsBody::Kind::Dynamic) b.bt->activate(true);
  }

  void RemoveFromWorld(PhysicsBody& b) {
    if (b.inWorld) {
      // Unloading, what is woken is either going too or moves into the next world, where it starts
      // awake: waking it would only walk every pair once per body taken away.
      if (!unloading) WakeWhatTouches(*b.bt);
      world.removeRigidBody(b.bt.get());
    }
    b.inWorld = false;
  }

  // Bullet leaves a sleeping body asleep when what it rests on goes: balls would hang in the air over a
  // burst balloon or a pin taken away. What overlaps the body in the broadphase wakes. (Not the
  // dispatcher's manifolds: its step's predictive ones outlive the bodies they name.)
  void WakeWhatTouches(const btCollisionObject& gone) {
    const btBroadphaseProxy* proxy = gone.getBroadphaseHandle();
    if (!proxy) return;
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      const btBroadphasePair& pair = pairs[i];
      const btBroadphaseProxy* near = pair.m_pProxy0 == proxy ? pair.m_pProxy1 : pair.m_pProxy1 == proxy ? pair.m_pProxy0 : nullptr;
      auto* other = near ? static_cast<btCollisionObject*>(near->m_clientObject) : nullptr;
      if (other && !other->isActive() && !other->isStaticOrKinematicObject()) other->activate(true);
    }
  }

  void Readd(PhysicsBody& b) {
    RemoveFromWorld(b);
    AddToWorld(b);
  }

  void DestroyBody(PhysicsBody* b) {
    RemoveFromWorld(*b);
    for (Collider* c : b->colliders) {
      c->body_ = nullptr;
      ++c->epoch_;
      MarkColliderDirty(c);
    }
    b->colliders.clear();
    if (b->rigidbody && b->rigidbody->body_ == b) b->rigidbody->body_ = nullptr;
    [[maybe_unused]] const auto erased = std::erase_if(bodies, [b](const auto& p) { return p.get() == b; });
    assert(erased == 1 && "a body destroyed that the world does not own");
  }

  void MarkColliderDirty(Collider* c) {
    if (c->dirty_) return;
    c->dirty_ = true;
    dirtyColliders.push_back(c);
    dirty = true;
  }

  void MarkRigidbodyDirty(Rigidbody* rb) {
    if (rb->dirty_) return;
    rb->dirty_ = true;
    dirtyRigidbodies.push_back(rb);
    dirty = true;
  }

  static glm::vec3 PoseCenter(const PhysicsBody& b, glm::quat& rotation) {
    Transform* t = b.transform;
    rotation = t->rotation();
    if (b.moving() || b.colliders.empty()) return t->position();
    glm::vec3 c = b.colliders.front()->center();
    return c == glm::vec3(0.0f) ? t->position() : t->TransformPoint(c);
  }

  void ApplySettings(PhysicsBody& b) {
    btRigidBody& bt = *b.bt;
    // setMassProps(0) marks a body static, so the flags are set after it.
    int flags = bt.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                           btCollisionObject::CF_STATIC_OBJECT);
    bt.setFriction(kFriction);
    bt.setRestitution(0);
    if (b.kind == PhysicsBody::Kind::Static) {
      bt.setMassProps(0, btVector3(0, 0, 0));
      bt.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
      return;
    }
    if (b.kind == PhysicsBody::Kind::Trigger) {
      bt.setMassProps(0, btVector3(0, 0, 0));
      flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      // A trigger riding on a body is moved like a kinematic one so it meets static colliders too.
      flags |= b.rigidbody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
      bt.setCollisionFlags(flags);
      if (b.rigidbody) bt.forceActivationState(DISABLE_DEACTIVATION);
      return;
    }
    const Rigidbody& rb = *b.rigidbody;
    if (b.kind == PhysicsBody::Kind::Kinematic) {
      bt.setMassProps(0, btVector3(0, 0, 0));
      bt.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      // It may sleep while it stands still, or what rests on it could never sleep; moving wakes it.
      bt.forceActivationState(ACTIVE_TAG);
      bt.setSleepingThresholds(kSleepLinear, kSleepAngular);
    } else {
      btVector3 inertia(0, 0, 0);
      float mass = std::max(rb.mass(), 1e-7f);
      bt.getCollisionShape()->calculateLocalInertia(mass, inertia);
      bt.setMassProps(mass, inertia);
      bt.setCollisionFlags(flags);
      // A sphere's inertia is the same about every axis, so it feels no gyroscopic torque: Bullet's
      // implicit gyroscopic step would only add rounding, at a cost of its own on every ball.
      const bool sphere = bt.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
      const int gyro = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
      bt.setFlags(sphere ? bt.getFlags() & ~gyro : bt.getFlags() | gyro);
      bt.forceActivationState(ACTIVE_TAG);
      bt.setSleepingThresholds(kSleepLinear, kSleepAngular);
    }
    bt.updateInertiaTensor();
    ApplyGravity(b);
    auto c = rb.constraints();
    using RC = RigidbodyConstraints;
    bt.setLinearFactor(btVector3(HasAny(c, RC::FreezePositionX) ? 0 : 1, HasAny(c, RC::FreezePositionY) ? 0 : 1,
                                 HasAny(c, RC::FreezePositionZ) ? 0 : 1));
    bt.setAngularFactor(btVector3(HasAny(c, RC::FreezeRotationX) ? 0 : 1, HasAny(c, RC::FreezeRotationY) ? 0 : 1,
                                  HasAny(c, RC::FreezeRotationZ) ? 0 : 1));
    // A frozen axis has no speed along it either.
    bt.setLinearVelocity(bt.getLinearVelocity() * bt.getLinearFactor());
    bt.setAngularVelocity(bt.getAngularVelocity() * bt.getAngularFactor());
    bt.setDamping(DampingFor(rb.drag()), DampingFor(rb.angularDrag()));
  }

  void ApplyGravity(PhysicsBody& b) {
    if (!b.rigidbody || b.kind != PhysicsBody::Kind::Dynamic) return;
    btRigidBody& bt = *b.bt;
    if (b.rigidbody->useGravity()) {
      bt.setFlags(bt.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      bt.setGravity(ToBt(gravity));
    } else {
      bt.setFlags(bt.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      bt.setGravity(btVector3(0, 0, 0));
    }
  }

  void BuildShape(PhysicsBody& b) {
    RemoveFromWorld(b);
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> children;
    b.compound = false;
    Transform* t = b.transform;
    b.layer = t->gameObject()->layer;
    if (b.colliders.empty()) {
      shape = std::make_unique<btEmptyShape>();
    } else if (!b.moving() ||
               (b.colliders.size() == 1 && b.colliders[0]->transform() == t && b.colliders[0]->center() == glm::vec3(0.0f))) {
      Collider* c = b.colliders.front();
      c->builtScale_ = c->transform()->lossyScale();
      c->childIndex_ = 0;
      shape = c->CreateShape(c->builtScale_);
    } else {
      b.compound = true;
      auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders.size()));
      glm::vec3 rootPos = t->position();
      glm::quat invRoot = glm::inverse(t->rotation());
      for (std::size_t i = 0; i < b.colliders.size(); ++i) {
        Collider* c = b.colliders[i];
        Transform* ct = c->transform();
        c->builtScale_ = ct->lossyScale();
        c->childIndex_ = static_cast<int>(i);
        glm::vec3 center = ct->TransformPoint(c->center());
        btTransform local = MakeTransform(invRoot * (center - rootPos), invRoot * ct->rotation());
        children.push_back(c->CreateShape(c->builtScale_));
        compound->addChildShape(local, children.back().get());
      }
      shape = std::move(compound);
    }

    glm::quat rot;
    glm::vec3 pos = PoseCenter(b, rot);
    btTransform pose = MakeTransform(pos, rot);
    if (!b.bt) {
      btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
      b.bt = std::make_unique<btRigidBody>(info);
      b.bt->setUserPointer(&b);
      b.bt->setWorldTransform(pose);
      b.bt->setInterpolationWorldTransform(pose);
      if (b.kind == PhysicsBody::Kind::Dynamic) {
        b.bt->setLinearVelocity(ToBt(b.rigidbody->pendingVelocity_));
        b.bt->setAngularVelocity(ToBt(b.rigidbody->pendingAngularVelocity_));
      }
      if (b.rigidbody) b.rigidbody->pendingVelocity_ = b.rigidbody->pendingAngularVelocity_ = glm::vec3(0.0f);
    } else {
      b.bt->setCollisionShape(shape.get());
      b.bt->setWorldTransform(pose);
      b.bt->setInterpolationWorldTransform(pose);
    }
    b.shape = std::move(shape);
    b.childShapes = std::move(children);
    b.pushedPosition = pos;
    b.pushedRotation = rot;
    b.syncedLocalPosition = t->localPosition;
    b.syncedLocalRotation = t->localRotation;
    ApplySettings(b);
    ApplyCcd(b);
    b.shapeDirty = false;
    if (b.colliders.empty() && !b.moving()) return;
    AddToWorld(b);
  }

  // Small fast bodies sweep a sphere along their motion so they cannot pass through thin walls. A body
  // moving less than its own smallest half-extent in a step cannot get past a wall's middle, so the
  // discrete contact still pushes it back out on the side it came from: only faster ones pay for the sweep.
  void ApplyCcd(PhysicsBody& b) {
    if (b.kind != PhysicsBody::Kind::Dynamic || b.colliders.empty()) {
      b.bt->setCcdMotionThreshold(0);
      return;
    }
    btVector3 lo, hi;
    b.shape->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 half = (hi - lo) * 0.5f;
    float smallest = std::max(std::min({half.x(), half.y(), half.z()}), 1e-4f);
    b.bt->setCcdMotionThreshold(smallest);
    b.bt->setCcdSweptSphereRadius(smallest * 0.8f);
  }

  PhysicsBody* NewBody(PhysicsBody::Kind kind, Rigidbody* rb, Transform* t) {
    auto owned = std::make_unique<PhysicsBody>();
    owned->kind = kind;
    owned->rigidbody = rb;
    owned->transform = t;
    PhysicsBody* b = owned.get();
    bodies.push_back(std::move(owned));
    return b;
  }

  void DetachCollider(Collider* c) {
    PhysicsBody* b = c->body_;
    if (!b) return;
    c->body_ = nullptr;
    ++c->epoch_;
    if (!b->moving()) {
      b->colliders.clear();
      DestroyBody(b);
      return;
    }
    std::erase(b->colliders, c);
    b->shapeDirty = true;
  }

  void AttachCollider(Collider* c) {
    assert(!c->body_ && "a collider attached while still on a body");
    Rigidbody* rb = c->GetComponentInParent<Rigidbody>();
    if (rb && !rb->body_) rb = nullptr;
    PhysicsBody* b = nullptr;
    if (c->isTrigger()) {
      b = NewBody(PhysicsBody::Kind::Trigger, rb, c->transform());
      b->colliders.push_back(c);
    } else if (rb) {
      b = rb->body_;
      auto pos = std::upper_bound(b->colliders.begin(), b->colliders.end(), c,
                                  [](const Collider* x, const Collider* y) { return x->serial() < y->serial(); });
      b->colliders.insert(pos, c);
      // A compound's children are in creation order: contacts name them by that index.
      assert(std::is_sorted(b->colliders.begin(), b->colliders.end(),
                            [](const Collider* x, const Collider* y) { return x->serial() < y->serial(); }));
    } else {
      b = NewBody(PhysicsBody::Kind::Static, nullptr, c->transform());
      b->colliders.push_back(c);
    }
    b->shapeDirty = true;
    c->body_ = b;
    ++c->epoch_;
  }

  void Flush() {
    while (dirty) {
      dirty = false;
      auto rbs = std::move(dirtyRigidbodies);
      dirtyRigidbodies.clear();
      for (Rigidbody* rb : rbs) {
        rb->dirty_ = false;
        bool want = rb->gameObject()->activeInHierarchy();
        if (want && !rb->body_) {
          rb->body_ = NewBody(rb->isKinematic() ? PhysicsBody::Kind::Kinematic : PhysicsBody::Kind::Dynamic, rb,
                              rb->transform());
          for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(true)) MarkColliderDirty(c);
        } else if (!want && rb->body_) {
          DestroyBody(rb->body_);
        }
      }
      auto cs = std::move(dirtyColliders);
      dirtyColliders.clear();
      for (Collider* c : cs) {
        c->dirty_ = false;
        DetachCollider(c);
        if (c->enabled() && c->gameObject()->activeInHierarchy()) AttachCollider(c);
      }
    }
    for (std::size_t i = 0; i < bodies.size(); ++i)
      if (bodies[i]->shapeDirty) BuildShape(*bodies[i]);
  }

  // Scale and layer changes made by code since the body was built (a swelling bomb, say).
  void CheckScales() {
    poses.Clear();
    for (auto& b : bodies) {
      if (b->layer != b->transform->gameObject()->layer) b->shapeDirty = true;
      for (Collider* c : b->colliders)
        if (poses.LossyScale(c->transform()) != c->builtScale_) {
          b->shapeDirty = true;
          break;
        }
    }
  }

  void PushTransforms(float dt) {
    if (Physics::gravity != gravity) {
      gravity = Physics::gravity;
      world.setGravity(ToBt(gravity));
      for (auto& b : bodies) ApplyGravity(*b);
    }
    poses.Clear();
    for (auto& owned : bodies) {
      PhysicsBody& b = *owned;
      if (!b.inWorld) continue;
      btRigidBody& bt = *b.bt;
      Transform* t = b.transform;
      switch (b.kind) {
        case PhysicsBody::Kind::Dynamic: {
          Rigidbody* rb = b.rigidbody;
          if (rb->hasMovePosition_) {
            btTransform pose = bt.getWorldTransform();
            pose.setOrigin(ToBt(rb->movePosition_));
            rb->hasMovePosition_ = false;
            bt.setWorldTransform(pose);
            bt.setInterpolationWorldTransform(pose);
            bt.activate(true);
          } else if (t->localPosition != b.syncedLocalPosition || t->localRotation != b.syncedLocalRotation) {
            // Code moved the object: the body jumps there, keeping its velocity.
            btTransform pose = MakeTransform(t->position(), t->rotation());
            bt.setWorldTransform(pose);
            bt.setInterpolationWorldTransform(pose);
            bt.activate(true);
            b.syncedLocalPosition = t->localPosition;
            b.syncedLocalRotation = t->localRotation;
          }
          b.stepVelocity = ToGlm(bt.getLinearVelocity());
          break;
        }
        case PhysicsBody::Kind::Kinematic: {
          Rigidbody* rb = b.rigidbody;
          glm::vec3 pos = rb->hasMovePosition_ ? rb->movePosition_ : poses.Position(t);
          glm::quat rot = poses.Rotation(t);
          b.stepVelocity = dt > 0 ? (pos - b.pushedPosition) / dt : glm::vec3(0.0f);
          if (pos != b.pushedPosition || rot != b.pushedRotation) {
            // Only the world transform: Bullet takes the velocity from the last pose, so what rests on
            // the body is carried and what is in the way is pushed.
            bt.activate(true);
            bt.setWorldTransform(MakeTransform(pos, rot));
            b.pushedPosition = pos;
            b.pushedRotation = rot;
          }
          break;
        }
        case PhysicsBody::Kind::Static:
        case PhysicsBody::Kind::Trigger: {
          // PoseCenter's pose, through the pass's parent poses.
          const glm::quat rot = poses.Rotation(t);
          glm::vec3 pos;
          if (b.colliders.empty()) {
            pos = poses.Position(t);
          } else {
            const glm::vec3 c = b.colliders.front()->center();
            pos = c == glm::vec3(0.0f) ? poses.Position(t) : poses.TransformPoint(t, c);
          }
          if (pos != b.pushedPosition || rot != b.pushedRotation) {
            btTransform pose = MakeTransform(pos, rot);
            bt.setWorldTransform(pose);
            if (!b.rigidbody) bt.setInterpolationWorldTransform(pose);
            world.updateSingleAabb(&bt);
            b.pushedPosition = pos;
            b.pushedRotation = rot;
          }
          break;
        }
      }
    }
  }

  void WriteBack() {
    // Bodies under the same parent (balls in a holder) share one inverse parent matrix, worked out
    // from the pass's parent poses; a moved body that has children makes them all stale.
    poses.Clear();
    Transform* cachedParent = nullptr;
    glm::mat4 invParent(1.0f);
    glm::quat invParentRot(1.0f, 0.0f, 0.0f, 0.0f);
    for (auto& owned : bodies) {
      PhysicsBody& b = *owned;
      if (!b.inWorld || !b.moving()) continue;
      Transform* t = b.transform;
      Rigidbody* rb = b.rigidbody;
      if (b.kind == PhysicsBody::Kind::Kinematic) {
        if (rb->hasMovePosition_) {
          t->SetPosition(rb->movePosition_);
          cachedParent = nullptr;
          poses.Clear();
        }
        rb->hasMovePosition_ = false;
        continue;
      }
      if (!b.bt->isActive()) continue;
      const btTransform& pose = b.bt->getWorldTransform();
      glm::vec3 p = ToGlm(pose.getOrigin());
      glm::quat q = ToGlm(pose.getRotation());
      Transform* parent = t->parent();
      if (!parent) {
        t->localPosition = p;
        t->localRotation = q;
      } else {
        if (parent != cachedParent) {
          cachedParent = parent;
          invParent = glm::inverse(poses.Matrix(parent));
          invParentRot = glm::inverse(poses.Rotation(parent));
        }
        t->localPosition = glm::vec3(invParent * glm::vec4(p, 1.0f));
        t->localRotation = invParentRot * q;
      }
      // Moving a body that has children moves what hangs below it.
      if (t->childCount() > 0) {
        cachedParent = nullptr;
        poses.Clear();
      }
      b.syncedLocalPosition = t->localPosition;
      b.syncedLocalRotation = t->localRotation;
    }
  }
};

PhysicsWorld::PhysicsWorld() : pools_(std::make_unique<Pools>()), impl_(std::make_unique<Impl>(*pools_, layers_)) {
  gDeactivationTime = kSleepAfterSeconds;  // Bullet's own setting, one for every world
}

PhysicsWorld::~PhysicsWorld() {
  // Components outliving the world (they should not) must not reach back into it.
  for (auto& b : impl_->bodies) {
    for (Collider* c : b->colliders) {
      c->body_ = nullptr;
      c->world_ = nullptr;
    }
    if (b->rigidbody && b->rigidbody->body_ == b.get()) {
      b->rigidbody->body_ = nullptr;
      b->rigidbody->world_ = nullptr;
    }
  }
}

void PhysicsWorld::AddCollider(Collider* c) {
  c->world_ = this;
  c->serial_ = NextSerial();
  impl_->MarkColliderDirty(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
  if (c->dirty_) std::erase(impl_->dirtyColliders, c);
  c->dirty_ = false;
  impl_->DetachCollider(c);
  c->world_ = nullptr;
}

void PhysicsWorld::MarkDirty(Collider* c) { impl_->MarkColliderDirty(c); }

void PhysicsWorld::AddRigidbody(Rigidbody* rb) {
  rb->world_ = this;
  impl_->MarkRigidbodyDirty(rb);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody* rb) {
  if (rb->dirty_) std::erase(impl_->dirtyRigidbodies, rb);
  rb->dirty_ = false;
  if (rb->body_) impl_->DestroyBody(rb->body_);
  rb->world_ = nullptr;
}

void PhysicsWorld::MarkDirty(Rigidbody* rb) { impl_->MarkRigidbodyDirty(rb); }

void PhysicsWorld::BodySettingsChanged(Rigidbody* rb) {
  PhysicsBody* b = rb->body_;
  if (!b || !b->bt) return;
  auto kind = rb->isKinematic() ? PhysicsBody::Kind::Kinematic : PhysicsBody::Kind::Dynamic;
  if (kind != b->kind) {
    // Switching keeps the body where it stands, at rest.
    b->kind = kind;
    btTransform pose = b->bt->getWorldTransform();
    b->bt->setInterpolationWorldTransform(pose);
    b->bt->setLinearVelocity(btVector3(0, 0, 0));
    b->bt->setAngularVelocity(btVector3(0, 0, 0));
    b->bt->clearForces();
    b->pushedPosition = ToGlm(pose.getOrigin());
    b->pushedRotation = ToGlm(pose.getRotation());
    b->syncedLocalPosition = b->transform->localPosition;
    b->syncedLocalRotation = b->transform->localRotation;
    impl_->ApplySettings(*b);
    impl_->ApplyCcd(*b);
    if (b->inWorld) impl_->Readd(*b);
    return;
  }
  impl_->ApplySettings(*b);
}

void PhysicsWorld::Flush() { impl_->Flush(); }

void PhysicsWorld::OnSceneUnloading() { impl_->unloading = true; }

void PhysicsWorld::OnSceneUnloaded() {
  // Everything Bullet keeps between steps goes with the old world: the broadphase's tree and proxy
  // numbers, the pair cache's table, the solver's arrays, and the contacts of the last step (the pools the
  // manifolds come from stay, see Pools). Those decide the order contacts are solved in, and with it how a pile of
  // balls falls.
  auto fresh = std::make_unique<Impl>(*pools_, layers_);
  Impl& old = *impl_;
  std::vector<PhysicsBody*> back;
  for (auto& b : old.bodies)
    if (b->inWorld) {
      old.RemoveFromWorld(*b);
      back.push_back(b.get());
    }
  fresh->bodies = std::move(old.bodies);
  fresh->dirtyColliders = std::move(old.dirtyColliders);
  fresh->dirtyRigidbodies = std::move(old.dirtyRigidbodies);
  fresh->dirty = old.dirty;
  fresh->gravity = old.gravity;
  fresh->world.setGravity(ToBt(fresh->gravity));
  impl_ = std::move(fresh);
  for (PhysicsBody* b : back) impl_->AddToWorld(*b);
}

void PhysicsWorld::FixedStep(float dt) {
  Impl& w = *impl_;
  w.Flush();
  w.CheckScales();
  w.Flush();
  w.PushTransforms(dt);
  w.world.stepSimulation(dt, 0, dt);
  ++steps_;
  w.WriteBack();
  w.contacts.Collect(w.dispatcher, w.layers);
  w.contacts.Deliver();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (layers_.Ignores(a, b) == ignore) return;
  layers_.Set(a, b, ignore);
  // Existing pairs were let through by the old rule: add every body again.
  Flush();
  for (auto& b : impl_->bodies)
    if (b->inWorld) impl_->Readd(*b);
}

int PhysicsWorld::bodyCount() const { return impl_->world.getNumCollisionObjects(); }

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask, bool hitTriggers) {
  Flush();
  btSphereShape sphere(std::max(radius, 0.0f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(MakeTransform(center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));

  struct Gather : btCollisionWorld::ContactResultCallback {
    std::vector<Collider*> found;
    int layerMask = ~0;
    bool hitTriggers = true;
    const btCollisionObject* probe = nullptr;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
      if (cp.getDistance() > 1e-4f) return 0;
      bool probeFirst = w0->getCollisionObject() == probe;
      const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
      PhysicsBody* b = BodyOf(other);
      if (!b) return 0;
      Collider* c = b->ColliderAt(probeFirst ? i1 : i0);
      if (!c || (!hitTriggers && c->isTrigger())) return 0;
      if (!((layerMask >> c->gameObject()->layer) & 1)) return 0;
      found.push_back(c);
      return 0;
    }
  } gather;
  gather.layerMask = layerMask;
  gather.hitTriggers = hitTriggers;
  gather.probe = &probe;
  gather.m_collisionFilterGroup = kQuery;
  gather.m_collisionFilterMask = ~0;
  impl_->world.contactTest(&probe, gather);
  auto& f = gather.found;
  std::sort(f.begin(), f.end(), [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
  f.erase(std::unique(f.begin(), f.end()), f.end());
  return f;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
  Flush();
  float len = glm::length(ray.direction);
  if (len <= 0 || maxDistance <= 0) return false;
  glm::vec3 dir = ray.direction / len;
  float reach = std::min(maxDistance, 1e5f);
  btVector3 from = ToBt(ray.origin);
  btVector3 to = ToBt(ray.origin + dir * reach);

  struct Nearest : btCollisionWorld::RayResultCallback {
    int layerMask = ~0;
    bool hitTriggers = true;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      PhysicsBody* b = BodyOf(r.m_collisionObject);
      if (!b) return m_closestHitFraction;
      int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      Collider* c = b->ColliderAt(index);
      if (!c || (!hitTriggers && c->isTrigger())) return m_closestHitFraction;
      if (!((layerMask >> c->gameObject()->layer) & 1)) return m_closestHitFraction;
      if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      collider = c;
      normal = normalInWorldSpace ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      return m_closestHitFraction;
    }
  } nearest;
  nearest.layerMask = layerMask;
  nearest.hitTriggers = hitTriggers;
  nearest.m_collisionFilterGroup = kQuery;
  nearest.m_collisionFilterMask = ~0;
  impl_->world.rayTest(from, to, nearest);
  if (!nearest.collider) return false;
  hit.collider = nearest.collider;
  hit.distance = nearest.m_closestHitFraction * reach;
  hit.point = ray.origin + dir * hit.distance;
  hit.normal = glm::normalize(ToGlm(nearest.normal));
  return true;
}
