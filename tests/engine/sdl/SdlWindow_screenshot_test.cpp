#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Render.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Ui.h"

namespace {

// Screen 450 x 800; the camera shows 10 world units of height, so 80 pixels per unit and the world
// origin at the screen centre (225, 400).
struct ScreenshotScene {
  Engine engine;
  std::unique_ptr<SdlWindow> window;
  std::shared_ptr<Material> red = Material::Create({0.93f, 0.22f, 0.2f, 1.0f}, "red");

  ScreenshotScene() {
    window = SdlWindow::Open({.hidden = true, .renderDriver = "software"});
    if (!window) return;
    window->Attach(engine);
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->orthographicSize = 5.0f;
    cam->backgroundColor = {0.99f, 0.93f, 0.80f, 1.0f};
    cam->transform()->localPosition = {0, 0, -10};
  }

  MeshRenderer* AddShape(MeshShape shape, glm::vec3 pos, glm::vec2 size, const std::shared_ptr<Material>& m,
                         float zDegrees = 0) {
    auto* go = GameObject::Create("shape");
    go->transform()->localPosition = pos;
    go->transform()->SetLocalEulerAngles({0, 0, zDegrees});
    auto* r = go->AddComponent<MeshRenderer>();
    r->shape = shape;
    r->size = size;
    r->material = m;
    return r;
  }

  std::string Shoot(const std::string& name) {
    auto dir = std::filesystem::path(OVARO_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    auto path = (dir / name).string();
    auto saved = window->SaveScreenshot(path);
    EXPECT_TRUE(saved.ok()) << saved.error();
    return path;
  }
};

struct Png {
  SDL_Surface* s = nullptr;
  explicit Png(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (raw) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Png() { SDL_FreeSurface(s); }
  SDL_Color At(int x, int y) const {
    auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

bool Near(SDL_Color c, int r, int g, int b, int tol = 24) {
  return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
}

#define SKIP_WITHOUT_DISPLAY()                                   \
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";     \
  ScreenshotScene scene;                                         \
  if (!scene.window) GTEST_SKIP() << "no window could be opened"

}  // namespace

TEST(SdlScreenshot, WorldShapesAndUiPanel) {
  SKIP_WITHOUT_DISPLAY();
  // A red disc one unit across at world (1, 2): screen centre (305, 240), radius 40 px.
  scene.AddShape(MeshShape::Sphere, {1, 2, 0}, {1, 1}, scene.red);
  scene.AddShape(MeshShape::Box, {-1.2f, 0.5f, 0}, {2.4f, 0.35f}, Material::Create({0.55f, 0.6f, 0.68f, 1}), 20);
  scene.AddShape(MeshShape::Capsule, {1.0f, -0.6f, 0}, {0.35f, 2.0f}, Material::Create({0.98f, 0.78f, 0.2f, 1}), -35);
  scene.AddShape(MeshShape::Cup, {0, -3.2f, 0}, {2.2f, 1.6f}, Material::Create({0.454902f, 0.7960784f, 0.3215686f, 1}));
  scene.AddShape(MeshShape::Sphere, {-0.3f, -3.0f, 0}, {0.5f, 0.5f}, Material::Create({0.25f, 0.55f, 0.95f, 1}));
  scene.AddShape(MeshShape::Sphere, {0.3f, -3.0f, 0}, {0.5f, 0.5f}, Material::Create({0.6f, 0.6f, 0.62f, 1}));

  auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo->AddComponent<Canvas>();
  Canvas::ForceUpdateCanvases();
  auto* panelGo = GameObject::CreateWith<RectTransform>("Panel", canvasGo->transform());
  auto* panelRt = static_cast<RectTransform*>(panelGo->transform());
  panelRt->anchorMin = panelRt->anchorMax = {0.5f, 1.0f};
  panelRt->sizeDelta = {560, 140};
  panelRt->SetAnchoredPosition({0, -120});
  auto* panel = panelGo->AddComponent<Image>();
  panel->color = {0.25f, 0.47f, 0.85f, 1.0f};
  panel->cornerRadius = 36;
  auto* labelGo = GameObject::CreateWith<RectTransform>("Label", panelGo->transform());
  static_cast<RectTransform*>(labelGo->transform())->StretchToParent();
  auto* label = labelGo->AddComponent<Text>();
  label->text = "LEVEL 12  250 <sprite name=\"zuvo\">";
  label->fontSize = 56;
  label->bold = true;
  label->color = {1, 1, 1, 1};

  scene.engine.RunFrames(1);
  Png png(scene.Shoot("world_and_ui.png"));
  ASSERT_NE(png.s, nullptr);
  ASSERT_EQ(png.s->w, 450);
  ASSERT_EQ(png.s->h, 800);
  // Background, away from everything.
  EXPECT_TRUE(Near(png.At(20, 500), 252, 237, 204, 4));
  // The disc: red around its centre, background just outside its rim.
  auto c = png.At(312, 248);
  EXPECT_GT(c.r, 180);
  EXPECT_LT(c.g, 110);
  EXPECT_TRUE(Near(png.At(305 + 44, 240), 252, 237, 204, 4));
}
