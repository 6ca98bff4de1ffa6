/*
 * Removes a coin-tagged object on touch and, when a prefab is set, shows a number for one second
 * in its place.
 */
#include "game/shell/Player.h"

#include "engine/physics/Collider.h"
#include "game/shell/CoinsManager.h"

void Player::Start() { coinsManager = FindObjectOfType<CoinsManager>(); }

void Player::OnTriggerEnter(Collider* other) {
  GameObject* coin = other->gameObject();
  if (!coin->CompareTag("coin")) return;
  // Read before Destroy, so the number's position does not depend on the coin still existing.
  const glm::vec3 at = coin->transform()->position();
  Destroy(coin);
  if (!coinNumPrefab) return;
  GameObject* number = Instantiate(coinNumPrefab);
  number->transform()->SetPosition(at);
  // The identity rotation, w first, replaces whatever rotation the prefab carries.
  number->transform()->localRotation = glm::quat(1, 0, 0, 0);
  Destroy(number, 1.0);
}
