#pragma once
// Small scene builders and a recording behaviour for the physics tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

/// Writes every physics event it hears as "<event> <other object>", and may act on one.
class PhysicsRecorder : public Behaviour {
 public:
  std::vector<std::string> log;
  std::vector<Collision> collisions;  // copies of what OnCollisionEnter/Stay received
  std::function<void(const std::string& event)> onEvent;

  void OnTriggerEnter(Collider* other) override { Record("trigger-enter", other->name()); }
  void OnTriggerExit(Collider* other) override { Record("trigger-exit", other->name()); }
  void OnCollisionEnter(const Collision& c) override {
    collisions.push_back(c);
    Record("collision-enter", c.gameObject->name);
  }
  void OnCollisionStay(const Collision& c) override {
    collisions.push_back(c);
    Record("collision-stay", c.gameObject->name);
  }
  [[nodiscard]] int Count(const std::string& entry) const {
    int n = 0;
    for (auto& l : log) n += l == entry;
    return n;
  }
  /// The log with runs of the same entry folded into one.
  [[nodiscard]] std::vector<std::string> Distinct() const {
    std::vector<std::string> out;
    for (auto& l : log)
      if (out.empty() || out.back() != l) out.push_back(l);
    return out;
  }

 private:
  void Record(const std::string& event, const std::string& other) {
    log.push_back(event + " " + other);
    if (onEvent) onEvent(event);
  }
};

inline GameObject* MakeBall(const std::string& name, glm::vec3 pos, float radius = 0.5f, Transform* parent = nullptr) {
  auto* go = GameObject::Create(name, parent);
  go->transform()->SetPosition(pos);
  go->AddComponent<Rigidbody>();
  go->AddComponent<SphereCollider>()->SetRadius(radius);
  return go;
}

inline GameObject* MakeBox(const std::string& name, glm::vec3 pos, glm::vec3 size, bool trigger = false) {
  auto* go = GameObject::Create(name);
  go->transform()->SetPosition(pos);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return go;
}
