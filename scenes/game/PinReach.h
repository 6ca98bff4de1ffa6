#pragma once
// What a finger can take hold of on the board: a pin is pulled by a press anywhere on what is drawn of
// it (stick and handle), or close enough to it for a fingertip, not only on its thin collider.
#include <glm/glm.hpp>

class Camera;
class GameObject;

/// The finger's reach past a pin's drawing, in screen pixels, for a screen of this size.
float FingerMarginPixels(int screenWidth, int screenHeight);

/// The pin whose drawing, widened by the finger margin, holds the screen point; the nearest one when
/// several do. Nothing when none does.
GameObject* PinUnderFinger(const Camera& camera, glm::vec2 screenPoint);
