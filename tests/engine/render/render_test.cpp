/*
 * Checks the drawing side of the engine mostly through the plain data it produces: screen
 * positions, polygon points with texture coordinates, colours and the vertices of a DrawList. Area
 * and Inside measure the fill polygons, so those tests do not depend on which vertices a fill
 * chooses. Screen coordinates have y pointing down, while the camera's pixels and the fill angles
 * have it pointing up, and several expected values turn on that difference. Tests that create
 * objects make an Engine first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Render.h"

namespace {

// Shoelace formula: the cross products of neighbouring points add up to twice the area. The modulo
// joins the last point to the first, abs accepts either winding, and an empty polygon gives 0.
float Area(const std::vector<glm::vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& u = p[i];
    const auto& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::abs(a) * 0.5f;
}

// Inside a fan polygon: inside one of its triangles.
bool Inside(const shapes::TexturedPolygon& poly, glm::vec2 q) {
  // The sign tells on which side of the line from a to b the point c lies. A point is outside a
  // triangle when it has both signs among the three edges, so either winding works and a point on
  // an edge counts as inside.
  auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  // With fewer than three points there is no triangle, and the result is false.
  for (std::size_t i = 1; i + 1 < poly.points.size(); ++i) {
    glm::vec2 a = poly.points[0], b = poly.points[i], c = poly.points[i + 1];
    float d1 = cross(a, b, q), d2 = cross(b, c, q), d3 = cross(c, a, q);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

}  // namespace

TEST(WorldView, AgreesWithTheCameraAndIncludesTheShake) {
  Engine engine;
  Screen::width = 450;
  Screen::height = 800;
  auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
  cam->orthographicSize = 5;
  cam->transform()->localPosition = {2, -1, -10};
  auto view = WorldView::FromCamera(*cam, {450, 800});
  // The orthographic size is half the visible height, so 800 pixels cover 10 units.
  EXPECT_FLOAT_EQ(view.pixelsPerUnit(), 80);
  for (glm::vec3 p : {glm::vec3(2, -1, 0), glm::vec3(3, 1.5f, 0), glm::vec3(-0.5f, -4, 3)}) {
    // For the point (3, 1.5), one unit right of the centre gives x 225 + 80 = 305, and 2.5 units
    // above it gives y 400 - 200 = 200. The camera counts from the bottom and says 600, which is
    // 800 - 200.
    glm::vec2 drawn = view.ToScreen(p);
    glm::vec3 input = cam->WorldToScreenPoint(p);  // origin bottom-left
    EXPECT_NEAR(drawn.x, input.x, 1e-3f);
    EXPECT_NEAR(drawn.y, 800 - input.y, 1e-3f);
    // A screen point carries no depth, so only x and y are compared on the way back.
    glm::vec3 back = view.ToWorld(drawn);
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
  }
  cam->Shake(1.0f, 0.5f);
  engine.RunFrames(3);
  auto shaken = WorldView::FromCamera(*cam, {450, 800});
  EXPECT_NE(shaken.center, view.center);
  EXPECT_EQ(shaken.center, glm::vec2(glm::vec3(2, -1, 0) + cam->shakeOffset()));
}

// One radial fill with a point it must cover and one it must leave bare. Angles start at the right
// and grow counter-clockwise, so 90 is the top and 270 the bottom.
struct FillCase {
  const char* name;
  float amount;
  float origin;  // degrees on screen
  bool clockwise;
  glm::vec2 in, out;  // fractions of the rect, y down
};

TEST(Fill, RadialWedgesCoverTheRightPartOfTheRect) {
  const ScreenRect r{100, 50, 200, 100};
  const FillCase cases[] = {
      {"quarter from top, clockwise", 0.25f, 90, true, {0.75f, 0.1f}, {0.25f, 0.1f}},
      {"quarter from top, counter-clockwise", 0.25f, 90, false, {0.25f, 0.1f}, {0.75f, 0.1f}},
      {"half from bottom, clockwise: the left half", 0.5f, 270, true, {0.1f, 0.5f}, {0.9f, 0.5f}},
      {"three quarters from right, counter-clockwise", 0.75f, 0, false, {0.1f, 0.9f}, {0.9f, 0.9f}},
      {"an eighth from right turns past the corner", 0.125f, 0, false, {0.95f, 0.3f}, {0.6f, 0.05f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto poly = shapes::FillRadial360(r, {}, c.amount, c.origin, c.clockwise);
    ASSERT_FALSE(poly.empty());
    // The rect is not square, so the wedge's share of it equals the amount only for quarter turns.
    if (std::fmod(c.amount, 0.25f) < 1e-6f) {
      // At 45 degrees, for comparison, the wedge would cover 3750 of the 20000 square pixels, a
      // share of 0.1875 instead of 0.125.
      EXPECT_NEAR(Area(poly.points) / (r.w * r.h), c.amount, 1e-3f);
    }
    // Fractions are scaled to the rect: (0.75, 0.1) becomes (250, 60).
    EXPECT_TRUE(Inside(poly, {r.x + c.in.x * r.w, r.y + c.in.y * r.h}));
    EXPECT_FALSE(Inside(poly, {r.x + c.out.x * r.w, r.y + c.out.y * r.h}));
    // Texture coordinates follow the positions across the rect.
    for (std::size_t i = 0; i < poly.points.size(); ++i) {
      EXPECT_NEAR(poly.uvs[i].x, (poly.points[i].x - r.x) / r.w, 1e-4f);
      EXPECT_NEAR(poly.uvs[i].y, (poly.points[i].y - r.y) / r.h, 1e-4f);
    }
  }
  EXPECT_TRUE(shapes::FillRadial360(r, {}, 0, 90, true).empty());
  EXPECT_NEAR(Area(shapes::FillRadial360(r, {}, 1, 90, true).points), r.w * r.h, 1e-2f);
}

TEST(Fill, StraightFillsKeepTheirOriginEdgeAndCropTheTexture) {
  const ScreenRect r{10, 20, 200, 100};
  const shapes::UvRect uv{0.5f, 0, 1, 0.5f};  // a sprite in the right half of the top of its texture
  auto left = shapes::FillHorizontal(r, uv, 0.25f, false);
  EXPECT_EQ(left.points[0], glm::vec2(10, 20));
  // Point 0 is the top left corner and point 2 the bottom right. A quarter of 200 is 50, so the
  // fill ends at x 60, and the texture is cut at 0.5 + 0.25 * 0.5 = 0.625.
  EXPECT_EQ(left.points[2], glm::vec2(60, 120));
  EXPECT_NEAR(left.uvs[2].x, 0.625f, 1e-5f);
  auto right = shapes::FillHorizontal(r, uv, 0.25f, true);
  // Filling from the right keeps that edge at 210 and moves the left one to 160.
  EXPECT_EQ(right.points[0], glm::vec2(160, 20));
  EXPECT_NEAR(right.uvs[0].x, 0.875f, 1e-5f);
  auto bottom = shapes::FillVertical(r, uv, 0.3f, false);
  // Screen y points down, so a fill of 30 pixels from the bottom edge at 120 starts at 90; its
  // texture starts at 0.5 - 0.3 * 0.5 = 0.35.
  EXPECT_NEAR(bottom.points[0].y, 90, 1e-4f);
  EXPECT_NEAR(bottom.points[2].y, 120, 1e-4f);
  EXPECT_NEAR(bottom.uvs[0].y, 0.35f, 1e-5f);
  // Amounts outside 0 to 1 act as the nearer limit: -1 draws nothing and 2 fills the whole rect.
  EXPECT_TRUE(shapes::FillHorizontal(r, uv, -1, false).empty());
  EXPECT_EQ(shapes::FillVertical(r, uv, 2, true).points[2], glm::vec2(210, 120));
}

TEST(Material, IsSharedAndAPropertyBlockOverridesOnlyItsRenderer) {
  Engine engine;
  auto mat = Material::Create({1, 0, 0, 1});
  auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
  a->material = b->material = mat;
  // Changed after both renderers took the material, so both must look it up instead of holding an
  // earlier colour.
  mat->color = {0, 0, 1, 1};
  EXPECT_EQ(a->color(), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(b->color(), glm::vec4(0, 0, 1, 1));
  MaterialPropertyBlock block;
  block.SetColor({0, 1, 0, 1});
  a->SetPropertyBlock(block);
  EXPECT_EQ(a->color(), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(b->color(), glm::vec4(0, 0, 1, 1));
  // An empty block lifts the override, and the renderer follows the shared material again.
  a->SetPropertyBlock(MaterialPropertyBlock{});
  mat->color = {1, 1, 0, 1};
  EXPECT_EQ(a->color(), glm::vec4(1, 1, 0, 1));
}

TEST(ParticleSystem, BurstFadesInRealTimeEvenWhenTheGameIsPaused) {
  Engine engine;
  auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
  ps->burstCount = 10;
  ps->startLifetime = 0.5f;
  engine.RunFrames(1);
  EXPECT_FALSE(ps->isPlaying());
  Time::timeScale = 0;
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 10u);
  // The lifetime is 0.5, so particles are alive after 0.3 and gone after 0.6, although scaled time
  // stands still.
  engine.RunFor(0.3);
  EXPECT_TRUE(ps->isPlaying());
  engine.RunFor(0.3);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  // timeScale is static and would otherwise leave later tests in this process paused.
  Time::timeScale = 1;
}

TEST(WorldDrawer, DrawsBySortingOrderThenFarToNear) {
  Engine engine;
  auto add = [](const char* name, glm::vec4 color, float z, int order) {
    auto* go = GameObject::Create(name);
    go->transform()->localPosition = {0, 0, z};
    auto* r = go->AddComponent<MeshRenderer>();
    r->material = Material::Create(color);
    r->sortingOrder = order;
    return r;
  };
  // Added in the reverse of the expected drawing order, so creation order alone cannot satisfy the
  // check.
  add("front, order 1", {1, 0, 0, 1}, -5, 1);
  add("near, order 0", {0, 1, 0, 1}, -1, 0);
  add("far, order 0", {0, 0, 1, 1}, 3, 0);
  add("hidden", {1, 1, 1, 1}, 0, 0)->enabled = false;
  DrawList list;
  WorldDrawer::Draw(WorldView{{0, 0}, 5, {450, 800}}, list);
  // Each sphere's vertices carry shades of its colour (one strong channel); the highlight is white.
  std::vector<int> order;
  for (const auto& item : list.items())
    for (const auto& v : item.vertices) {
      // White highlights have three strong channels and very dark shades have none; neither tells
      // which sphere a vertex belongs to, so both are skipped.
      int strong = (v.color.r > 0.5f) + (v.color.g > 0.5f) + (v.color.b > 0.5f);
      if (strong != 1) continue;
      int which = v.color.r > 0.5f ? 0 : v.color.g > 0.5f ? 1 : 2;
      // Runs of one colour fold into a single entry. A sphere drawn in two separate parts would
      // appear twice and fail the comparison.
      if (order.empty() || order.back() != which) order.push_back(which);
    }
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));  // far blue, near green, then red on top
}

// Two pixels of four bytes need 8 bytes. A painter that returns only 4 gets a fully zeroed buffer,
// not its own bytes followed by padding.
TEST(Texture, ADeferredTextureIsPaintedOnceOnItsFirstLookAndNeverShortOfItsSize) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> painted, expected;
  } cases[] = {
      {"two pixels", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"a painter one pixel short", {1, 2, 3, 4}, std::vector<std::uint8_t>(8, 0)},
  };
  for (const auto& c : cases) {
    int paints = 0;
    auto t = Texture::CreateDeferred(2, 1, [&] {
      ++paints;
      return c.painted;
    });
    EXPECT_EQ(paints, 0) << c.what;
    EXPECT_FALSE(t->painted()) << c.what;
    EXPECT_EQ(t->Pixels(), c.expected) << c.what;
    // The second look must return the same pixels without calling the painter again, which the
    // count of 1 confirms.
    EXPECT_EQ(t->Pixels(), c.expected) << c.what;
    EXPECT_EQ(paints, 1) << c.what;
    EXPECT_TRUE(t->painted()) << c.what;
  }
  // Equal size and content do not make two textures share an id.
  EXPECT_NE(Texture::CreateDeferred(2, 1, [] { return std::vector<std::uint8_t>(8); })->id,
            Texture::CreateDeferred(2, 1, [] { return std::vector<std::uint8_t>(8); })->id);
}
