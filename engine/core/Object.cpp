#include "engine/core/Object.h"

namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// Slot 0 stays empty so that a zero id is never valid. Freed slots are reused with a new generation.
struct Registry {
  std::vector<Slot> slots{Slot{}};
  std::vector<std::uint32_t> free;
};

Registry& Reg() {
  static Registry r;
  return r;
}

}  // namespace

Object::Object() {
  auto& r = Reg();
  std::uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  r.slots[index].object = this;
  id_ = {index, r.slots[index].generation};
}

Object::~Object() {
  auto& r = Reg();
  auto& slot = r.slots[id_.index];
  slot.object = nullptr;
  ++slot.generation;
  r.free.push_back(id_.index);
}

Object* Object::Resolve(ObjectId id) noexcept {
  if (!id) return nullptr;
  auto& r = Reg();
  if (id.index >= r.slots.size()) return nullptr;
  const auto& slot = r.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}
