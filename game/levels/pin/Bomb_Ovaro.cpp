/*
 * Arms a bomb on contact, swells it for a moment and then blasts what is around it. A contact goes
 * through Arm, which fixes the radius and who set the bomb off, then MakeBombReady, whose tween
 * ends in Explode. Zone triggers skip the swell and call Explode directly. The flags set on the
 * way decide how Explode pushes things and whether the level is lost.
 */
#include "game/levels/pin/Bomb_Ovaro.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/levels/pin/Tag.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"
#include "platform/haptics/ShakeFeedback.h"

void Bomb_Ovaro::Awake() {
  if (blastMat) blastMat->color = Color1;
  _propBlock = MaterialPropertyBlock();
  _renderer = GetComponent<MeshRenderer>();
}

void Bomb_Ovaro::Update() {
  if (Input::GetKeyDown(KeyCode::Space)) MakeBombReady();
  if (isBlast && blastMat) {
    // Brings the sine from -1..1 to 0..1: a sine of 0 gives 0.5, halfway between the two colours.
    float t = (std::sin(static_cast<float>(Time::time) * Speed + Offset) + 1.0f) * 0.5f;
    t = std::clamp(t, 0.0f, 1.0f);
    blastMat->color = Color1 + (Color2 - Color1) * t;
  }
}

// byBomb picks the kind of blast: true pushes outward and costs nothing, false throws things along
// -z and can lose the level.
void Bomb_Ovaro::Arm(float radius, bool byBomb) {
  isBake = true;
  fieldOfImapact = radius;
  isBombTouch = byBomb;
  isBallTouch = !byBomb;
  MakeBombReady();
}

void Bomb_Ovaro::OnCollisionEnter(const Collision& c) {
  // The first contact decides: later ones change neither the radius nor the cause, and do not
  // restart the swell.
  if (isBake || !c.gameObject) return;
  const auto& tag = c.gameObject->tag;
  if (tag == TagName(Tag::Ball) || tag == TagName(Tag::BalloonBall))
    Arm(1.1f, false);
  else if (tag == TagName(Tag::Bomb) || tag == TagName(Tag::Spike))
    Arm(3.0f, true);
}

void Bomb_Ovaro::OnTriggerEnter(Collider* other) {
  if (other->CompareTag(TagName(Tag::Destroyer))) {
    // Must be set before Explode, which reads it at its end to leave out the loss.
    isDestroyer = true;
    Explode();
  }
}

void Bomb_Ovaro::OnTriggerExit(Collider* other) {
  if (!other->CompareTag(TagName(Tag::EntryBorder))) return;
  Explode();
  auto& gm = *GameManager::Instance;
  // A level already won stays won, even if a bomb leaves the border afterwards.
  if (gm.gameState != Game_State::Win) {
    gm.gameState = Game_State::Fail;
    gm.callDelayLooseScreen(1);
  }
}

void Bomb_Ovaro::MakeBombReady() {
  // Ends an earlier swell first, so that two scale tweens do not run on the same transform.
  tween::Kill(transform());
  if (_renderer) {
    _renderer->material = blastMat;
    _renderer->SetPropertyBlock(_propBlock);
  }
  isBlast = true;
  // A trigger can blast the bomb before the swell ends, so the callback checks that the object is
  // still there.
  tween::Scale(transform(), 0.8f, 0.3f).OnComplete([self = Ref<Bomb_Ovaro>(this)] {
    if (self) self->Explode();
  });
}

void Bomb_Ovaro::Explode() {
  // The object goes at the end of the frame; a second blast in the same frame (a trigger and the end of
  // the swell together) would pay its pushes and its loss twice.
  if (exploded_) return;
  exploded_ = true;
  auto& gm = *GameManager::Instance;
  if (gm.shakeFeedback)
    if (auto* shake = gm.shakeFeedback->GetComponent<ShakeFeedback>()) shake->PlayFeedbacks();
  const glm::vec3 here = transform()->position();
  auto hits = Physics::OverlapSphere(here, fieldOfImapact, LayerToHit);
  auto& level = *GameLevel_Ovaro::Instance;
  const float d = glm::distance(level.cupMesh->transform()->position(), here);
  for (Collider* hit : hits) {
    if (hit->CompareTag(TagName(Tag::Bomb))) {
      auto* other = hit->GetComponent<Bomb_Ovaro>();
      // Skipping bombs that are already armed keeps two bombs in each other's reach from arming
      // one another again.
      if (other && other != this && !other->isBake) {
        isBake = true;
        fieldOfImapact = 3;
        isBombTouch = true;
        isBallTouch = false;
        MakeBombReady();
        other->Arm(3.0f, true);
      }
    }
    glm::vec3 push;
    if (isBombTouch) {
      // Grows with distance: at the default force of 200, an object 1.5 units away gets 300, and
      // one at the centre gets nothing.
      push = (hit->transform()->position() - here) * force;
    } else {
      // isAnimateStart lets the cup be thrown only once per level, however many hits or bombs are
      // near it.
      if (d <= 2.4f && !level.isAnimateStart) {
        level.isAnimateStart = true;
        level.animateHolder();
      }
      if (auto* rb = hit->attachedRigidbody()) {
        // Freed before the push, so that no constraint holds the body back along z.
        rb->SetConstraints(RigidbodyConstraints::None);
        if (hit->CompareTag(TagName(Tag::BalloonBall))) rb->SetMass(1);
      }
      push = glm::vec3(0, 0, -1) * 250.0f * Random::Range(1.0f, 2.5f);
    }
    if (auto* rb = hit->attachedRigidbody()) rb->AddForce(push);
  }
  if (explosionFX) {
    GameObject* fx = Instantiate(explosionFX);
    fx->transform()->SetPosition(here);
    if (auto* ps = fx->GetComponentInChildren<ParticleSystem>()) ps->Play();
    Destroy(fx, 2.0);
  }
  SoundManager::Instance->playSound(3);
  Destroy(gameObject());
  // Only a bomb still marked as set off by a ball loses the level here; one in a destroyer zone
  // does not.
  if (!isBombTouch && !isDestroyer && isBallTouch && gm.gameState != Game_State::Win) {
    gm.gameState = Game_State::Fail;
    gm.callDelayLooseScreen(1);
  }
}
