#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/levels/pin/PinController_Ovaro.h"
#include "game/shell/BackgroundManager_Ovaro.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "scenes/SceneUi.h"
#include "scenes/game/level/LevelLook.h"
#include "support/ShippedLevels.h"
#include "support/TestWorld.h"

namespace {

TEST(Contrast, MatchesTheKnownRatios) {
  using namespace ui_palette;
  EXPECT_NEAR(Contrast(kWhite, {0, 0, 0, 1}), 21.0f, 0.01f);
  EXPECT_NEAR(Contrast(kWhite, kWhite), 1.0f, 1e-5f);
  EXPECT_NEAR(Contrast({0.5f, 0.5f, 0.5f, 1}, kWhite), 3.98f, 0.02f);  // mid grey #808080 on white
  EXPECT_FLOAT_EQ(Contrast(kInk, kCream), Contrast(kCream, kInk));
}

// The colours a text can stand on where no panel is behind it: the ends of every background picture.
std::vector<glm::vec4> BackdropColours() {
  std::vector<glm::vec4> out;
  if (auto* bg = BackgroundManager_Ovaro::Instance.get())
    for (const auto& sprite : bg->bgSprites) {
      const auto& t = *sprite->texture;
      for (int row : {0, t.height - 1}) {
        const std::size_t i = static_cast<std::size_t>(row) * t.width * 4;
        out.push_back({t.rgba[i] / 255.0f, t.rgba[i + 1] / 255.0f, t.rgba[i + 2] / 255.0f, 1.0f});
      }
    }
  if (out.empty()) out.push_back(ui_palette::kSky);
  return out;
}

glm::vec4 Over(glm::vec4 top, glm::vec4 under) { return {glm::mix(glm::vec3(under), glm::vec3(top), top.a), 1.0f}; }

// Every text of the scene's canvases, hidden screens included, against what is painted under it: the
// images drawn before it (canvas order, then hierarchy order) that cover its middle, over the backdrop.
std::string LowContrastTexts() {
  struct Painted {
    int canvasOrder;
    int index;
    Graphic* graphic;
  };
  std::vector<Painted> painted;
  int index = 0;
  std::function<void(Transform*, int)> walk = [&](Transform* t, int order) {
    for (auto& c : t->gameObject()->components())
      if (auto* g = dynamic_cast<Graphic*>(c.get())) painted.push_back({order, index++, g});
    for (auto* child : t->children()) walk(child, order);
  };
  for (auto* canvas : FindObjectsOfType<Canvas>(true)) {
    canvas->UpdateRect();
    walk(canvas->transform(), canvas->sortingOrder);
  }
  std::stable_sort(painted.begin(), painted.end(), [](const Painted& a, const Painted& b) {
    return a.canvasOrder != b.canvasOrder ? a.canvasOrder < b.canvasOrder : a.index < b.index;
  });
  const auto backdrops = BackdropColours();
  std::ostringstream failures;
  for (std::size_t i = 0; i < painted.size(); ++i) {
    auto* text = dynamic_cast<Text*>(painted[i].graphic);
    if (!text || text->text.empty() || text->color.a <= 0.0f) continue;
    const glm::vec2 middle = text->rectTransform()->WorldRect().center();
    // The plain images drawn before the text over its middle, in drawing order; the same over every
    // backdrop, so found once.
    std::vector<glm::vec4> covers;
    for (std::size_t j = 0; j < i; ++j) {
      auto* image = dynamic_cast<Image*>(painted[j].graphic);
      if (!image || image->sprite || image->color.a <= 0.0f) continue;
      if (!image->rectTransform()->ContainsWorldPoint(middle)) continue;
      covers.push_back(image->color);
    }
    float worst = 21.0f;
    for (glm::vec4 base : backdrops) {
      glm::vec4 under = base;
      for (glm::vec4 cover : covers) under = Over(cover, under);
      worst = std::min(worst, ui_palette::Contrast(Over(text->color, under), under));
    }
    if (worst < 4.5f)
      failures << "\"" << text->text << "\" (" << text->gameObject()->name << ") " << worst << ":1\n";
  }
  return failures.str();
}

// The loading scene and the game scene, each a test of its own.
struct SceneShown {
  int index;
  const char* name;
};
void PrintTo(const SceneShown& s, std::ostream* os) { *os << s.name; }

class TextContrast : public ::testing::TestWithParam<SceneShown> {};

TEST_P(TextContrast, EveryTextReadsAtFourAndAHalfToOne) {
  const int scene = GetParam().index;
  TestWorld w;
  w.MakePersistentServices();
  w.engine().LoadSceneNow(scene);
  w.Frames(1);
  EXPECT_EQ(LowContrastTexts(), "") << "scene " << scene;
}

INSTANTIATE_TEST_SUITE_P(Scenes, TextContrast, ::testing::Values(SceneShown{0, "Loading"}, SceneShown{1, "Game"}));

// The colours a pin can stand on: every background picture down its middle, and the walls.
std::vector<glm::vec4> BoardColours() {
  std::vector<glm::vec4> out{LevelLook::Get().wall->color};
  if (auto* bg = BackgroundManager_Ovaro::Instance.get())
    for (const auto& sprite : bg->bgSprites) {
      const auto& t = *sprite->texture;
      for (int k = 0; k <= 8; ++k) {
        const std::size_t i = (static_cast<std::size_t>((t.height - 1) * k / 8) * t.width + t.width / 2) * 4;
        out.push_back({t.rgba[i] / 255.0f, t.rgba[i + 1] / 255.0f, t.rgba[i + 2] / 255.0f, 1.0f});
      }
    }
  return out;
}

// A pin is drawn as a pale face on a dark rim: on every background and over the walls one of the two
// stands out at three to one. A door's bolt (the pin that closes a door in the wall) is drawn unlike a
// floor's pin, in shape and colour, so a player can tell which one opens the door.
TEST(PinContrast, EveryPinStandsOutOnEveryBackgroundAndADoorsBoltLooksUnlikeAFloorsPin) {
  TestWorld w;
  w.MakePersistentServices();
  int withDoor = -1;
  for (std::size_t i = 0; i < ShippedLevels().size() && withDoor < 0; ++i)
    for (auto& p : ShippedLevels()[i].pins)
      if (p.exit) withDoor = static_cast<int>(i);
  ASSERT_GE(withDoor, 0) << "no level with a door";
  GlobalValues_Ovaro::SetGameLevel(withDoor);
  w.engine().LoadSceneNow(1);
  w.Frames(1);
  const auto backdrops = BoardColours();
  ASSERT_GT(backdrops.size(), 1u) << "no background pictures";
  struct Drawn {
    MeshShape stick, handle;
    glm::vec4 face;
  };
  std::vector<Drawn> doors, floors;
  for (auto* pin : FindObjectsOfType<PinController_Ovaro>()) {
    if (pin->isGoldenPin) continue;
    Transform* t = pin->transform();
    auto* stick = t->Find("Stick")->gameObject()->GetComponent<MeshRenderer>();
    auto* handle = t->Find("Ring")->gameObject()->GetComponent<MeshRenderer>();
    Transform* rimPart = t->Find("StickRim");
    ASSERT_NE(rimPart, nullptr) << pin->gameObject()->name << " has no rim";
    const glm::vec4 face = stick->material->color, rim = rimPart->gameObject()->GetComponent<MeshRenderer>()->material->color;
    for (glm::vec4 under : backdrops)
      EXPECT_GE(std::max(ui_palette::Contrast(face, under), ui_palette::Contrast(rim, under)), 3.0f)
          << pin->gameObject()->name << " on (" << under.r << ", " << under.g << ", " << under.b << ")";
    const int index = std::stoi(pin->gameObject()->name.substr(4)) - 1;
    (ShippedLevels()[static_cast<std::size_t>(withDoor)].pins.at(static_cast<std::size_t>(index)).exit ? doors : floors)
        .push_back({stick->shape, handle->shape, face});
  }
  ASSERT_FALSE(doors.empty());
  ASSERT_FALSE(floors.empty());
  for (auto& d : doors)
    for (auto& f : floors) {
      EXPECT_NE(d.stick, f.stick);
      EXPECT_NE(d.handle, f.handle);
      EXPECT_GE(ui_palette::Contrast(d.face, f.face), 1.5f) << "a bolt's colour close to a floor pin's";
    }
}

}  // namespace
