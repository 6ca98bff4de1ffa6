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

  /// Looks an id up; nullptr once the object has been destroyed (or for the empty id).
  static Object* Resolve(ObjectId id) noexcept;

 private:
  ObjectId id_;
};

/// Thrown when a Ref to a destroyed (or never set) object is used; the engine logs it.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
