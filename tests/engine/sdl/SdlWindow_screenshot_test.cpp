/*
 * Draws small scenes into a hidden window with SDL's software renderer, saves them as PNG files
 * and checks chosen pixels; it also tests event input and the clipboard. ScreenshotScene holds the
 * engine, the window and a camera. A drawing test adds objects, runs frames so that the window
 * draws them, then calls Shoot and reads the file back. The event test pushes SDL events into the
 * queue and runs a frame for the engine to take them in. The last test compares frames drawn step
 * by step with frames that a second window draws whole.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Render.h"
#include "engine/sdl/Clipboard.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "support/Png.h"

namespace {

// Screen 450 x 800; the camera shows 10 world units of height, so 80 pixels per unit and the world
// origin at the screen centre (225, 400).
struct ScreenshotScene {
  Engine engine;
  // Null when no window could be opened; SKIP_WITHOUT_DISPLAY checks this before a test goes on.
  std::unique_ptr<SdlWindow> window;
  std::shared_ptr<Material> red = Material::Create({0.93f, 0.22f, 0.2f, 1.0f}, "red");
  // Read before the constructor body opens the window, so that the destructor can put the global
  // screen size back for later tests.
  int savedW = Screen::width, savedH = Screen::height;

  ScreenshotScene() {
    window = SdlWindow::Open({.hidden = true, .renderDriver = "software"});
    if (!window) return;
    window->Attach(engine);
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    // Half the height in view: 5 units up and 5 down make the 10 that fill 800 pixels.
    cam->orthographicSize = 5.0f;
    cam->backgroundColor = {0.99f, 0.93f, 0.80f, 1.0f};
    // Stands back from the shapes, which the tests place at z = 0.
    cam->transform()->localPosition = {0, 0, -10};
  }

  // The window goes first, while the engine it was attached to still exists. The screen size is
  // restored after that, because a test may have resized the window and Screen is shared by the
  // whole process.
  ~ScreenshotScene() {
    window.reset();
    Screen::width = savedW;
    Screen::height = savedH;
  }

  // Places a shape in world units, turned about z by `zDegrees`. The renderer is returned so that
  // a test can later move, recolour or hide the object through it.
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

  /// An element under `parent` centred at canvas point `at` (the canvas centre is 0, 0).
  static GameObject* AddUi(const char* name, Transform* parent, glm::vec2 at, glm::vec2 size) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    // The cast holds because CreateWith was asked for a RectTransform as the object's transform.
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(at);
    return go;
  }

  // Writes what the window last drew to the screenshots folder of the build directory and returns
  // the path. A failed save is recorded as a test failure but does not stop the test, so callers
  // still get a path and must check that the picture loads.
  std::string Shoot(const std::string& name) {
    auto dir = std::filesystem::path(OVARO_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    auto path = (dir / name).string();
    auto saved = window->SaveScreenshot(path);
    EXPECT_TRUE(saved.ok()) << saved.error();
    return path;
  }
};

// A macro and not a function, because GTEST_SKIP returns from the function it stands in and
// `scene` has to live until the end of the test. DISPLAY is looked at first, so without one no
// engine or window is made.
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
  // Both anchors at the top centre make the position count from the canvas's upper edge, so -120
  // below lies 120 canvas units under it.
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

  // The objects reach the window only when a frame runs, so this has to come before Shoot.
  scene.engine.RunFrames(1);
  Png png(scene.Shoot("world_and_ui.png"));
  ASSERT_NE(png.s, nullptr);
  ASSERT_EQ(png.s->w, 450);
  ASSERT_EQ(png.s->h, 800);
  // Background, away from everything.
  EXPECT_TRUE(Near(png.At(20, 500), 252, 237, 204, 4));
  // The disc: red around its centre, background just outside its rim.
  auto c = png.At(312, 248);
  // The material's red is (237, 56, 51) in bytes; the loose bounds leave room for shading across
  // the disc.
  EXPECT_GT(c.r, 180);
  EXPECT_LT(c.g, 110);
  // 44 pixels from the centre is 4 beyond the rim. The camera's background (0.99, 0.93, 0.80)
  // times 255 gives (252, 237, 204).
  EXPECT_TRUE(Near(png.At(305 + 44, 240), 252, 237, 204, 4));
}

TEST(SdlScreenshot, SpritesFillsAndParticles) {
  SKIP_WITHOUT_DISPLAY();
  // A world background: a 2 x 64 picture from sky blue at the top to pale green at the bottom,
  // stretched over the whole view (10 world units high, 80 px each).
  std::vector<std::uint8_t> px;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 2; ++x) {
      // Runs from 0 in the first row to 1 in the last, so the colour goes from (120, 190, 240) to
      // (210, 230, 180).
      float k = static_cast<float>(y) / 63.0f;
      px.insert(px.end(), {static_cast<std::uint8_t>(120 + 90 * k), static_cast<std::uint8_t>(190 + 40 * k),
                           static_cast<std::uint8_t>(240 - 60 * k), 255});
    }
  auto* bg = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
  // Deferred: the renderer paints it when it first draws it.
  bg->sprite = Sprite::Create("bg", Texture::CreateDeferred(2, 64, [px] { return px; }), {0.5f, 0.5f}, 6.4f);
  // At 6.4 pixels per unit the picture is 10 units high but only 2 / 6.4 = 0.3125 wide. Twenty
  // times that is 6.25 units, which covers the 450 / 80 = 5.625 in view.
  bg->transform()->localScale = {20.0f, 1.0f, 1.0f};
  bg->sortingOrder = -10;

  auto* fx = GameObject::Create("fx");
  fx->transform()->localPosition = {0, 3, 0};
  auto* burst = fx->AddComponent<ParticleSystem>();
  burst->startColor = {1.0f, 0.55f, 0.2f, 1.0f};
  burst->Play();

  auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo->AddComponent<Canvas>();
  Canvas::ForceUpdateCanvases();
  // Canvas scale 0.625: canvas point (x, y) is screen pixel (225 + 0.625x, 400 - 0.625y).
  auto* track = ScreenshotScene::AddUi("Track", canvasGo->transform(), {0, 300}, {480, 48})->AddComponent<Image>();
  track->color = {0.82f, 0.84f, 0.88f, 1};
  track->cornerRadius = 24;
  auto* bar = ScreenshotScene::AddUi("Bar", track->transform(), {0, 0}, {480, 48})->AddComponent<Image>();
  bar->color = {0.35f, 0.78f, 0.36f, 1};
  bar->cornerRadius = 24;
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  // The bar spans screen x from 75 to 375, so half of it ends at 225 and the track behind shows
  // from there on.
  bar->SetFillAmount(0.5f);

  auto disc = Texture::Create(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Distance from the middle of the 64 x 64 picture, which lies between pixels 31 and 32 on
      // both axes.
      float d = std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f);
      auto i = static_cast<std::size_t>((y * 64 + x) * 4);
      // White, so that the image's own colour alone decides what is seen.
      disc->rgba[i] = disc->rgba[i + 1] = disc->rgba[i + 2] = 255;
      // Alpha fades over the last pixel of the radius: full up to a distance of 31, half at 31.5
      // and none from 32 on, which gives the disc a smooth edge.
      disc->rgba[i + 3] = static_cast<std::uint8_t>(std::clamp(32.0f - d, 0.0f, 1.0f) * 255);
    }
  auto* timer = ScreenshotScene::AddUi("Timer", canvasGo->transform(), {0, -100}, {200, 200})->AddComponent<Image>();
  timer->sprite = Sprite::Create("disc", disc);
  timer->color = {0.98f, 0.6f, 0.15f, 1};
  timer->type = Image::Type::Filled;
  timer->fillMethod = Image::FillMethod::Radial360;
  timer->fillOrigin = 2;  // top
  timer->fillClockwise = true;
  // The timer is centred at screen point (225, 462.5) with a radius of 62.5 pixels. The three
  // points checked below lie about 30 pixels off the centre on each axis, well inside the disc, in
  // three different quarters.
  timer->SetFillAmount(0.25f);

  auto* caption = ScreenshotScene::AddUi("Caption", canvasGo->transform(), {0, -400}, {600, 160})->AddComponent<Text>();
  caption->text = "Pull the pins to drop every ball into the cup!";
  caption->fontSize = 44;

  scene.engine.RunFrames(4);
  Png png(scene.Shoot("fills_and_sprites.png"));
  ASSERT_NE(png.s, nullptr);
  // The background picture: bluer at the top, greener at the bottom.
  EXPECT_TRUE(bg->sprite->texture->painted());
  // Both points are near the left edge, clear of the canvas elements. Blue is about 239 at the top
  // and 181 at the bottom, red about 121 and 208, so the margins of 40 and 60 are met with room to
  // spare.
  auto top = png.At(20, 20), bottom = png.At(20, 780);
  EXPECT_GT(top.b, bottom.b + 40);
  EXPECT_GT(bottom.r, top.r + 60);
  // Half a bar: green on the left half of the track, the track's grey on the right.
  EXPECT_TRUE(Near(png.At(120, 212), 89, 199, 92));
  // The track's colour (0.82, 0.84, 0.88) times 255, rounded.
  EXPECT_TRUE(Near(png.At(330, 212), 209, 214, 224));
  // A quarter of the timer from the top, clockwise: the upper right quarter only.
  EXPECT_TRUE(Near(png.At(255, 432), 250, 153, 38));
  // Here the wide tolerance makes the check stricter: the unfilled quarters must be far from the
  // timer's orange, not just slightly off it.
  EXPECT_FALSE(Near(png.At(195, 432), 250, 153, 38, 60));
  EXPECT_FALSE(Near(png.At(255, 492), 250, 153, 38, 60));
}

namespace {
// Notes the callbacks in the order they arrive, so that a test can compare the whole sequence and
// catch repeats.
struct FocusRecorder : Behaviour {
  std::vector<std::string> calls;
  void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "unfocus"); }
  void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
};

// SDL copies the event into its queue, so a local one will do. SDL_PushEvent returns 1 only when
// the event was queued; 0 means that a filter dropped it, and that fails here too.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event WindowEvent(Uint8 which) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = which;
  return e;
}

// SDL numbers the left button 1, while the game's Input calls it 0, so this event is the one that
// GetMouseButtonDown(0) should see.
SDL_Event MouseButton(bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
}  // namespace

TEST(SdlEvents, PointerFocusAndQuitReachTheEngine) {
  SKIP_WITHOUT_DISPLAY();
  auto* rec = GameObject::Create("rec")->AddComponent<FocusRecorder>();
  scene.engine.RunFrames(1);

  // Window pixels have y down; the game's screen points have their origin at the bottom-left.
  Push(MouseButton(true, 100, 700));
  scene.engine.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The screen is 800 high, so window y 700 becomes 800 - 700 = 100.
  EXPECT_EQ(glm::vec2(Input::mousePosition()), glm::vec2(100, 100));
  Push(MouseButton(false, 110, 690));
  scene.engine.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(glm::vec2(Input::mousePosition()), glm::vec2(110, 110));

  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  // A second loss in a row must not be reported again: the expected list holds a single unfocus
  // and pause.
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  scene.engine.RunFrames(1);
  // The order is part of the check: focus goes before the pause, and the resume comes before focus
  // returns.
  EXPECT_EQ(rec->calls, (std::vector<std::string>{"unfocus", "pause", "resume", "focus"}));

  // A resized window resizes the game's screen, and drawing follows it.
  SDL_SetWindowSize(scene.window->sdlWindow(), 600, 900);
  // The desktop may apply the new size late, and the engine learns of it only while running a
  // frame. So both are given up to 20 rounds, ending as soon as the width has changed.
  for (int i = 0; i < 20 && Screen::width != 600; ++i) {
    SDL_Delay(10);
    scene.engine.RunFrames(1);
  }
  EXPECT_EQ(Screen::width, 600);
  EXPECT_EQ(Screen::height, 900);
  EXPECT_EQ(scene.window->size(), glm::ivec2(600, 900));

  // Checked first, so that the request seen later can only come from the SDL_QUIT event.
  EXPECT_FALSE(scene.engine.quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  scene.engine.RunFrames(1);
  EXPECT_TRUE(scene.engine.quitRequested());
  EXPECT_EQ(scene.engine.exitCode(), 0);
}

TEST(SdlClipboard, GoesThroughTheDesktopWhileAWindowIsOpen) {
  SKIP_WITHOUT_DISPLAY();
  Clipboard::Set("WALLET-ADDRESS-27");
  EXPECT_EQ(Clipboard::Get(), "WALLET-ADDRESS-27");
  // Asks SDL directly, which shows that the text left the Clipboard class. The returned string
  // belongs to the caller and must be released with SDL_free.
  char* desktop = SDL_GetClipboardText();
  EXPECT_STREQ(desktop, "WALLET-ADDRESS-27");
  SDL_free(desktop);
}

namespace {
// Pixels that differ between two screenshots of the same size (all of them when the sizes differ).
long DifferentPixels(const Png& a, const Png& b) {
  // A missing picture or a different size gives -1, which passes neither a check for exactly 0 nor
  // one for more than 0.
  if (!a.s || !b.s || a.s->w != b.s->w || a.s->h != b.s->h) return -1;
  long n = 0;
  for (int y = 0; y < a.s->h; ++y)
    for (int x = 0; x < a.s->w; ++x) {
      const SDL_Color p = a.At(x, y), q = b.At(x, y);
      // Counts a pixel once however many of its channels differ; alpha is not compared.
      n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  return n;
}
}  // namespace

// The window draws only what changed since the last frame (a moved shape inside its own pixels, the rest
// from the first changed item on, nothing at all when nothing changed). Each change must show, and show
// exactly as a frame drawn whole from nothing shows it.
TEST(SdlScreenshot, AFrameDrawnFromTheLastOneEqualsOneDrawnWhole) {
  SKIP_WITHOUT_DISPLAY();
  std::vector<std::uint8_t> px;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 2; ++x) px.insert(px.end(), {static_cast<std::uint8_t>(100 + 2 * y), 190, 230, 255});
  auto* bg = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
  bg->sprite = Sprite::Create("bg", Texture::Create(2, 64, px), {0.5f, 0.5f}, 6.4f);
  bg->transform()->localScale = {20.0f, 1.0f, 1.0f};
  bg->sortingOrder = -10;
  scene.AddShape(MeshShape::Box, {0, 1.5f, 0}, {4.0f, 0.3f}, Material::Create({0.45f, 0.5f, 0.6f, 1}));
  auto* ball = scene.AddShape(MeshShape::Sphere, {-1, -1, 0}, {0.5f, 0.5f}, scene.red);
  auto* cup = scene.AddShape(MeshShape::Cup, {0, -3.2f, 0}, {2.2f, 1.6f}, Material::Create({0.45f, 0.8f, 0.32f, 1}));

  auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo->AddComponent<Canvas>();
  auto* label = ScreenshotScene::AddUi("Label", canvasGo->transform(), {0, 500}, {600, 100})->AddComponent<Text>();
  label->text = "LEVEL 12";
  label->fontSize = 56;
  auto picture = Texture::Create(8, 8);
  std::fill(picture->rgba.begin(), picture->rgba.end(), std::uint8_t{255});
  auto* icon = ScreenshotScene::AddUi("Icon", canvasGo->transform(), {250, -450}, {96, 96})->AddComponent<Image>();
  icon->sprite = Sprite::Create("icon", picture);
  // Drawn over the ball's path, so a moved ball is drawn under it again.
  auto* panel = ScreenshotScene::AddUi("Panel", canvasGo->transform(), {-200, 160}, {160, 60})->AddComponent<Image>();
  panel->color = {0.2f, 0.3f, 0.9f, 0.6f};
  panel->cornerRadius = 20;
  scene.engine.RunFrames(2);

  // One edit to the world: its name for failure messages, the edit itself, and whether the picture
  // must look different from the one before.
  struct Change {
    const char* what;
    std::function<void()> make;
    bool shows;
  };
  // The edits add up, so their order matters. The background has to move up 0.25 units first,
  // leaving a strip 20 pixels high at the bottom, before the camera's colour can show there; the
  // cup has to go before it can come back.
  const std::vector<Change> changes = {
      {"nothing", [] {}, false},
      {"a ball moves a little, under a see-through panel", [&] { ball->transform()->localPosition = {-0.9f, -0.5f, 0}; }, true},
      {"the ball moves back", [&] { ball->transform()->localPosition = {-1, -1, 0}; }, true},
      {"a label's text", [&] { label->text = "LEVEL 13"; }, true},
      {"a picture's pixels, in place", [&] {
         std::fill(picture->rgba.begin(), picture->rgba.end(), std::uint8_t{40});
         // The texture object is still the same one, so this call is what tells the renderer that
         // its pixels are new.
         picture->MarkChanged();
       }, true},
      {"the background moves", [&] { bg->transform()->localPosition = {0, 0.25f, 0}; }, true},
      {"the camera's colour, under the strip the background left", [&] {
         Camera::main()->backgroundColor = {0.2f, 0.2f, 0.2f, 1};
       }, true},
      {"a shape's colour, through its property block", [&] {
         MaterialPropertyBlock block;
         block.SetColor({0.9f, 0.4f, 0.8f, 1});
         // Recolours the cup through its renderer while its material is left as it was.
         cup->SetPropertyBlock(block);
       }, true},
      {"an object goes", [&] { cup->gameObject()->SetActive(false); }, true},
      {"an object comes back", [&] { cup->gameObject()->SetActive(true); }, true},
      {"a colour of the first world object", [&] { bg->color = {1, 0.8f, 0.8f, 1}; }, true},
  };
  // A second window, never attached, draws each frame whole from the same world for reference.
  auto reference = SdlWindow::Open({.hidden = true, .renderDriver = "software"});
  ASSERT_NE(reference, nullptr);
  // Path of the picture taken before the current change; the loop moves it on each round.
  std::string last = scene.Shoot("kept_start.png");
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(changes[i].what);
    changes[i].make();
    scene.engine.RunFrames(1);
    const std::string kept = scene.Shoot("kept_" + std::to_string(i) + ".png");
    // No frame runs between the two pictures, so both windows show the same state of the world.
    reference->RedrawWhole();
    const std::string whole = ShootWindow(*reference, "whole_" + std::to_string(i) + ".png");
    Png before(last), now(kept), reference(whole);
    // Not one pixel may differ, which is a fair demand because both windows use the software
    // renderer.
    EXPECT_EQ(DifferentPixels(now, reference), 0);
    if (changes[i].shows) {
      EXPECT_GT(DifferentPixels(now, before), 0);
    } else {
      EXPECT_EQ(DifferentPixels(now, before), 0);
    }
    last = kept;
  }
}
