#pragma once
// Ball_Ovaro: one ball of the level, coloured or grey. Colours grey balls it touches once a pin has been
// pulled, is counted into the cup through its entry, and is lost in a destroyer zone.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Material;
class MeshRenderer;
class Rigidbody;

class Ball_Ovaro final : public Behaviour {
 public:
  Ref<Rigidbody> ballRb;
  Ref<MeshRenderer> ballMat;
  std::vector<std::shared_ptr<Material>> colors;
  std::shared_ptr<Material> noColorMat;
  float ballSize = 0.2f;
  bool isColored = false;
  bool isInCup = false;

  void Awake() override;
  void OnCollisionEnter(const Collision& c) override;
  void OnCollisionStay(const Collision& c) override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  /// Material by kind: a random colour when coloured, else the grey look.
  void setBall();
  /// A random colour, at once (a ball coloured by contact).
  void setDelayColor();
  /// Coloured by a touching ball or balloon: takes a colour and wakes, so that the balls resting
  /// against it hear of the contact again and the colour goes on through a still pile.
  void colourByTouch();
  /// Moves the cup's ball holder one share of the way to its target height.
  void setCupPosition();
};
