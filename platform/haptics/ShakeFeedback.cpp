/*
 * Counts every play, even when no main camera can shake.
 */
#include "platform/haptics/ShakeFeedback.h"

#include "engine/core/Camera.h"

void ShakeFeedback::PlayFeedbacks() {
  ++playCount;
  if (Camera* cam = Camera::main()) cam->Shake(duration, strength);
}
