/*
 * Flies one object to a target whose position is read once in Awake, so moving the target later
 * does not change the flight.
 */
#include "game/levels/pin/PieceMove_Ovaro.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

void PieceMove_Ovaro::Awake() { targetPosition = target->position(); }

void PieceMove_Ovaro::AddCoins(glm::vec3 collectedCoinPosition, int amount) { Animate(collectedCoinPosition, amount); }

void PieceMove_Ovaro::Animate(glm::vec3 collectedCoinPosition, int) {
  Transform* coin = animatedCoinPrefab->transform();
  // Scatters the start along x only, by up to spread to either side.
  coin->SetPosition(collectedCoinPosition + glm::vec3(Random::Range(-spread, spread), 0.0f, 0.0f));
  const float duration = Random::Range(minAnimDuration, maxAnimDuration);
  tween::Move(coin, targetPosition, duration).SetEase(easeType).OnComplete([c = Ref<GameObject>(animatedCoinPrefab)] {
    if (c) c->SetActive(false);
  });
}
