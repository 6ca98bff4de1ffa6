#pragma once
// Renderer: a component that draws its object in the world. Renderers draw in increasing
// `sortingOrder`; within one order, farther objects (larger z) first, then in hierarchy order.
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldView.h"

/// Anything the world drawer collects: renderers and particle systems.
class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;
  [[nodiscard]] virtual int drawOrder() const = 0;
  [[nodiscard]] virtual bool drawable() const = 0;
  virtual void Draw(const WorldView& view, DrawList& list) const = 0;
};

class Renderer : public Component, public WorldDrawable {
 public:
  bool enabled = true;
  int sortingOrder = 0;

  [[nodiscard]] int drawOrder() const override { return sortingOrder; }
  [[nodiscard]] bool drawable() const override { return enabled; }
};
