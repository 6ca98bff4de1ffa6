/*
 * Replays the frame's events in order into two receivers, the UI and the scene's behaviours. A
 * press settles which side takes it, and uiPress_ and pressedObject_ carry that choice to the
 * matching release, even in a later frame. EarlyFrame has to latch Input before Pointer walks the
 * events.
 */
#include "engine/input/PointerRouter.h"

#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace {
template <class F>
void ForEachActiveBehaviour(GameObject* go, const char* what, F&& call) {
  // A callback may destroy the object, so this reference is tested before the next behaviour
  // pointer is touched.
  Ref<GameObject> alive(go);
  for (auto* b : go->GetComponents<Behaviour>()) {
    if (!alive) return;
    if (b->isActiveAndEnabled()) LogAndGoOn(what, [&] { call(b); });
  }
}
}  // namespace

void PointerRouter::SetColliderPicker(ColliderPicker picker) {
  if (!Engine::HasCurrent()) return;
  Engine& engine = Engine::Current();
  if (picker) {
    engine.GetSystem<PointerRouter>().picker_ = std::move(picker);
  } else if (auto* router = engine.FindSystem<PointerRouter>()) {
    // Clearing looks the router up with FindSystem, so it doesn't create one merely to empty it.
    router->picker_ = nullptr;
  }
}

// The UI module is made here, not on first use in a frame phase, where adding a module would
// disturb the engine's walk over its modules.
PointerRouter::PointerRouter() : ui_(&Engine::Current().GetSystem<UiSystem>()) {}

PointerRouter::~PointerRouter() = default;

void PointerRouter::EarlyFrame() { Input::Latch(); }

void PointerRouter::Pointer() {
  for (const auto& e : Input::frameEvents()) {
    switch (e.kind) {
      case InputEvent::Kind::Pointer:
        e.down ? Press(e.position) : Release(e.position);
        break;
      case InputEvent::Kind::Key:
        // Editing keys act on the press alone, and only while a field has focus.
        if (!e.down || !ui_->focusedField()) break;
        if (e.key == KeyCode::Backspace) ui_->Backspace();
        else if (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter) ui_->SubmitEdit();
        else if (e.key == KeyCode::Escape) ui_->CancelEdit();
        break;
      case InputEvent::Kind::Text:
        ui_->TypeText(e.text);
        break;
    }
  }
}

void PointerRouter::Press(glm::vec2 point) {
  uiPress_ = ui_->PointerDown(point);
  // Dropped even when the UI takes the press, so an earlier object can't receive this press's
  // release.
  pressedObject_.reset();
  if (uiPress_ || !picker_) return;
  GameObject* go = nullptr;
  LogAndGoOn("input: collider picker", [&] { go = picker_(point); });
  if (!go) return;
  pressedObject_ = Ref<GameObject>(go);
  ForEachActiveBehaviour(go, "input: OnMouseDown", [](Behaviour* b) { b->OnMouseDown(); });
}

void PointerRouter::Release(glm::vec2 point) {
  if (uiPress_) {
    uiPress_ = false;
    ui_->PointerUp(point);
    return;
  }
  GameObject* go = pressedObject_.get();
  // Cleared before the callbacks, so pressedObject() is already empty inside OnMouseUp.
  pressedObject_.reset();
  if (go) ForEachActiveBehaviour(go, "input: OnMouseUp", [](Behaviour* b) { b->OnMouseUp(); });
}

void PointerRouter::OnSceneUnloading() {
  uiPress_ = false;
  pressedObject_.reset();
}
