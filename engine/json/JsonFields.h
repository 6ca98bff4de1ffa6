#pragma once
// json: plain records read from and written to JSON through a list of field descriptors.
//   ReadOver:  only keys present are written; absent keys keep their value; lists are replaced whole.
//   ReadFresh: a new record; absent keys read as empty (false, 0, "", empty list, empty record).
// In both, a value of the wrong type reads as empty. Write keeps the descriptor's member order.
//
//   struct Qureka { std::string link, type; std::vector<std::string> image;
//                   static const JsonFields<Qureka>& Fields(); };
//   const JsonFields<Qureka>& Qureka::Fields() {
//     static const JsonFields<Qureka> f{{"link", &Qureka::link}, {"type", &Qureka::type},
//                                       {"image", &Qureka::image}};
//     return f;
//   }
// A member whose type has such a static Fields() is a nested record; a std::vector of one is a list of them.
#include <nlohmann/json.hpp>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Result.h"

template <class R>
class JsonFields;

template <class T>
concept JsonRecord = requires {
  { T::Fields() } -> std::same_as<const JsonFields<T>&>;
};

/// Marks a string field that also takes numbers and true/false, kept as their JSON text ("12.5", "true").
struct JsonAsText {};

namespace json_detail {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};

/// Reads a whole number; false for any other value or one outside int range.
bool ReadInt(const Json& v, int& out);
/// Reads a number within float range; false for any other value.
bool ReadFloat(const Json& v, float& out);
Json::string_t ScalarText(const Json& v);
OrderedJson FloatValue(float f);

template <class T>
void ReadValue(const Json& v, T& out, bool over);

template <class T>
void ReadFreshValue(const Json& v, T& out) {
  ReadValue(v, out, false);
}

template <class T>
void ReadValue(const Json& v, T& out, bool over) {
  if constexpr (std::is_same_v<T, bool>) {
    out = v.is_boolean() ? v.get<bool>() : false;
  } else if constexpr (std::is_same_v<T, int>) {
    if (!ReadInt(v, out)) out = 0;
  } else if constexpr (std::is_same_v<T, float>) {
    if (!ReadFloat(v, out)) out = 0.0f;
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = v.is_string() ? v.get<std::string>() : std::string();
  } else if constexpr (JsonRecord<T>) {
    if (!v.is_object())
      out = T{};
    else if (over)
      T::Fields().ReadOver(v, out);
    else
      out = T::Fields().ReadFresh(v);
  } else if constexpr (IsVector<T>::value) {
    using E = typename IsVector<T>::Element;
    static_assert(std::is_same_v<E, std::string> || JsonRecord<E>, "lists hold strings or records");
    out.clear();
    if (!v.is_array()) return;
    out.reserve(v.size());
    for (const auto& item : v) {
      E e{};
      ReadFreshValue(item, e);
      out.push_back(std::move(e));
    }
  } else {
    static_assert(sizeof(T) == 0, "unsupported JSON field type");
  }
}

template <class T>
OrderedJson WriteValue(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return FloatValue(value);
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>) {
    return OrderedJson(value);
  } else if constexpr (JsonRecord<T>) {
    return T::Fields().Write(value);
  } else if constexpr (IsVector<T>::value) {
    OrderedJson a = OrderedJson::array();
    for (const auto& e : value) a.push_back(WriteValue(e));
    return a;
  } else {
    static_assert(sizeof(T) == 0, "unsupported JSON field type");
  }
}
}  // namespace json_detail

template <class R>
class JsonFields {
 public:
  using Json = nlohmann::json;
  using OrderedJson = nlohmann::ordered_json;

  /// One member: its JSON key and where it lives in the record.
  class Field {
   public:
    template <class T>
    Field(std::string key, T R::*member)
        : key_(std::move(key)),
          read_([member](const Json& v, R& r, bool over) { json_detail::ReadValue(v, r.*member, over); }),
          reset_([member](R& r) { r.*member = T{}; }),
          write_([member](const R& r) { return json_detail::WriteValue(r.*member); }) {}

    Field(std::string key, std::string R::*member, JsonAsText)
        : key_(std::move(key)),
          read_([member](const Json& v, R& r, bool) { r.*member = json_detail::ScalarText(v); }),
          reset_([member](R& r) { r.*member = std::string(); }),
          write_([member](const R& r) { return OrderedJson(r.*member); }) {}

    const std::string& key() const { return key_; }

   private:
    friend class JsonFields;
    std::string key_;
    std::function<void(const Json&, R&, bool)> read_;
    std::function<void(R&)> reset_;
    std::function<OrderedJson(const R&)> write_;
  };

  JsonFields(std::initializer_list<Field> fields) : fields_(fields) {}

  /// Writes the members whose keys `object` carries; keys the record lacks are ignored.
  void ReadOver(const Json& object, R& record) const {
    if (!object.is_object()) return;
    for (const auto& f : fields_) {
      auto it = object.find(f.key_);
      if (it != object.end()) f.read_(*it, record, true);
    }
  }

  R ReadFresh(const Json& object) const {
    R record{};
    for (const auto& f : fields_) {
      f.reset_(record);
      if (!object.is_object()) continue;
      auto it = object.find(f.key_);
      if (it != object.end()) f.read_(*it, record, false);
    }
    return record;
  }

  OrderedJson Write(const R& record) const {
    OrderedJson out = OrderedJson::object();
    for (const auto& f : fields_) out[f.key_] = f.write_(record);
    return out;
  }

  /// Parses `text` and reads it over `record`. Text that is not JSON, or not an object, is an error and
  /// leaves the record as it was.
  Result<void> ParseOver(std::string_view text, R& record) const {
    auto doc = ParseObject(text);
    if (!doc) return Result<void>::Fail(doc.error());
    ReadOver(doc.value(), record);
    return Result<void>::Ok();
  }

  Result<R> ParseFresh(std::string_view text) const {
    auto doc = ParseObject(text);
    if (!doc) return Result<R>::Fail(doc.error());
    return Result<R>::Ok(ReadFresh(doc.value()));
  }

  /// The record as JSON text; indent < 0 writes one line.
  std::string ToText(const R& record, int indent = -1) const { return Write(record).dump(indent); }

  const std::vector<Field>& fields() const { return fields_; }

 private:
  static Result<Json> ParseObject(std::string_view text);
  std::vector<Field> fields_;
};

/// Bounds on every JSON document read from outside the program (answers, push messages, settings).
inline constexpr std::size_t kMaxJsonBytes = 4u << 20;
inline constexpr int kMaxJsonDepth = 64;
/// Fails for text longer than kMaxJsonBytes or nested deeper than kMaxJsonDepth, before any parsing.
Result<void> CheckJsonBounds(std::string_view text);

/// Parses JSON text within the bounds above; an error names what was wrong. Invalid UTF-8 in strings is
/// an error too.
Result<nlohmann::json> ParseJson(std::string_view text);
/// Parses JSON text that must be an object.
Result<nlohmann::json> ParseJsonObject(std::string_view text);

template <class R>
Result<nlohmann::json> JsonFields<R>::ParseObject(std::string_view text) {
  return ParseJsonObject(text);
}
