/*
 * Assembles UI objects from a RectTransform plus at most one component; panels and labels start
 * from MakeRect, while canvases and full-screen fills create their object directly.
 */
#include "engine/ui/UiBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
  auto* go = GameObject::CreateWith<RectTransform>(name);
  go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return go;
}

GameObject* MakeRect(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size) {
  auto* go = GameObject::CreateWith<RectTransform>(name, parent);
  // The cast relies on CreateWith<RectTransform> having given the object that transform type.
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->sizeDelta = size;
  // localPosition counts from the parent's pivot, so pos is an offset from the parent's centre as
  // long as that pivot is 0.5, 0.5.
  rt->localPosition = {pos.x, pos.y, 0.0f};
  return go;
}

GameObject* MakeFullScreen(const std::string& name, Transform* parent, glm::vec4 color) {
  auto* go = GameObject::CreateWith<RectTransform>(name, parent);
  static_cast<RectTransform*>(go->transform())->StretchToParent();
  go->AddComponent<Image>()->color = color;
  return go;
}

GameObject* MakePanel(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, glm::vec4 color,
                      float radius) {
  auto* go = MakeRect(name, parent, pos, size);
  auto* img = go->AddComponent<Image>();
  img->color = color;
  img->cornerRadius = radius;
  return go;
}

Text* MakeLabel(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, const std::string& text,
                float fontSize, glm::vec4 color, bool bold) {
  auto* go = MakeRect(name, parent, pos, size);
  auto* label = go->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->bold = bold;
  // Raycast passes over graphics with this flag off, so the press goes to whatever is drawn
  // beneath the label.
  label->raycastTarget = false;
  return label;
}
