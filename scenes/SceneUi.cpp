/*
 * Scores how well two colours read against each other, and builds ink labels and rounded buttons
 * on top of the engine's panel and label builders.
 */
#include "scenes/SceneUi.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace ui_palette {

float Luminance(glm::vec4 color) {
  auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float Contrast(glm::vec4 a, glm::vec4 b) {
  const float la = Luminance(a), lb = Luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter; white on black
  // gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace ui_palette

Text* MakeLabel(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, const std::string& text,
                float fontSize) {
  // The extra colour argument selects the engine's overload; without it this function would call
  // itself.
  return MakeLabel(name, parent, pos, size, text, fontSize, ui_palette::kInk);
}

GameObject* MakeButton(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, glm::vec4 color,
                       const std::string& text, std::function<void()> onClick, float fontSize) {
  // The corner radius follows the height: a button 100 high gets a radius of 35.
  auto* go = MakePanel(name, parent, pos, size, color, size.y * 0.35f);
  auto* button = go->AddComponent<Button>();
  button->onClick.AddListener(std::move(onClick));
  if (!text.empty()) MakeLabel("Label", go->transform(), {0, 0}, size, text, fontSize, ui_palette::kWhite, true);
  return go;
}
