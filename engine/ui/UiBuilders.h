#pragma once
// Small builders for screen-space UI in code: a canvas root, plain rects, rounded panels, full-screen
// fills and labels. Positions are the pivot's offset from the parent's centre, in canvas units (y up).
// They know no palette: the caller gives every colour.
#include <string>

#include <glm/glm.hpp>

class GameObject;
class Transform;
class Text;

/// A screen-space canvas root.
GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0);
/// A plain UI object with a rect.
GameObject* MakeRect(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size);
/// A full-screen object stretched over its parent.
GameObject* MakeFullScreen(const std::string& name, Transform* parent, glm::vec4 color);
/// A rounded, coloured panel; `radius` in canvas units.
GameObject* MakePanel(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, glm::vec4 color,
                      float radius = 24.0f);
/// A label that lets presses through to what lies under it.
Text* MakeLabel(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, const std::string& text,
                float fontSize, glm::vec4 color, bool bold = false);
