// One engine frame (one 0.02 s physics step) of a container holding 100 or 300 small balls, against raw
// Bullet stepping the same bodies with the same settings. The scene is rebuilt every 150 frames (outside
// the timing) so the frames measured cover the balls falling, piling up and settling, as in a level.
// Both worlds add the same bodies in the same order with every setting the engine gives its world and
// its bodies (listed in RawScene), so they do the same work and stay bit-identical: the ratio of the two
// is our overhead alone. BM_WorldsDrift reports "drift_m", the farthest any ball of the raw world ends up
// from its twin after a scene's 150 frames; anything but 0 means a setting below no longer matches
// engine/physics and the ratio is not a fair one. On a busy machine run with
// --benchmark_enable_random_interleaving=true and compare the "_min" rows.
#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {
constexpr float kStep = 0.02f;
constexpr int kFramesPerScene = 150;
constexpr float kBallRadius = 0.1f;
constexpr float kSpacing = 0.24f;
constexpr int kPerRow = 12;

struct Wall {
  glm::vec3 center, size;
};
// The container: floor, two sides, front and back.
const Wall kWalls[] = {
    {{0, -0.25f, 0}, {3.4f, 0.5f, 1.0f}},
    {{-1.7f, 3, 0}, {0.1f, 6.5f, 1.0f}},
    {{1.7f, 3, 0}, {0.1f, 6.5f, 1.0f}},
    {{0, 3, -0.15f}, {3.4f, 6.5f, 0.1f}},
    {{0, 3, 0.15f}, {3.4f, 6.5f, 0.1f}},
};

glm::vec3 BallStart(int i) {
  int row = i / kPerRow, col = i % kPerRow;
  float jitter = (row % 2) ? kSpacing * 0.5f : 0.0f;
  return {-1.4f + col * kSpacing + jitter, 0.3f + row * kSpacing, 0};
}

// What a ball in the game carries besides its body: a behaviour that hears its contacts.
class ContactCounter : public Behaviour {
 public:
  int contacts = 0;
  void OnCollisionEnter(const Collision&) override { ++contacts; }
  void OnCollisionStay(const Collision&) override { ++contacts; }
};

struct EngineScene {
  Engine e;
  explicit EngineScene(int balls) {
    for (const Wall& w : kWalls) {
      auto* go = GameObject::Create("Wall");
      go->transform()->SetPosition(w.center);
      go->AddComponent<BoxCollider>()->SetSize(w.size);
    }
    auto* holder = GameObject::Create("Holder");
    for (int i = 0; i < balls; ++i) {
      auto* ball = GameObject::Create("Ball", holder->transform());
      ball->tag = "Ball";
      ball->transform()->SetPosition(BallStart(i));
      ball->transform()->localScale = glm::vec3(kBallRadius / 0.5f);
      ball->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionZ);
      ball->AddComponent<SphereCollider>();
      ball->AddComponent<ContactCounter>();
    }
    e.Frame(0);  // builds the bodies
  }
};

// The same bodies in a Bullet world of our own, set up as PhysicsWorld sets its world and bodies up:
// - the closed-form sphere-box contact both ways round;
// - gravity -9.81, AABBs updated for moving bodies only, continuous sweeps on in the dispatcher;
// - 7 solver passes a step (Bullet's default is 10);
// - bodies slower than 0.05 m/s and 0.08 rad/s fall asleep after 1 s (Bullet's default is 2 s);
// - friction 0.775 and restitution 0 on every body;
// - balls: mass 1, z frozen, no gyroscopic step (a sphere feels no gyroscopic torque), no linear
//   damping, angular drag 0.05 as damping over the 0.02 s step, a swept sphere of 0.8 x the radius for
//   any ball moving more than its radius in a step;
// - walls: boxes with a margin of 0.04 or a fifth of their thinnest half-extent, added after the balls.
// What stays the engine's own: its pair filter (collision groups and layers, the same pairs here), the
// transforms it reads and writes and the contacts it hands to behaviours.
struct RawScene {
  btDefaultCollisionConfiguration config;
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  explicit RawScene(int balls) {
    boxSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    world.getDispatchInfo().m_useContinuous = true;
    world.getSolverInfo().m_numIterations = 7;
    gDeactivationTime = 1.0f;
    for (int i = 0; i < balls; ++i) {
      btRigidBody* b = Add(std::make_unique<btSphereShape>(kBallRadius), 1, BallStart(i));
      b->setLinearFactor(btVector3(1, 1, 0));
      b->setFlags(b->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
      b->setSleepingThresholds(0.05f, 0.08f);
      b->setDamping(0, 1.0f - std::pow(1.0f + 0.05f * kStep, -1.0f / kStep));
      b->setCcdMotionThreshold(kBallRadius);
      b->setCcdSweptSphereRadius(kBallRadius * 0.8f);
    }
    // In the order PhysicsWorld adds them (bodies before static colliders), so both solve alike.
    for (const Wall& w : kWalls) {
      glm::vec3 h = w.size * 0.5f;
      auto box = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
      box->setMargin(std::min(0.04f, 0.2f * std::min({h.x, h.y, h.z})));
      Add(std::move(box), 0, w.center);
    }
  }
  ~RawScene() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
  btRigidBody* Add(std::unique_ptr<btCollisionShape> shape, float mass, glm::vec3 at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
    info.m_friction = 0.775f;
    info.m_restitution = 0;
    auto body = std::make_unique<btRigidBody>(info);
    world.addRigidBody(body.get());
    shapes.push_back(std::move(shape));
    bodies.push_back(std::move(body));
    return bodies.back().get();
  }
  void Step() { world.stepSimulation(kStep, 0, kStep); }
};

template <class Scene, class StepFn>
void RunScenes(benchmark::State& state, StepFn step) {
  const int balls = static_cast<int>(state.range(0));
  std::unique_ptr<Scene> scene;
  int frame = kFramesPerScene;
  for (auto _ : state) {
    if (frame == kFramesPerScene) {
      state.PauseTiming();
      scene.reset();
      scene = std::make_unique<Scene>(balls);
      frame = 0;
      state.ResumeTiming();
    }
    step(*scene);
    ++frame;
  }
}

// How far the two worlds end apart after one scene's frames: the farthest ball from its twin, metres.
double Drift(int balls) {
  EngineScene engine(balls);
  RawScene raw(balls);
  for (int f = 0; f < kFramesPerScene; ++f) {
    engine.e.Frame(kStep);
    raw.Step();
  }
  const auto engineBalls = GameObject::Find("Holder")->transform()->children();
  double farthest = 0;
  for (int i = 0; i < balls; ++i) {
    const btVector3 p = raw.bodies[static_cast<std::size_t>(i)]->getWorldTransform().getOrigin();
    farthest = std::max(farthest, static_cast<double>(glm::distance(engineBalls[static_cast<std::size_t>(i)]->position(),
                                                                    glm::vec3(p.x(), p.y(), p.z()))));
  }
  return farthest;
}

void BM_WorldsDrift(benchmark::State& state) {
  double drift = 0;
  for (auto _ : state) drift = Drift(static_cast<int>(state.range(0)));
  state.counters["drift_m"] = drift;
  if (drift != 0) state.SkipWithError("the raw world no longer steps as the engine does: compare its settings with engine/physics");
}

void BM_EngineFrame(benchmark::State& state) {
  RunScenes<EngineScene>(state, [](EngineScene& s) { s.e.Frame(kStep); });
}

void BM_RawBulletStep(benchmark::State& state) {
  RunScenes<RawScene>(state, [](RawScene& s) { s.Step(); });
}
// The fastest of several runs is the fairest figure on a busy machine; compare the two "_min" rows.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_WorldsDrift)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EngineFrame)
    ->Arg(100)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10 * kFramesPerScene)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_RawBulletStep)
    ->Arg(100)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10 * kFramesPerScene)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest);
}  // namespace
