#pragma once
// PileFlight: how the objects of a reward pile move. Each child of the pile pops in, flies to the
// target, straightens and shrinks away, one tenth of a second after the one before it.
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"

class Transform;

namespace pile_flight {

/// Every child's world position and rotation, to start the next run from.
void Store(Transform* pile, std::vector<glm::vec3>& positions, std::vector<glm::quat>& rotations);
/// Puts every child back where Store found it.
void Restore(Transform* pile, const std::vector<glm::vec3>& positions, const std::vector<glm::quat>& rotations);
/// Shows every child and starts its tweens; `arrive` runs when child i reaches `target` (after
/// 0.2 s + its delay + `flightSeconds`).
void Fly(Transform* pile, glm::vec3 target, float flightSeconds, std::function<void(Ref<Transform> child)> arrive);

}  // namespace pile_flight
