#pragma once
// BallonBall_Ovaro: a big ball standing for several small ones; bursts on a spike into them and colours
// the grey balls and balloons it touches.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Material;
class MeshRenderer;
class Rigidbody;

class BallonBall_Ovaro : public Behaviour {
 public:
  Ref<Rigidbody> ballRb;
  Ref<MeshRenderer> ballMat;
  std::vector<std::shared_ptr<Material>> colors;
  std::shared_ptr<Material> noColorMat;
  int matNo = 0;
  bool isColored = true;
  bool isBlast = false;
  int blastBallsNo = 0;
  float blastBallSize = 0.2f;

  void Awake() override;
  void Start() override;
  void OnCollisionEnter(const Collision& c) override;
  void OnCollisionStay(const Collision& c) override;

  void setColor();
};
