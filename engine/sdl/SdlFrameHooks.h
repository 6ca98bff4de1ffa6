#pragma once
// The two engine modules through which a window joins the frame: its events are pumped before every
// other module reads input, and it draws after every other module has had its Render turn.
#include "engine/core/Engine.h"

class SdlWindow;

class SdlEventPump : public EngineSystem {
 public:
  [[nodiscard]] int Order() const override { return -1000; }
  void EarlyFrame() override;
  SdlWindow* window = nullptr;
};

class SdlPresenter : public EngineSystem {
 public:
  [[nodiscard]] int Order() const override { return 1000; }
  void Render() override;
  SdlWindow* window = nullptr;
};
