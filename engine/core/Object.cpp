/*
 * Gives each object a registry slot on construction and takes it back on destruction, reusing
 * freed slots last in, first out.
 */
#include "engine/core/Object.h"

#include <cassert>

Object::Object() {
  auto& r = registry_;
  if (r.slots.empty()) r.slots.push_back({});  // slot 0 stays empty
  std::uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  assert(!r.slots[index].object && "a free slot still names a live object");
  r.slots[index].object = this;
  id_ = {index, r.slots[index].generation};
}

Object::~Object() {
  auto& slot = registry_.slots[id_.index];
  assert(slot.object == this && slot.generation == id_.generation && "an object's slot was taken while it lived");
  slot.object = nullptr;
  // Ends old ids before the slot is reused: after {5, 1} dies, the next object there is {5, 2}.
  ++slot.generation;
  registry_.free.push_back(id_.index);
  ++registry_.destroyed;
}
