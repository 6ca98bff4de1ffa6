#pragma once
// Bomb_Ovaro: a bomb of the level. A ball or balloon ball that hits it sets it off and loses the level;
// a bomb or spike sets it off harmlessly; its blast pushes what is near and may throw the cup away.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

class MeshRenderer;

class Bomb_Ovaro : public Behaviour {
 public:
  std::shared_ptr<Material> blastMat;
  float fieldOfImapact = 1.1f;
  float force = 200.0f;
  Prefab explosionFX;
  int LayerToHit = ~0;
  bool isBlast = false;
  bool isBombTouch = false;
  bool isBallTouch = false;
  bool isDestroyer = false;
  bool isBake = false;
  glm::vec4 Color1{0.2f, 0.2f, 0.25f, 1.0f};
  glm::vec4 Color2{1.0f, 0.25f, 0.2f, 1.0f};
  float Speed = 0.7f;
  float Offset = 0;
  Ref<MeshRenderer> _renderer;
  MaterialPropertyBlock _propBlock;

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const Collision& c) override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  void MakeBombReady();
  void Explode();

 private:
  void Arm(float radius, bool byBomb);
  bool exploded_ = false;
};
