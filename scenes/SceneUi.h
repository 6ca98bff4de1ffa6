#pragma once
// Small builders for the scenes' interface: rounded panels, labels and buttons on the 720 x 1280
// portrait canvas, in the game's soft palette. Positions are the pivot's offset from the parent's
// centre, in canvas units (y up).
#include <functional>
#include <string>

#include <glm/glm.hpp>

class GameObject;
class Transform;
class Text;
class Image;

namespace ui_palette {
inline constexpr glm::vec4 kSky{0.56f, 0.80f, 0.95f, 1.0f};
inline constexpr glm::vec4 kCream{1.0f, 0.97f, 0.90f, 1.0f};
inline constexpr glm::vec4 kPanel{0.98f, 0.93f, 0.84f, 1.0f};
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 kGreen{0.42f, 0.80f, 0.45f, 1.0f};
inline constexpr glm::vec4 kOrange{1.0f, 0.66f, 0.30f, 1.0f};
inline constexpr glm::vec4 kPink{0.96f, 0.55f, 0.66f, 1.0f};
inline constexpr glm::vec4 kBlue{0.40f, 0.62f, 0.95f, 1.0f};
inline constexpr glm::vec4 kPurple{0.66f, 0.52f, 0.90f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr glm::vec4 kGrey{0.75f, 0.75f, 0.78f, 1.0f};
inline constexpr glm::vec4 kInk{0.22f, 0.20f, 0.28f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace ui_palette

/// A screen-space canvas root.
GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0);
/// A plain UI object with a rect.
GameObject* MakeRect(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size);
/// A full-screen object stretched over its parent.
GameObject* MakeFullScreen(const std::string& name, Transform* parent, glm::vec4 color);
/// A rounded, coloured panel.
GameObject* MakePanel(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, glm::vec4 color,
                      float radius = 24.0f);
Text* MakeLabel(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, const std::string& text,
                float fontSize = 36.0f, glm::vec4 color = ui_palette::kInk, bool bold = false);
/// A rounded button with a centred label (empty text: no label).
GameObject* MakeButton(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, glm::vec4 color,
                       const std::string& text, std::function<void()> onClick, float fontSize = 34.0f);
