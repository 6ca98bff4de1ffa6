#pragma once
// engine/tween: tweens, eases and the module that steps them. Uses engine/core, glm and tweeny's eases.
//
// Tweens: the engine's tween library. Moves, scales, turns and fades of scene and interface objects
// over time, with eases, delays, loops and callbacks, stepped by the TweenSystem after the tasks.
//
//   tween::LocalMove(wallet, {0, 0, 0}, 0.5f);                              // default ease OutQuad
//   tween::Scale(icon, 1.15f, 0.5f).SetLoops(-1, LoopType::Yoyo);
//   tween::Move(coin, target, 0.8f).SetDelay(0.2f).SetEase(Ease::InBack).OnComplete([c = Ref(coin)] { ... });
//   tween::Kill(bomb->transform());                                          // every tween of it
//
// A tween starts from the value its property has when its delay is over. Transform tweens belong to
// their Transform: they stop silently when its object is destroyed. Callbacks must hold Refs, never
// raw pointers to scene objects.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSystem.h"

class Transform;

namespace tween {

// World position, local position, one local axis.
TweenHandle Move(Transform* t, glm::vec3 end, float duration);
TweenHandle LocalMove(Transform* t, glm::vec3 end, float duration);
TweenHandle LocalMoveY(Transform* t, float end, float duration);
// Local scale.
TweenHandle Scale(Transform* t, glm::vec3 end, float duration);
TweenHandle Scale(Transform* t, float end, float duration);
/// To a rotation given as Euler angles in degrees, each angle the shortest way round.
TweenHandle Rotate(Transform* t, glm::vec3 endEulerDegrees, float duration);
TweenHandle LocalRotate(Transform* t, glm::vec3 endEulerDegrees, float duration);
/// Turns by `degrees` about a world axis; whole turns count (1500 degrees is four turns and more).
TweenHandle RotateBy(Transform* t, glm::vec3 axis, float degrees, float duration);

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
                     std::same_as<T, glm::vec4>;

namespace detail {
TweenHandle Start(float duration, std::function<void()> begin, std::function<void(float)> apply);
}

/// Tweens any value through a getter and a setter: a slider's value, a colour of an image, text or
/// material. Give the owner with SetTarget so the tween stops when it is destroyed; a setter that
/// throws MissingReference (a Ref to a destroyed object) stops it as well.
template <TweenValue T>
TweenHandle To(std::type_identity_t<std::function<T()>> getter,
               std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
  auto from = std::make_shared<T>();
  return detail::Start(
      duration, [getter = std::move(getter), from] { *from = getter(); },
      [setter = std::move(setter), from, end](float e) { setter(*from + (end - *from) * e); });
}

/// Fades the alpha of a colour (RGBA) to `alpha`, leaving red, green and blue as they are.
TweenHandle Fade(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter, float alpha,
                 float duration);

/// Kills every tween of a scene object (as given to the tween or SetTarget); returns how many.
int Kill(const Object* target, bool complete = false);
int Kill(ObjectId target, bool complete = false);
/// Kills every tween given this key with SetTarget.
int Kill(const void* key, bool complete = false);

}  // namespace tween
