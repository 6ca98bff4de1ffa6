#pragma once
// The scenes' interface on the 720 x 1280 portrait canvas, in the game's soft palette: the engine's UI
// builders (engine/ui/UiBuilders.h), with labels in the palette's ink and the game's rounded buttons.
// Positions are the pivot's offset from the parent's centre, in canvas units (y up).
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/UiBuilders.h"

class GameObject;
class Transform;
class Text;
class Image;

namespace ui_palette {
// Deep enough that white text on any of the colours, and the colours as text on cream, read at 4.5:1.
inline constexpr glm::vec4 kSky{0.56f, 0.80f, 0.95f, 1.0f};
inline constexpr glm::vec4 kCream{1.0f, 0.97f, 0.90f, 1.0f};
inline constexpr glm::vec4 kPanel{0.98f, 0.93f, 0.84f, 1.0f};
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 kGreen{0.10f, 0.50f, 0.21f, 1.0f};
inline constexpr glm::vec4 kOrange{0.76f, 0.30f, 0.04f, 1.0f};
inline constexpr glm::vec4 kPink{0.76f, 0.16f, 0.36f, 1.0f};
inline constexpr glm::vec4 kBlue{0.16f, 0.42f, 0.86f, 1.0f};
inline constexpr glm::vec4 kPurple{0.45f, 0.26f, 0.76f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr glm::vec4 kGrey{0.75f, 0.75f, 0.78f, 1.0f};
inline constexpr glm::vec4 kInk{0.22f, 0.20f, 0.28f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

/// Relative luminance of a colour (sRGB, alpha ignored), 0 for black to 1 for white.
float Luminance(glm::vec4 color);
/// Contrast ratio between two opaque colours, 1 to 21; text wants 4.5 or more on its background.
float Contrast(glm::vec4 a, glm::vec4 b);
}  // namespace ui_palette

/// A label in the palette's ink; give a colour (and bold) to get the engine's MakeLabel.
Text* MakeLabel(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, const std::string& text,
                float fontSize = 36.0f);
/// A rounded button with a centred label (empty text: no label).
GameObject* MakeButton(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, glm::vec4 color,
                       const std::string& text, std::function<void()> onClick, float fontSize = 34.0f);
