/*
 * Fits the root rect of a canvas tree to the screen. UpdateRect sizes it in canvas units and
 * scales it by scaleFactor, so size times scale equals the screen in pixels; nested canvases are
 * left alone. ForceUpdateCanvases runs the layout through the engine's UiSystem, or through a
 * temporary one if none is found.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

float Canvas::scaleFactor() const {
  float sx = static_cast<float>(Screen::width) / std::max(1.0f, referenceResolution.x);
  float sy = static_cast<float>(Screen::height) / std::max(1.0f, referenceResolution.y);
  // On a 1440 x 1920 screen the ratios are 2 and 1.5; 1.5 wins and the canvas is 960 x 1280 units.
  // The floor keeps UpdateRect from dividing by zero.
  return std::max(1e-4f, std::min(sx, sy));
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::UpdateRect() {
  auto* rt = rectTransform();
  if (!rt || !isRootCanvas()) return;
  float s = scaleFactor();
  rt->sizeDrivenByCanvas = true;
  rt->canvasSize = {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
  rt->pivot = {0.5f, 0.5f};
  rt->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  rt->localScale = {s, s, 1.0f};
  rt->SetPosition({Screen::width * 0.5f, Screen::height * 0.5f, 0.0f});
}

void Canvas::ForceUpdateCanvases() {
  if (!Engine::HasCurrent()) return;
  if (auto* ui = Engine::Current().FindSystem<UiSystem>()) {
    ui->UpdateLayout();
  } else {
    UiSystem standalone;  // layout keeps no state; no need to add the module for it
    standalone.UpdateLayout();
  }
}
