// One engine frame (one 0.02 s physics step) of a container holding 100 or 300 small balls, against raw
// Bullet stepping the same bodies with the same settings. The scene is rebuilt every 150 frames (outside
// the timing) so the frames measured cover the balls falling, piling up and settling, as in a level.
// Both worlds add the same bodies in the same order and stay bit-identical, so the ratio of the two is
// our overhead alone. On a busy machine run with --benchmark_enable_random_interleaving=true and compare
// the "_min" rows.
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

// The same bodies in a Bullet world of our own, set up as PhysicsWorld sets its bodies up.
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
    for (int i = 0; i < balls; ++i) {
      btRigidBody* b = Add(std::make_unique<btSphereShape>(kBallRadius), 1, BallStart(i));
      b->setLinearFactor(btVector3(1, 1, 0));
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

void BM_EngineFrame(benchmark::State& state) {
  RunScenes<EngineScene>(state, [](EngineScene& s) { s.e.Frame(kStep); });
}

void BM_RawBulletStep(benchmark::State& state) {
  RunScenes<RawScene>(state, [](RawScene& s) { s.Step(); });
}
// The fastest of several runs is the fairest figure on a busy machine; compare the two "_min" rows.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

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
