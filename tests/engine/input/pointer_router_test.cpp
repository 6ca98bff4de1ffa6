#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/UiTestScene.h"

namespace {
struct MouseRecorder : Behaviour {
  std::vector<std::string>* log = nullptr;
  void OnMouseDown() override { log->push_back("down " + gameObject()->name); }
  void OnMouseUp() override { log->push_back("up " + gameObject()->name); }
};

// A button at the centre and a "pin" collider object everywhere the picker looks.
struct RouterTest : ::testing::Test {
  RouterTest() {
    s.engine.GetSystem<PointerRouter>();
    pin->AddComponent<MouseRecorder>()->log = &log;
    PointerRouter::SetColliderPicker([this](glm::vec2) { return pin; });
    button->onClick.AddListener([this] { log.push_back("click"); });
  }

  void Frame() { s.engine.Frame(1.0f / 60.0f); }

  UiTestScene s;
  GameObject* pin = GameObject::Create("pin");
  Button* button = s.AddButton("ok", "OK", {360, 640});
  std::vector<std::string> log;
};
}  // namespace

TEST_F(RouterTest, PressOnAButtonGoesToTheUiNotToTheColliderBehindIt) {
  Input::FeedMouse(360, 640, true);
  Input::FeedMouse(365, 645, false);  // press and release within one frame still click
  Frame();
  EXPECT_EQ(log, std::vector<std::string>{"click"});
}

TEST_F(RouterTest, PressOffTheUiGoesToTheColliderWhichGetsTheReleaseWherever) {
  Input::FeedMouse(50, 50, true);
  Frame();
  Input::FeedMouse(360, 640, true);  // dragged over the button: a move, not a press
  Frame();
  Input::FeedMouse(360, 640, false);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"down pin", "up pin"}));
}

TEST_F(RouterTest, NonInteractableButtonLetsThePressThroughToTheCollider) {
  button->SetInteractable(false);
  Input::FeedMouse(360, 640, true);
  Input::FeedMouse(360, 640, false);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"down pin", "up pin"}));
}

TEST_F(RouterTest, KeysAndTextReachTheFocusedFieldInOrder) {
  auto* image = s.AddImage("field", nullptr, {360, 200}, {300, 80});
  auto* field = image->gameObject()->AddComponent<InputField>();
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
  Input::FeedMouse(360, 200, true);
  Input::FeedMouse(360, 200, false);
  Input::FeedText("ab");
  Input::FeedKey(KeyCode::Backspace, true);
  Input::FeedKey(KeyCode::Backspace, false);
  Input::FeedText("c");
  Input::FeedKey(KeyCode::Return, true);
  Frame();
  EXPECT_EQ(ended, "ac");
  EXPECT_TRUE(log.empty());
}

// The picker is its engine's: one left by an earlier engine (a finished level play, a closed game)
// would hand the next engine's presses an object that no longer exists.
TEST(PointerRouterPicker, GoesWithItsEngine) {
  int asked = 0;
  {
    Engine first;
    PointerRouter::SetColliderPicker([&asked](glm::vec2) -> GameObject* {
      ++asked;
      return nullptr;
    });
  }
  Engine second;
  second.GetSystem<PointerRouter>();
  Input::FeedMouse(10, 20, true);
  second.Frame(1.0f / 60.0f);
  Input::FeedMouse(10, 20, false);
  second.Frame(1.0f / 60.0f);
  EXPECT_EQ(asked, 0);
}

// Input is each engine's own: a press fed to an engine that never read it, or a finger and a key that
// an engine ended with held, never reach the next engine, with or without a router in either.
TEST(Input, WhatAnEngineWasFedNeverReachesTheNextOne) {
  const struct {
    const char* what;
    bool router;
    int frames;  // run after feeding: 0 leaves the press unread
  } cases[] = {
      {"fed, never read", false, 0},
      {"held when the engine ended", false, 1},
      {"held, with a router", true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      Engine earlier;
      if (c.router) earlier.GetSystem<PointerRouter>();
      Input::FeedMouse(10, 20, true);
      Input::FeedKey(KeyCode::Space, true);
      Input::FeedText("a");
      earlier.RunFrames(c.frames);
    }
    Engine next;
    next.GetSystem<PointerRouter>();
    next.RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mousePosition().x, 0.0f);
    // A release of the key the earlier engine saw pressed is nothing to this one.
    Input::FeedKey(KeyCode::Space, false);
    next.RunFrames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  }
}

TEST(Input, StateIsLatchedPerFrameAndWentDownLastsOneFrame) {
  Engine e;
  e.GetSystem<PointerRouter>();
  struct Reader : Behaviour {
    std::vector<std::string> seen;
    void Update() override {
      std::string s;
      if (Input::GetKeyDown(KeyCode::Space)) s += "space ";
      if (Input::GetKey(KeyCode::Space)) s += "held ";
      if (Input::GetMouseButtonDown(0)) s += "press ";
      if (Input::GetMouseButtonUp(0)) s += "release ";
      s += std::to_string(Input::touchCount()) + " " + std::to_string(static_cast<int>(Input::mousePosition().x));
      seen.push_back(s);
    }
  };
  auto* reader = GameObject::Create("r")->AddComponent<Reader>();
  Input::FeedKey(KeyCode::Space, true);
  Input::FeedMouse(10, 20, true);
  Input::FeedMouse(30, 20, true);
  e.Frame(1.0f / 60);
  e.Frame(1.0f / 60);
  Input::FeedMouse(40, 20, false);
  Input::FeedKey(KeyCode::Space, false);
  e.Frame(1.0f / 60);
  e.Frame(1.0f / 60);
  EXPECT_EQ(reader->seen, (std::vector<std::string>{"space held press 1 30", "held 1 30", "release 1 40", "0 40"}));
}
