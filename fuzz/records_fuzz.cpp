// Record parsing on arbitrary text, both ways; a parsed record writes out and reads back to the same text.
#include <cstdlib>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace {
// Element type of Record::items, giving the parser a list of objects that each hold a list of
// strings.
struct Item {
  std::string link;
  std::vector<std::string> image;
  static const JsonFields<Item>& Fields() {
    // The static table is built on the first call and reused for later inputs.
    static const JsonFields<Item> f{{"link", &Item::link}, {"image", &Item::image}};
    return f;
  }
};

struct Nested {
  std::string a;
  int version = 0;
  static const JsonFields<Nested>& Fields() {
    static const JsonFields<Nested> f{{"a", &Nested::a}, {"version", &Nested::version}};
    return f;
  }
};

// Mixes scalars, a JsonAsText field, a nested record and a list, so one input can reach each kind
// of field.
struct Record {
  bool flag = false;
  int count = 0;
  float live = 0;
  std::string url;
  std::string lat;
  Nested nested;
  std::vector<Item> items;
  static const JsonFields<Record>& Fields() {
    static const JsonFields<Record> f{{"flag", &Record::flag},     {"count", &Record::count},
                                      {"live", &Record::live},     {"url", &Record::url},
                                      {"lat", &Record::lat, JsonAsText{}}, {"nested", &Record::nested},
                                      {"items", &Record::items}};
    return f;
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto& fields = Record::Fields();
  Record over;
  // Gives ParseOver a record that already holds data; only its success is compared below.
  over.url = "kept";
  auto overResult = fields.ParseOver(text, over);
  auto fresh = fields.ParseFresh(text);
  // Both ways of parsing must accept or refuse the same text.
  if (overResult.ok() != fresh.ok()) std::abort();
  if (!fresh) return 0;
  std::string written = fields.ToText(fresh.value());
  auto again = fields.ParseFresh(written);
  // Compares written text with written text, because the input may differ in spacing or key order
  // and still be valid.
  if (!again || fields.ToText(again.value()) != written) std::abort();
  return 0;
}
