#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/BackgroundManager_Ovaro.h"
#include "scenes/SceneUi.h"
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
    float worst = 21.0f;
    for (glm::vec4 base : backdrops) {
      glm::vec4 under = base;
      for (std::size_t j = 0; j < i; ++j) {
        auto* image = dynamic_cast<Image*>(painted[j].graphic);
        if (!image || image->sprite || image->color.a <= 0.0f) continue;
        if (!image->rectTransform()->ContainsWorldPoint(middle)) continue;
        under = Over(image->color, under);
      }
      worst = std::min(worst, ui_palette::Contrast(Over(text->color, under), under));
    }
    if (worst < 4.5f)
      failures << "\"" << text->text << "\" (" << text->gameObject()->name << ") " << worst << ":1\n";
  }
  return failures.str();
}

TEST(TextContrast, EveryTextOfTheLoadingAndGameScenesReadsAtFourAndAHalfToOne) {
  for (int scene : {0, 1}) {
    TestWorld w;
    w.MakePersistentServices();
    w.engine().LoadSceneNow(scene);
    w.Frames(1);
    EXPECT_EQ(LowContrastTexts(), "") << "scene " << scene;
  }
}

}  // namespace
