#include "game/shell/CoinsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/shell/GameManager.h"

void CoinsManager::Start() { targetPosition = GameManager::Instance->targetTransform->position(); }

void CoinsManager::Animate() {
  GameObject* copy = Instantiate(GameManager::Instance->collectedPiecePrefab);
  copy->transform()->SetPosition(transform()->position());
  const float duration = Random::Range(minAnimDuration, maxAnimDuration);
  tween::Move(transform(), targetPosition, duration).SetEase(easeType);
}

void CoinsManager::AddCoins(glm::vec3 /*position*/, int /*amount*/) {}
