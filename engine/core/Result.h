#pragma once
// Result<T>: what an engine call returns when the outside world can fail it (a cipher text, a document,
// a request). Either a value or a clear error text; never both.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

template <class T>
class [[nodiscard]] Result {
 public:
  static Result Ok(T value) { return Result(std::move(value), {}); }
  static Result Fail(std::string error) { return Result(std::nullopt, std::move(error)); }

  [[nodiscard]] bool ok() const noexcept { return value_.has_value(); }
  explicit operator bool() const noexcept { return ok(); }
  /// The value; throws std::logic_error when this is a failure (a bug in the caller).
  const T& value() const& { return Checked(); }
  T& value() & { return Checked(); }
  T&& value() && { return std::move(Checked()); }
  const std::string& error() const noexcept { return error_; }
  /// The value, or a std::runtime_error with the error text: for callers whose step "fails" on error.
  T ValueOrThrow() && {
    if (!ok()) throw std::runtime_error(error_);
    return std::move(*value_);
  }

 private:
  Result(std::optional<T> v, std::string e) : value_(std::move(v)), error_(std::move(e)) {}
  T& Checked() const {
    if (!value_) throw std::logic_error("Result has no value: " + error_);
    return const_cast<T&>(*value_);
  }
  std::optional<T> value_;
  std::string error_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  static Result Ok() { return Result(true, {}); }
  static Result Fail(std::string error) { return Result(false, std::move(error)); }
  [[nodiscard]] bool ok() const noexcept { return ok_; }
  explicit operator bool() const noexcept { return ok_; }
  const std::string& error() const noexcept { return error_; }
  void ThrowIfFailed() const {
    if (!ok_) throw std::runtime_error(error_);
  }

 private:
  Result(bool ok, std::string e) : ok_(ok), error_(std::move(e)) {}
  bool ok_;
  std::string error_;
};
