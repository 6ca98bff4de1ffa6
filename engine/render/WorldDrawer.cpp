/*
 * Gathers the drawables of active objects afresh on each call, sorts them and has each append
 * itself to the draw list.
 */
#include "engine/render/WorldDrawer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

void WorldDrawer::Draw(const WorldView& view, DrawList& list) {
  struct Entry {
    const WorldDrawable* drawable;
    int order;
    float z;
  };
  std::vector<Entry> entries;
  Engine::Current().VisitActiveObjects([&](GameObject* go) {
    if (go->destroying()) return;
    for (auto& c : go->components()) {
      auto* d = dynamic_cast<const WorldDrawable*>(c.get());
      if (d && d->drawable()) entries.push_back({d, d->drawOrder(), go->transform()->position().z});
    }
  });
  // Larger z is farther away, so at equal order z = 5 is drawn before z = 2; the stable sort keeps
  // ties in visiting order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.z > b.z;
  });
  for (const auto& e : entries) e.drawable->Draw(view, list);
}
