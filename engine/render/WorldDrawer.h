#pragma once
// WorldDrawer: collects every renderer and particle system on active objects and appends them to a
// draw list through the camera's view, in drawing order (sorting order, then far to near, then
// hierarchy order).
#include "engine/render/DrawList.h"
#include "engine/render/WorldView.h"

class WorldDrawer {
 public:
  static void Draw(const WorldView& view, DrawList& list);
};
