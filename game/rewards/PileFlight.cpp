#include "game/rewards/PileFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace pile_flight {

void Store(Transform* pile, std::vector<glm::vec3>& positions, std::vector<glm::quat>& rotations) {
  const int n = pile->childCount();
  positions.resize(n);
  rotations.resize(n);
  for (int i = 0; i < n; ++i) {
    positions[i] = pile->GetChild(i)->position();
    rotations[i] = pile->GetChild(i)->rotation();
  }
}

void Restore(Transform* pile, const std::vector<glm::vec3>& positions, const std::vector<glm::quat>& rotations) {
  for (int i = 0; i < pile->childCount() && i < static_cast<int>(positions.size()); ++i) {
    pile->GetChild(i)->SetPosition(positions[i]);
    pile->GetChild(i)->SetRotation(rotations[i]);
  }
}

void Fly(Transform* pile, glm::vec3 target, float flightSeconds, std::function<void(Ref<Transform> child)> arrive) {
  for (int i = 0; i < pile->childCount(); ++i) {
    Transform* child = pile->GetChild(i);
    const float d = 0.1f * static_cast<float>(i);
    child->gameObject()->SetActive(true);
    child->localScale = glm::vec3(0.0f);
    tween::Scale(child, 1.0f, 0.3f).SetDelay(d).SetEase(tween::Ease::OutBack);
    tween::Move(child, target, flightSeconds).SetDelay(d + 0.2f).SetEase(tween::Ease::InBack).OnComplete([arrive, c = Ref<Transform>(child)] {
      arrive(c);
    });
    tween::Rotate(child, glm::vec3(0.0f), 0.5f).SetDelay(d + 0.5f).SetEase(tween::Ease::Flash);
    tween::Scale(child, 0.0f, 0.3f).SetDelay(d + 1.8f).SetEase(tween::Ease::OutBack);
  }
}

}  // namespace pile_flight
