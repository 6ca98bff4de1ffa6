#pragma once
// Material: a look shared by reference. Every renderer holding the same material draws its colour, so
// changing `color` here recolours all of them at once (a pulsing bomb material pulses every bomb).
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

class Material {
 public:
  explicit Material(glm::vec4 color = glm::vec4(1.0f), std::string name = {}) : color(color), name(std::move(name)) {}
  static std::shared_ptr<Material> Create(glm::vec4 color, std::string name = {}) {
    return std::make_shared<Material>(color, std::move(name));
  }

  glm::vec4 color;
  std::string name;
};

/// Per-renderer overrides laid over the shared material. Applying an empty block clears them.
class MaterialPropertyBlock {
 public:
  void SetColor(const glm::vec4& c) { color_ = c; }
  [[nodiscard]] const std::optional<glm::vec4>& color() const noexcept { return color_; }
  [[nodiscard]] bool isEmpty() const noexcept { return !color_.has_value(); }
  void Clear() { color_.reset(); }

 private:
  std::optional<glm::vec4> color_;
};
