#include <gtest/gtest.h>

#include "app/Script.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/UiTestScene.h"

namespace {

// The game's own script actions over a small screen: a button, and whatever a case puts over it.
struct ClickScene : UiTestScene {
  Button* send = AddButton("sendBtn", "Send", {360, 300});
  int clicks = 0;
  ClickScene() {
    engine.GetSystem<PointerRouter>();
    send->onClick.AddListener([this] { ++clicks; });
  }
  /// Runs the script until it quits or a second has passed; returns the exit code (-1 still running).
  int Run(const std::string& text, ScriptRunner*& runner) {
    std::optional<ScriptError> err;
    auto steps = ParseScript(text, "c.txt", err);
    EXPECT_FALSE(err);
    runner = &engine.GetSystem<ScriptRunner>();
    runner->Load(std::move(steps), "c.txt", MakeGameScriptActions(), true);
    engine.RunFor(1.0);
    return engine.quitRequested() ? engine.exitCode() : -1;
  }
};

}  // namespace

TEST(ScriptClick, PressesTheButtonsVisibleCentreThroughThePointer) {
  ClickScene s;
  ScriptRunner* runner = nullptr;
  // A second click waits for the first one's release: both land.
  EXPECT_EQ(s.Run("click sendBtn\nclick \"Send\"\n", runner), 0) << runner->failure();
  EXPECT_EQ(s.clicks, 2);
}

TEST(ScriptClick, FailsTheStepWhenAFingerCouldNotPressTheButton) {
  struct Case {
    const char* what;
    std::function<void(ClickScene&)> arrange;
    const char* says;
  } cases[] = {
      {"a panel over it", [](ClickScene& s) { s.AddImage("confirmScreen", nullptr, {360, 300}, {700, 400}); },
       "under \"confirmScreen\""},
      {"switched off", [](ClickScene& s) { s.send->SetInteractable(false); }, "not interactable"},
      {"off the screen",
       [](ClickScene& s) { UiTestScene::Place(s.send->gameObject(), {360, -400}, {200, 80}); }, "not on the screen"},
      {"scaled to nothing", [](ClickScene& s) { s.send->transform()->localScale = glm::vec3(0.0f); },
       "not on the screen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClickScene s;
    c.arrange(s);
    ScriptRunner* runner = nullptr;
    EXPECT_EQ(s.Run("wait 0.1\nclick sendBtn\n", runner), 4);
    EXPECT_EQ(s.clicks, 0);
    EXPECT_NE(runner->failure().find("c.txt:2"), std::string::npos) << runner->failure();
    EXPECT_NE(runner->failure().find(c.says), std::string::npos) << runner->failure();
  }
}

TEST(ScriptClick, APanelOverPartOfTheButtonLeavesItsCentre) {
  // Only what is on top at the centre counts; a half-covered button on the screen's edge is pressed at
  // the middle of its visible part.
  ClickScene s;
  UiTestScene::Place(s.send->gameObject(), {720, 300}, {200, 80});  // half off the right edge
  s.AddImage("strip", nullptr, {600, 380}, {200, 60});             // over its top edge only
  ScriptRunner* runner = nullptr;
  EXPECT_EQ(s.Run("click sendBtn\n", runner), 0) << runner->failure();
  EXPECT_EQ(s.clicks, 1);
}

TEST(ScriptClick, ClickifGoesOnWithoutAClickWhenTheButtonIsCovered) {
  ClickScene s;
  s.AddImage("panel", nullptr, {360, 300}, {700, 400});
  ScriptRunner* runner = nullptr;
  EXPECT_EQ(s.Run("clickif sendBtn\n", runner), 0) << runner->failure();
  EXPECT_EQ(s.clicks, 0);
}

// A script's screenshots go to the window its actions were made with, and only there: a run without a
// window says so, whatever window an earlier engine's script had.
TEST(ScriptScreenshot, GoesToTheWindowTheActionsWereMadeWithOnly) {
  std::vector<std::string> taken;
  auto run = [](ScreenshotTaker window) {
    Engine engine;
    std::optional<ScriptError> err;
    auto steps = ParseScript("screenshot shot.png\n", "s.txt", err);
    EXPECT_FALSE(err);
    auto& runner = engine.GetSystem<ScriptRunner>();
    runner.Load(std::move(steps), "s.txt", MakeGameScriptActions(std::move(window)), true);
    engine.RunFor(0.2);
    EXPECT_TRUE(engine.quitRequested());
    return runner.failure();
  };
  EXPECT_EQ(run([&](const std::string& path) {
              taken.push_back(path);
              return std::string();
            }),
            "");
  EXPECT_NE(run({}).find("screenshots need a window"), std::string::npos);
  EXPECT_EQ(taken, (std::vector<std::string>{"shot.png"}));
}
