/*
 * Builds each transform tween from two closures, one that reads the start value and one that
 * writes the value for an eased progress e, and passes them to detail::Start, which gives the new
 * Tween to the current TweenSystem. Plain properties go through TransformTo and To, Euler
 * rotations through EulerTo, and RotateBy makes its own pair. The closures hold a Ref to the
 * transform, not the raw pointer. The Kill functions forward to the same system.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Transform.h"

namespace tween {
namespace {

// Throws at the call itself, before a tween is added, rather than at the first step.
Transform* Checked(Transform* t) {
  if (!t) throw std::invalid_argument("tween: no transform to tween");
  return t;
}

// Tweens one property of a transform; the tween belongs to the transform.
template <TweenValue V, class Get, class Set>
TweenHandle TransformTo(Transform* t, Get get, Set set, V end, float duration) {
  Ref<Transform> ref(Checked(t));
  return To<V>([ref, get] { return get(*ref); }, [ref, set](const V& v) { set(*ref, v); }, end, duration)
      .SetTarget(t);
}

// Brings an angle difference into -180 to 180. From 10 to 350 is 340, which becomes -20; fmod
// keeps the sign, so -340 becomes 20.
float ShortestTurn(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// Rotation to Euler angles, each angle turning the short way from where it starts.
TweenHandle EulerTo(Transform* t, glm::vec3 end, float duration, bool local) {
  Ref<Transform> ref(Checked(t));
  struct Span {
    glm::vec3 from{0.0f};
    glm::vec3 turn{0.0f};
  };
  // Shared because the two closures are separate objects: one fills the span, the other reads it.
  auto span = std::make_shared<Span>();
  return detail::Start(
             duration,
             [ref, span, end, local] {
               span->from = local ? ref->localEulerAngles() : ref->eulerAngles();
               glm::vec3 d = end - span->from;
               span->turn = {ShortestTurn(d.x), ShortestTurn(d.y), ShortestTurn(d.z)};
             },
             [ref, span, local](float e) {
               // The angle may run past the given end value: from 350 to 10 the turn is 20, so it
               // ends at 370, the same direction as 10.
               glm::vec3 v = span->from + span->turn * e;
               if (local)
                 ref->SetLocalEulerAngles(v);
               else
                 ref->SetEulerAngles(v);
             })
      .SetTarget(t);
}

}  // namespace

TweenHandle detail::Start(float duration, std::function<void()> begin, std::function<void(float)> apply) {
  return TweenSystem::Current().Add(std::make_shared<Tween>(duration, std::move(begin), std::move(apply)));
}

TweenHandle Move(Transform* t, glm::vec3 end, float duration) {
  return TransformTo(
      t, [](Transform& x) { return x.position(); }, [](Transform& x, const glm::vec3& v) { x.SetPosition(v); }, end,
      duration);
}

TweenHandle LocalMove(Transform* t, glm::vec3 end, float duration) {
  return TransformTo(
      t, [](Transform& x) { return x.localPosition; }, [](Transform& x, const glm::vec3& v) { x.localPosition = v; },
      end, duration);
}

TweenHandle LocalMoveY(Transform* t, float end, float duration) {
  return TransformTo(
      t, [](Transform& x) { return x.localPosition.y; }, [](Transform& x, const float& y) { x.localPosition.y = y; },
      end, duration);
}

TweenHandle Scale(Transform* t, glm::vec3 end, float duration) {
  return TransformTo(
      t, [](Transform& x) { return x.localScale; }, [](Transform& x, const glm::vec3& v) { x.localScale = v; }, end,
      duration);
}

TweenHandle Scale(Transform* t, float end, float duration) { return Scale(t, glm::vec3(end), duration); }

TweenHandle Rotate(Transform* t, glm::vec3 endEulerDegrees, float duration) {
  return EulerTo(t, endEulerDegrees, duration, false);
}

TweenHandle LocalRotate(Transform* t, glm::vec3 endEulerDegrees, float duration) {
  return EulerTo(t, endEulerDegrees, duration, true);
}

TweenHandle RotateBy(Transform* t, glm::vec3 axis, float degrees, float duration) {
  Ref<Transform> ref(Checked(t));
  const glm::vec3 unit = glm::normalize(axis);
  auto from = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
  return detail::Start(
             duration, [ref, from] { *from = ref->rotation(); },
             [ref, from, unit, degrees](float e) {
               // The angle is applied to the start rotation on each step, so 1500 degrees really
               // passes through four turns; blending two quaternions would lose them. Multiplying
               // on the left makes the axis a world axis.
               ref->SetRotation(glm::angleAxis(glm::radians(degrees * e), unit) * *from);
             })
      .SetTarget(t);
}

TweenHandle Fade(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter, float alpha,
                 float duration) {
  return To<float>([getter] { return getter().a; },
                   [getter, setter](const float& a) {
                     // The colour is read afresh each time, so changes to red, green or blue
                     // during the fade survive.
                     glm::vec4 c = getter();
                     c.a = a;
                     setter(c);
                   },
                   alpha, duration);
}

int Kill(const Object* target, bool complete) {
  return target ? Kill(target->id(), complete) : 0;
}

int Kill(ObjectId target, bool complete) {
  // Without an engine there is no system to ask, so the count is 0.
  if (!Engine::HasCurrent()) return 0;
  return TweenSystem::Current().Kill(target, complete);
}

int Kill(const void* key, bool complete) {
  if (!Engine::HasCurrent()) return 0;
  return TweenSystem::Current().Kill(key, complete);
}

}  // namespace tween
