#pragma once
// PointerRouter: the engine module that reads the frame's input events in order. In EarlyFrame (after
// the feeders, by its order) it latches Input. In the Pointer phase a press goes to the topmost
// interactable UI element under it (clicked on release over the same element); otherwise to the
// collider under it (OnMouseDown on its object's behaviours), and that object gets OnMouseUp on release
// wherever the pointer is then. Editing keys and typed text go to the focused input field.
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

class UiSystem;

class PointerRouter : public EngineSystem {
 public:
  /// The object whose collider is under a screen point, or nullptr (set by whoever owns physics).
  using ColliderPicker = std::function<GameObject*(glm::vec2 screenPoint)>;
  /// Gives the running engine's router its picker (a router is made if there is none); nullptr clears it.
  /// The picker is the router's own, so it goes with its engine and never reaches the next one.
  static void SetColliderPicker(ColliderPicker picker);

  PointerRouter();
  ~PointerRouter() override;

  /// Late in EarlyFrame, so window and script feeders (lower orders) come first.
  [[nodiscard]] int Order() const override { return 1000; }
  void EarlyFrame() override;
  void Pointer() override;
  void OnSceneUnloading() override;

  /// The object that took the current press through its collider, if any.
  [[nodiscard]] GameObject* pressedObject() const { return pressedObject_.get(); }

 private:
  void Press(glm::vec2 point);
  void Release(glm::vec2 point);
  UiSystem* ui_ = nullptr;
  bool uiPress_ = false;
  ColliderPicker picker_;
  Ref<GameObject> pressedObject_;
};
