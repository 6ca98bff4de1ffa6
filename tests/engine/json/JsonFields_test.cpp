/*
 * Checks how plain structs are read from and written to JSON through tables that pair each key
 * with a member. The sample records nest, with Doc holding an Inner and a list of Link, so one
 * call runs through several tables. ParseOver changes an existing record and ParseFresh starts
 * from an empty one; Filled() supplies non-empty starting values, so a field left alone can be
 * told from one that was reset. The last test goes to the parser itself and its limits on depth
 * and size.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonFields.h"

namespace {
struct Link {
  std::string link;
  std::string type;
  std::vector<std::string> image;
  static const JsonFields<Link>& Fields() {
    // Built on the first call and shared afterwards, so no table depends on the order in which
    // globals are initialised.
    static const JsonFields<Link> f{{"link", &Link::link}, {"type", &Link::type}, {"image", &Link::image}};
    return f;
  }
};

struct Inner {
  std::string a;
  std::string b;
  static const JsonFields<Inner>& Fields() {
    static const JsonFields<Inner> f{{"a", &Inner::a}, {"b", &Inner::b}};
    return f;
  }
};

struct Doc {
  bool flag = false;
  int count = 0;
  float version = 0;
  std::string url;
  Inner inner;
  std::vector<Link> links;
  // Tagged JsonAsText in the table, so an unquoted number or boolean is kept as its text where a
  // plain string field would read as empty.
  std::string lat;
  static const JsonFields<Doc>& Fields() {
    static const JsonFields<Doc> f{{"flag", &Doc::flag},   {"count", &Doc::count}, {"version", &Doc::version},
                                   {"url", &Doc::url},     {"inner", &Doc::inner}, {"links", &Doc::links},
                                   {"lat", &Doc::lat, JsonAsText{}}};
    return f;
  }
};

Doc Filled() {
  Doc d;
  d.flag = true;
  d.count = 7;
  d.version = 1.5f;
  d.url = "https://old.example";
  d.inner = {"x", "y"};
  // The second link has no images, so that writing also covers an empty list.
  d.links = {{"l1", "t1", {"i1", "i2"}}, {"l2", "t2", {}}};
  d.lat = "1";
  return d;
}
}  // namespace

TEST(JsonFields, ReadOverWritesOnlyPresentKeysAndReplacesListsWhole) {
  Doc d = Filled();
  auto r = Doc::Fields().ParseOver(
      R"({"count": 9, "unknown": 1, "inner": {"b": "z"}, "links": [{"link": "n1"}]})", d);
  ASSERT_TRUE(r) << r.error();
  EXPECT_TRUE(d.flag);
  EXPECT_EQ(d.count, 9);
  EXPECT_FLOAT_EQ(d.version, 1.5f);
  EXPECT_EQ(d.url, "https://old.example");
  EXPECT_EQ(d.inner.a, "x");  // nested records are read over too
  EXPECT_EQ(d.inner.b, "z");
  // The two old links are gone, and the new one starts empty instead of inheriting from the old
  // first link: its type is "" and not "t1".
  ASSERT_EQ(d.links.size(), 1u);
  EXPECT_EQ(d.links[0].link, "n1");
  EXPECT_EQ(d.links[0].type, "");
  EXPECT_TRUE(d.links[0].image.empty());
}

TEST(JsonFields, ReadFreshLeavesAbsentKeysEmpty) {
  auto r = Doc::Fields().ParseFresh(R"({"url": "https://new.example", "links": [{"image": ["a", "b"]}]})");
  ASSERT_TRUE(r) << r.error();
  const Doc& d = r.value();
  EXPECT_FALSE(d.flag);
  EXPECT_EQ(d.count, 0);
  EXPECT_EQ(d.url, "https://new.example");
  EXPECT_EQ(d.inner.a, "");
  ASSERT_EQ(d.links.size(), 1u);
  EXPECT_EQ(d.links[0].image, (std::vector<std::string>{"a", "b"}));
}

TEST(JsonFields, WrongTypesReadAsEmpty) {
  Doc d = Filled();
  // A key that is present with the wrong type resets its field, unlike an absent key, which leaves
  // it alone. The parse as a whole still succeeds.
  auto r = Doc::Fields().ParseOver(R"({"flag": "true", "count": 2.5, "version": "1", "url": 5,
      "inner": [], "links": {"link": "x"}, "lat": null})",
                                   d);
  ASSERT_TRUE(r) << r.error();
  EXPECT_FALSE(d.flag);
  EXPECT_EQ(d.count, 0);
  EXPECT_EQ(d.version, 0.0f);
  EXPECT_EQ(d.url, "");
  EXPECT_EQ(d.inner.a, "");
  EXPECT_TRUE(d.links.empty());
  EXPECT_EQ(d.lat, "");

  auto list = Link::Fields().ParseFresh(R"({"image": ["ok", 3, null, "also"]})").value();
  // Elements of the wrong type turn into empty strings instead of being dropped, so the others
  // keep their positions.
  EXPECT_EQ(list.image, (std::vector<std::string>{"ok", "", "", "also"}));
  // 3000000000 is above the largest 32-bit int, 2147483647, and reads as 0 instead of wrapping.
  // 4.0 is accepted because it is whole, and 1e300 is beyond float's range, so it reads as 0 and
  // not infinity.
  EXPECT_EQ(Doc::Fields().ParseFresh(R"({"count": 3000000000})").value().count, 0);
  EXPECT_EQ(Doc::Fields().ParseFresh(R"({"count": 4.0})").value().count, 4);
  EXPECT_EQ(Doc::Fields().ParseFresh(R"({"version": 1e300})").value().version, 0.0f);
}

TEST(JsonFields, TextFieldsKeepNumbersAndBooleansAsTheirJsonText) {
  for (auto [json, text] : std::vector<std::pair<std::string, std::string>>{
           {R"({"lat": 28.6139})", "28.6139"}, {R"({"lat": true})", "true"}, {R"({"lat": "12"})", "12"}}) {
    EXPECT_EQ(Doc::Fields().ParseFresh(json).value().lat, text) << json;
  }
}

TEST(JsonFields, BadTextIsAnErrorAndLeavesTheRecord) {
  // One record goes through all the bad inputs without being refilled, so a partial write by any
  // of them to url or count would show in the checks after the loop. The list includes valid JSON
  // that isn't an object, and a url holding a byte that is not valid UTF-8.
  Doc d = Filled();
  for (std::string_view bad : {"", "{", "not json", "[1, 2]", "\"text\"", "{\"url\": \"\xff\"}"}) {
    auto r = Doc::Fields().ParseOver(bad, d);
    EXPECT_FALSE(r) << bad;
    EXPECT_TRUE(r.error().starts_with("json: ")) << r.error();
  }
  EXPECT_EQ(d.url, "https://old.example");
  EXPECT_EQ(d.count, 7);
}

TEST(JsonFields, WriteKeepsMemberOrderAndRoundTrips) {
  Doc d = Filled();
  // 0.1f is not exactly 0.1; widened to double it would print as 0.10000000149011612. The expected
  // text demands the short form that still reads back as the same float.
  d.version = 0.1f;
  std::string text = Doc::Fields().ToText(d);
  EXPECT_EQ(text,
            R"({"flag":true,"count":7,"version":0.1,"url":"https://old.example","inner":{"a":"x","b":"y"},)"
            R"("links":[{"link":"l1","type":"t1","image":["i1","i2"]},{"link":"l2","type":"t2","image":[]}],)"
            R"("lat":"1"})");
  Doc back = Doc::Fields().ParseFresh(text).value();
  // Compares texts because Doc has no equality operator.
  EXPECT_EQ(Doc::Fields().ToText(back), text);
}

TEST(JsonFields, DocumentsFromOutsideAreBoundedInDepthAndSize) {
  // Wraps a 1 in the given number of brackets: depth 2 with "[" and "]" gives [[1]].
  auto nested = [](int depth, const std::string& open, const std::string& close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += "1";
    for (int i = 0; i < depth; ++i) s += close;
    return s;
  };
  // Exactly the limit is still accepted. The 100000 levels below must end in an error, not in an
  // exhausted stack.
  EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth, "[", "]")));
  auto deep = ParseJson(nested(100000, "[", "]"));
  ASSERT_FALSE(deep);
  EXPECT_NE(deep.error().find("nested deeper than"), std::string::npos) << deep.error();
  // The outer object adds one level to kMaxJsonDepth, so this is the smallest excess, and it shows
  // that objects count like arrays.
  EXPECT_FALSE(ParseJsonObject("{\"a\":" + nested(kMaxJsonDepth, "{\"b\":", "}") + "}"));
  // Brackets inside strings, escaped quotes included, are text, not nesting.
  EXPECT_TRUE(ParseJsonObject("{\"a\":\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"}"));

  // The text alone fills the limit, and the two quotes take the document 2 bytes over it.
  auto big = ParseJson("\"" + std::string(kMaxJsonBytes, 'x') + "\"");
  ASSERT_FALSE(big);
  EXPECT_NE(big.error().find("larger than"), std::string::npos) << big.error();
}
