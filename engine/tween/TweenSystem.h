#pragma once
// TweenSystem: the engine module that owns every running tween and steps them once a frame, right
// after the tasks resume (game-time tweens by the scaled frame time, real-time ones by the unscaled).
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenHandle.h"

namespace tween {

class TweenSystem : public EngineSystem {
 public:
  /// The running engine's tween system (made on first use).
  static TweenSystem& Current();

  /// Starts stepping `tween`. One started during a frame's tween phase takes its first step in the
  /// next frame; one started earlier in a frame, in that frame.
  TweenHandle Add(std::shared_ptr<Tween> tween);
  /// Kills the tweens of a scene object, or of a key; returns how many.
  int Kill(ObjectId target, bool complete = false);
  int Kill(const void* key, bool complete = false);
  /// Tweens waiting or playing.
  [[nodiscard]] std::size_t ActiveCount() const;

  void AfterTasks() override;

 private:
  template <class Match>
  int KillWhere(Match match, bool complete);
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace tween
