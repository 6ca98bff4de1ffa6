#pragma once
// WebRequestSystem: the engine module that advances web requests once a frame, at the start of it, so a
// request that finished is seen by the tasks resumed later in the same frame.
#include "engine/core/Engine.h"

class WebRequestSystem : public EngineSystem {
 public:
  void EarlyFrame() override;
};
