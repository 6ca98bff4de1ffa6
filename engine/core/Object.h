#pragma once
// Object identity for everything the scene holds: a slot index plus a generation, so a handle to a
// destroyed object reads as absent instead of dangling (see Ref<T>).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct ObjectId {
  std::uint32_t index = 0;  // 0 is "no object"
  std::uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return index != 0; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  [[nodiscard]] ObjectId id() const noexcept { return id_; }
  [[nodiscard]] virtual std::string DebugName() const { return "object"; }

  /// Looks an id up; nullptr once the object has been destroyed (or for the empty id). Inline: every
  /// Ref dereference comes here, hundreds of thousands of times a second.
  static Object* Resolve(ObjectId id) noexcept;
  /// How many objects have been destroyed since the start: unchanged means every id seen before still
  /// resolves as it did.
  static std::uint64_t DestroyedCount() noexcept;

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  // Index 0 is never handed out, so a zero id is never valid; freed slots come back with a new
  // generation. Constant-initialised: objects made during static start-up find it ready. One for the
  // program, not per engine: a Ref kept from an engine that ended reads as gone, never as an object
  // of the next one that took its slot.
  struct Registry {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    std::uint64_t destroyed;  // zero: the registry is value-initialised
  };
  static constinit inline Registry registry_{};

  ObjectId id_;
};

inline std::uint64_t Object::DestroyedCount() noexcept { return registry_.destroyed; }

inline Object* Object::Resolve(ObjectId id) noexcept {
  if (id.index == 0 || id.index >= registry_.slots.size()) return nullptr;
  const Slot& slot = registry_.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

/// Thrown when a Ref to a destroyed (or never set) object is used; the engine logs it.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
