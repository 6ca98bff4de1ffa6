/*
 * Exercises the UI system through its calls: rectangles after layout, the draw list and raycasts,
 * button clicks, text editing, the vertical layout group and the slider. The tests build elements
 * in a UiTestScene, drive them with pointer, typing or setter calls, and read back rectangles,
 * names or the values that listeners recorded. No frames are run in between, so the order of calls
 * inside a test is the order of events. ButtonTest and InputFieldTest hold the set-up their groups
 * share.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTestScene.h"

namespace {
// Names come in draw order, from the back to the front, so a later name is painted over an earlier
// one where the two overlap.
std::vector<std::string> DrawnNames(UiSystem& ui) {
  std::vector<std::string> names;
  for (auto& item : ui.CollectDrawList()) names.push_back(item.graphic->gameObject()->name);
  return names;
}
}  // namespace

// Second case traced: the canvas stays 720 x 1280 units at scale 0.5, the top-left anchor is (0,
// 1280), and (60, -60) from it puts the centre at (60, 1220). The box then starts at (10, 1170)
// units, which is (5, 585) on screen, 50 pixels wide. In the fourth the canvas is 1000 units wide,
// so the centre is (940, 60) and the box starts at (890, 10).
TEST(UiLayout, AnchorsPlaceRectsOnScreenAtAnyCanvasScale) {
  struct Case {
    int screenW, screenH;
    glm::vec2 anchor, anchored;
    UiRect expected;  // screen pixels
  };
  // A 100 x 100 element at 60 units in from a corner or the centre. 360 x 640 halves the canvas; a
  // wider 1000 x 1280 screen keeps scale 1 and widens the canvas, so the top-left stays in its corner.
  const Case cases[] = {
      {720, 1280, {0, 1}, {60, -60}, {10, 1170, 100, 100}},
      {360, 640, {0, 1}, {60, -60}, {5, 585, 50, 50}},
      {1000, 1280, {0, 1}, {60, -60}, {10, 1170, 100, 100}},
      {1000, 1280, {1, 0}, {-60, 60}, {890, 10, 100, 100}},
      {1000, 1280, {0.5f, 0.5f}, {0, 0}, {450, 590, 100, 100}},
  };
  for (const auto& c : cases) {
    // A new scene for each case: its destructor restores the screen size that the case is about to
    // change.
    UiTestScene s;
    Screen::width = c.screenW;
    Screen::height = c.screenH;
    Canvas::ForceUpdateCanvases();
    auto* go = GameObject::CreateWith<RectTransform>("e", s.canvas);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->anchorMin = rt->anchorMax = c.anchor;
    rt->sizeDelta = {100, 100};
    rt->SetAnchoredPosition(c.anchored);
    s.ui.UpdateLayout();
    UiRect r = rt->WorldRect();
    SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
    EXPECT_NEAR(r.x, c.expected.x, 1e-3);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3);
    // The anchored position stays in canvas units, so it reads back the same whatever the scale.
    EXPECT_NEAR(rt->anchoredPosition().x, c.anchored.x, 1e-3);
  }
}

// A pass over a tree lays each rectangle out from its parent's, top down (the banner clearance does so
// every frame): each object's world rectangle must come out as its own WorldRect() to the bit, through
// rotated, scaled and stretched parents and a plain Transform between them.
TEST(UiLayout, ATopDownPassGivesEachWorldRectToTheBit) {
  UiTestScene s;
  auto* panel = s.AddImage("panel", nullptr, {333.3f, 611.7f}, {401.5f, 213.25f});
  panel->transform()->localRotation = glm::angleAxis(glm::radians(17.0f), glm::vec3(0, 0, 1));
  panel->transform()->localScale = {0.83f, 1.07f, 1.0f};
  auto* fill = GameObject::CreateWith<RectTransform>("fill", panel->transform());
  auto* fillRt = static_cast<RectTransform*>(fill->transform());
  fillRt->anchorMin = {0.1f, 0.25f};
  fillRt->anchorMax = {0.9f, 0.7f};
  fillRt->sizeDelta = {-7.3f, 3.1f};
  fillRt->localPosition = {12.7f, -4.9f, 0.0f};
  auto* plain = GameObject::Create("plain", fill->transform());
  plain->transform()->localPosition = {-3.3f, 9.1f, 0.0f};
  plain->transform()->localScale = glm::vec3(1.3f);
  auto* leaf = GameObject::CreateWith<RectTransform>("leaf", plain->transform());
  auto* leafRt = static_cast<RectTransform*>(leaf->transform());
  leafRt->sizeDelta = {41.9f, 17.3f};
  leafRt->pivot = {0.2f, 0.9f};
  leafRt->localRotation = glm::angleAxis(glm::radians(-31.0f), glm::vec3(0, 0, 1));
  s.ui.UpdateLayout();

  const auto* top = static_cast<const RectTransform*>(panel->transform());
  const RectTransform* canvas = top->parentRect();
  // Only the top rectangle asks for its full matrix. Each one below multiplies its local matrix
  // onto the product so far, from the left, because regrouping floating-point products can change
  // the last bits and the comparison below is exact.
  glm::mat4 world = top->localToWorldMatrix();
  UiRect local = top->RectIn(canvas ? canvas->rect().size() : glm::vec2(0.0f));
  struct Step {
    const RectTransform* rt;
    glm::mat4 world;
    UiRect local;
  };
  std::vector<Step> steps{{top, world, local}};
  world = world * fillRt->localMatrix();
  // On the right, local is still the panel's rectangle, whose size the fill stretches against;
  // only after that is it replaced by the fill's own.
  local = fillRt->RectIn(local.size());
  steps.push_back({fillRt, world, local});
  world = world * plain->transform()->localMatrix() * leafRt->localMatrix();
  // The plain Transform offers no rectangle to anchor to, so the parent size is zero and the
  // leaf's size comes from its sizeDelta alone.
  steps.push_back({leafRt, world, leafRt->RectIn({0.0f, 0.0f})});  // under a plain Transform
  for (const auto& step : steps) {
    SCOPED_TRACE(step.rt->gameObject()->name);
    const UiRect want = step.rt->WorldRect(), got = RectTransform::WorldBounds(step.world, step.local);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
  }
}

TEST(UiLayout, StretchedChildFollowsParentAndScaledToZeroIsNotHit) {
  UiTestScene s;
  auto* panel = s.AddImage("panel", nullptr, {360, 640}, {400, 200});
  auto* fill = GameObject::CreateWith<RectTransform>("fill", panel->transform());
  static_cast<RectTransform*>(fill->transform())->StretchToParent();
  fill->AddComponent<Image>();
  UiRect r = static_cast<RectTransform*>(fill->transform())->WorldRect();
  // The panel is 400 wide around x = 360, so its left edge is at 160, and the stretched child must
  // share it.
  EXPECT_FLOAT_EQ(r.x, 160);
  EXPECT_FLOAT_EQ(r.width, 400);
  EXPECT_EQ(s.ui.Raycast({200, 640})->gameObject(), fill);
  panel->transform()->localScale = glm::vec3(0.0f);  // popping in from nothing
  // The point is the panel's own centre, which would still be hit at any visible size; at scale
  // zero neither the panel nor its child may take it.
  EXPECT_EQ(s.ui.Raycast({360, 640}), nullptr);
}

TEST(UiDrawList, HierarchyOrderWithLaterSiblingsOnTopAndHiddenLeftOut) {
  UiTestScene s;
  auto* back = s.AddImage("back", nullptr, {360, 640}, {720, 1280});
  // The x ranges are chosen so that each raycast below picks out one overlap: a covers 200 to 400,
  // a1 250 to 350 and b 260 to 460. So x = 300 lies in all three, 255 in a and a1 only, and 215 in
  // a alone, with back behind them throughout.
  auto* a = s.AddImage("a", nullptr, {300, 640}, {200, 200});
  s.AddImage("a1", a->transform(), {300, 640}, {100, 100});
  auto* b = s.AddImage("b", nullptr, {360, 640}, {200, 200});
  auto* hidden = s.AddImage("hidden", nullptr, {360, 640}, {300, 300});
  hidden->gameObject()->SetActive(false);
  auto* off = s.AddImage("off", nullptr, {360, 640}, {300, 300});
  off->SetEnabled(false);

  EXPECT_EQ(DrawnNames(s.ui), (std::vector<std::string>{"back", "a", "a1", "b"}));
  EXPECT_EQ(s.ui.Raycast({300, 640}), b);  // b is over a1 and back; hidden and disabled take nothing
  EXPECT_EQ(s.ui.Raycast({255, 640})->gameObject()->name, "a1");
  // As first sibling b goes beneath back as well, so a1 becomes the topmost image at x = 300.
  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(s.ui.Raycast({300, 640})->gameObject()->name, "a1");
  a->raycastTarget = false;
  EXPECT_EQ(s.ui.Raycast({215, 640}), back);  // a lets the pointer through to what is under it
}

TEST(UiDrawList, CanvasGroupAlphaAndPressedTintReachTheColour) {
  UiTestScene s;
  auto* button = s.AddButton("ok", "OK", {360, 640});
  // The group sits on the canvas object, above the button in the hierarchy, so its alpha has to be
  // handed down to reach the button's graphics.
  s.canvasObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
  ASSERT_TRUE(s.ui.PointerDown({360, 640}));
  auto items = s.ui.CollectDrawList();
  // One item for the button's image and one for its label. The parent is drawn first, so index 0
  // is the image that carries the pressed tint.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FLOAT_EQ(items[0].color.r, button->pressedColor.r);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
}

struct ButtonTest : ::testing::Test {
  UiTestScene s;
  // Built by a call on s, so it has to stay declared after it.
  Button* button = s.AddButton("play", "Play", {360, 640});
  int clicks = 0;
  void SetUp() override {
    button->onClick.AddListener([this] { ++clicks; });
  }
  // Press and release follow each other with no layout or frame between them; two different points
  // stand for a drag.
  void Tap(glm::vec2 down, glm::vec2 up) {
    s.ui.PointerDown(down);
    s.ui.PointerUp(up);
  }
};

TEST_F(ButtonTest, ClicksOnReleaseOverItselfOnlyIncludingThroughItsLabel) {
  Tap({360, 640}, {370, 650});  // the label child takes the hit; the button above it gets the click
  EXPECT_EQ(clicks, 1);
  Tap({360, 640}, {100, 100});  // moved off before release
  EXPECT_EQ(clicks, 1);
  Tap({100, 100}, {360, 640});  // began elsewhere
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  Tap({360, 640}, {360, 640});
  // A click made from code obeys the interactable flag too, and its return value says whether the
  // button took it.
  EXPECT_FALSE(UiSystem::Click(button));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, HiddenDuringThePressDoesNotClick) {
  s.ui.PointerDown({360, 640});
  button->gameObject()->SetActive(false);
  s.ui.PointerUp({360, 640});
  EXPECT_EQ(clicks, 0);
  // Lookup by name passes over inactive buttons, so a hidden button cannot be found and clicked
  // that way.
  EXPECT_EQ(s.ui.FindButtonByName("play"), nullptr);
}

TEST_F(ButtonTest, RemoveAllListenersReplacesTheHandler) {
  int other = 0;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([&] { ++other; });
  // The label text sits on a child object, so the search has to lead from the Text back to the
  // button that owns it.
  EXPECT_TRUE(UiSystem::Click(s.ui.FindButtonByLabel("Play")));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(other, 1);
}

TEST_F(ButtonTest, ThrowingHandlerIsLoggedAndStopsOnlyThatClick) {
  ScopedLogRecorder log;
  button->onClick.AddListener([] { throw std::runtime_error("boom"); });
  // Click still returns true although a handler throws: the exception ends in the log as an error
  // and does not reach the caller.
  EXPECT_TRUE(UiSystem::Click(s.ui.FindButtonByName("play")));
  EXPECT_TRUE(log->Contains("boom", LogLevel::Error));
  EXPECT_TRUE(UiSystem::Click(button));
  // The counting listener from SetUp is still registered beside the throwing one and has run on
  // both clicks.
  EXPECT_EQ(clicks, 2);
}

struct InputFieldTest : ::testing::Test {
  UiTestScene s;
  InputField* field = nullptr;
  Text* label = nullptr;
  std::vector<std::string> changes, ends;
  std::vector<KeyboardStatus> statuses;
  // The image gives the field an area the pointer can hit, and the label shows its text. The three
  // listeners append to vectors, so a test can check the order and number of calls as well as
  // their values.
  void SetUp() override {
    auto* image = s.AddImage("field", nullptr, {360, 640}, {400, 80});
    field = image->gameObject()->AddComponent<InputField>();
    auto* text = GameObject::CreateWith<RectTransform>("Text", image->transform());
    label = text->AddComponent<Text>();
    field->SetTextComponent(label);
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    field->onTouchScreenKeyboardStatusChanged.AddListener([this](KeyboardStatus k) { statuses.push_back(k); });
  }
};

TEST_F(InputFieldTest, CancelPutsBackTheTextFromBeforeTheEditWithoutAChangeCall) {
  // Set before the field gains focus, so "ab" is the text that cancelling must return to. Typing c
  // and d and then one backspace leaves "abc" in between.
  field->SetText("ab");
  s.ui.PointerDown({360, 640});
  s.ui.PointerUp({360, 640});
  ASSERT_EQ(s.ui.focusedField(), field);
  s.ui.TypeText("c");
  s.ui.TypeText("d");
  s.ui.Backspace();
  EXPECT_EQ(label->text, "abc");
  // Drops the calls recorded so far, so that the check for none below covers the cancel alone.
  changes.clear();
  s.ui.CancelEdit();
  EXPECT_EQ(field->text(), "ab");
  EXPECT_EQ(label->text, "ab");
  EXPECT_TRUE(changes.empty());
  // Cancelling still ends the edit, and the end call carries the restored text, not the typed one.
  EXPECT_EQ(ends, std::vector<std::string>{"ab"});
  EXPECT_EQ(statuses, (std::vector<KeyboardStatus>{KeyboardStatus::Visible, KeyboardStatus::Canceled}));
  EXPECT_EQ(s.ui.focusedField(), nullptr);
  s.ui.TypeText("x");  // no longer focused
  EXPECT_EQ(field->text(), "ab");
}

TEST_F(InputFieldTest, DoneAndPressingElsewhereKeepTheTypedText) {
  field->ActivateInputField();
  s.ui.TypeText("hé");
  s.ui.Backspace();  // removes the whole two-byte character
  s.ui.SubmitEdit();
  EXPECT_EQ(ends, std::vector<std::string>{"h"});
  // Focusing the field again keeps its text, so the next edit starts from "h" and typing "i" gives
  // "hi".
  field->ActivateInputField();
  s.ui.TypeText("i");
  // This point lies outside the field, which covers x 160 to 560 and y 600 to 680. The press alone
  // ends the edit, with no release needed.
  s.ui.PointerDown({10, 10});
  EXPECT_EQ(ends, (std::vector<std::string>{"h", "hi"}));
  EXPECT_EQ(statuses.back(), KeyboardStatus::LostFocus);
}

TEST_F(InputFieldTest, IntegerFieldKeepsDigitsAndALeadingMinus) {
  field->contentType = InputField::ContentType::IntegerNumber;
  struct Case {
    std::vector<std::string> typed;
    std::string expected;
  };
  // Each string is a separate TypeText call, so a piece is judged against the text already there:
  // "-" is kept in an empty field but dropped after "5". In "--7" the second minus is no longer
  // leading and goes.
  const Case cases[] = {
      {{"12a3"}, "123"}, {{"-", "5"}, "-5"}, {{"5", "-"}, "5"}, {{"1.5"}, "15"}, {{" 2\n"}, "2"}, {{"--7"}, "-7"},
  };
  for (const auto& c : cases) {
    field->SetText("");
    field->ActivateInputField();
    for (auto& t : c.typed) s.ui.TypeText(t);
    s.ui.SubmitEdit();
    EXPECT_EQ(field->text(), c.expected) << c.typed.front();
  }
  // Text set from code passes through the same filter as typed text.
  field->SetText("4x2");
  EXPECT_EQ(field->text(), "42");
}

TEST(UiLayoutGroup, StacksActiveRowsFromTheTopAndFitsTheHeight) {
  UiTestScene s;
  auto* list = GameObject::CreateWith<RectTransform>("list", s.canvas);
  auto* listRect = UiTestScene::Place(list, {360, 640}, {400, 10});
  // Set after Place, so the point (360, 640) is now the middle of the top edge, and changing the
  // height leaves that edge where it is.
  listRect->pivot = {0.5f, 1.0f};  // grows downwards from its top edge
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->spacing = 10;
  group->paddingTop = 5;
  group->fitHeight = true;
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 3; ++i) {
    auto* row = GameObject::CreateWith<RectTransform>("row" + std::to_string(i), list->transform());
    rows.push_back(static_cast<RectTransform*>(row->transform()));
    rows.back()->sizeDelta = {50, 40};
  }
  rows[1]->gameObject()->SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(listRect);
  // Padding 5, two rows of 40 and one gap of 10 make 95. The inactive middle row adds neither its
  // height nor a second gap.
  EXPECT_FLOAT_EQ(listRect->rect().height, 5 + 40 + 10 + 40);
  UiRect first = rows[0]->WorldRect(), third = rows[2]->WorldRect();
  EXPECT_FLOAT_EQ(first.y + first.height, 640 - 5);
  // The rows ask for a width of 50 in sizeDelta, but the group gives them the full width of the
  // list.
  EXPECT_FLOAT_EQ(first.width, 400);
  EXPECT_FLOAT_EQ(third.y + third.height, first.y - 10);
}

TEST(UiSlider, ClampsAndDrivesTheFillAnchor) {
  UiTestScene s;
  auto* go = GameObject::CreateWith<RectTransform>("bar", s.canvas);
  auto* slider = go->AddComponent<Slider>();
  auto* fill = GameObject::CreateWith<RectTransform>("fill", go->transform());
  slider->minValue = 10;
  slider->maxValue = 20;
  slider->SetFillRect(static_cast<RectTransform*>(fill->transform()));
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  slider->SetValue(15);
  // The fill's right anchor is the value's share of the range: (15 - 10) / (20 - 10) = 0.5.
  EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax.x, 0.5f);
  // Clamped to 20 before it is stored, so the listener hears 20 and not 99.
  slider->SetValue(99);
  slider->SetValue(30);  // still the maximum: no change reported
  EXPECT_EQ(seen, (std::vector<float>{15, 20}));
  EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax.x, 1.0f);
}
