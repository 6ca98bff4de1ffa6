/*
 * Sets up an engine with one canvas for the UI tests and puts the global screen size back when the
 * scene goes out of scope. Elements are given by their screen centre: Place turns that into a
 * position local to the parent, AddImage uses it for a new object, and AddButton builds on such an
 * image with a Button and a stretched label child.
 */
#pragma once
// A canvas over a 720 x 1280 screen (scale 1, so canvas units are pixels) and builders for elements.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Ui.h"

struct UiTestScene {
  Engine engine;
  int savedW = Screen::width, savedH = Screen::height;
  // Bound from engine, so it has to stay declared after it.
  UiSystem& ui = engine.GetSystem<UiSystem>();
  GameObject* canvasObject;
  RectTransform* canvas;

  UiTestScene() {
    Screen::width = 720;
    Screen::height = 1280;
    canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvas = static_cast<RectTransform*>(canvasObject->transform());
  }
  ~UiTestScene() {
    Screen::width = savedW;
    Screen::height = savedH;
  }

  /// A centred-anchor element whose centre sits at screen (x, y), canvas scale 1.
  static RectTransform* Place(GameObject* go, glm::vec2 center, glm::vec2 size) {
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->sizeDelta = size;
    auto* parent = rt->parentRect();
    Canvas::ForceUpdateCanvases();
    // Only the parent's position is taken off, not its rotation or scale, so the result holds for
    // parents that have neither: a child meant for (300, 640) under a parent centred there gets
    // local (0, 0).
    glm::vec2 parentCenter = parent ? glm::vec2(parent->position()) : glm::vec2(0.0f);
    glm::vec2 local = center - parentCenter;
    rt->localPosition = {local.x, local.y, 0.0f};
    return rt;
  }

  Image* AddImage(const std::string& name, Transform* parent, glm::vec2 center, glm::vec2 size) {
    Canvas::ForceUpdateCanvases();
    auto* go = GameObject::CreateWith<RectTransform>(name, parent ? parent : canvas);
    Place(go, center, size);
    return go->AddComponent<Image>();
  }

  Button* AddButton(const std::string& name, const std::string& label, glm::vec2 center, glm::vec2 size = {200, 80},
                    Transform* parent = nullptr) {
    auto* image = AddImage(name, parent, center, size);
    auto* button = image->gameObject()->AddComponent<Button>();
    auto* text = GameObject::CreateWith<RectTransform>(name + "Label", image->transform());
    static_cast<RectTransform*>(text->transform())->StretchToParent();
    text->AddComponent<Text>()->text = label;
    return button;
  }
};
