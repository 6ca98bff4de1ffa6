#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/shell/LoadingScene_Ovaro.h"
#include "scenes/SceneUi.h"
#include "scenes/loading/LoadingScene.h"

using namespace ui_palette;

namespace {

// A white five-pointed star with soft edges (4 × 4 samples a pixel); images tint it grey or gold.
// Made once per program: its pixels never change, and each renderer uploads its own copy.
std::shared_ptr<Sprite> StarSprite() {
  static std::shared_ptr<Sprite> sprite = [] {
    constexpr int kSize = 96;
    constexpr float kPi = 3.14159265f;
    glm::vec2 corners[10];
    for (int k = 0; k < 10; ++k) {
      float r = (k % 2 == 0) ? 0.48f : 0.2f;
      float a = kPi / 2 + k * kPi / 5;
      corners[k] = {0.5f + r * std::cos(a), 0.54f - r * std::sin(a)};
    }
    // Even-odd rule along each row of samples: the edges' crossings of a row are found once for the
    // row, not once for each of its samples (the scene that shows first builds this prompt).
    std::vector<std::uint8_t> rgba(kSize * kSize * 4, 255);
    std::vector<int> hits(kSize);
    for (int y = 0; y < kSize; ++y) {
      std::fill(hits.begin(), hits.end(), 0);
      for (int sy = 0; sy < 4; ++sy) {
        const float py = (y + (sy + 0.5f) / 4) / kSize;
        float crossings[10];
        int count = 0;
        for (int i = 0, j = 9; i < 10; j = i++) {
          const glm::vec2 a = corners[i], b = corners[j];
          if ((a.y > py) != (b.y > py)) crossings[count++] = (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x;
        }
        for (int x = 0; x < kSize; ++x)
          for (int sx = 0; sx < 4; ++sx) {
            const float px = (x + (sx + 0.5f) / 4) / kSize;
            bool in = false;
            for (int c = 0; c < count; ++c) in ^= px < crossings[c];
            hits[x] += in;
          }
      }
      for (int x = 0; x < kSize; ++x) rgba[(y * kSize + x) * 4 + 3] = static_cast<std::uint8_t>(hits[x] * 255 / 16);
    }
    return Sprite::Create("star", Texture::Create(kSize, kSize, std::move(rgba)));
  }();
  return sprite;
}

}  // namespace

void BuildReviewPrompt(Transform* canvas, LoadingScene_Ovaro* scene) {
  Ref<LoadingScene_Ovaro> loading(scene);
  auto* prompt = MakeFullScreen("PopUpReview", canvas, kShade);
  auto* window = MakePanel("Window", prompt->transform(), {0, 0}, {600, 560}, kPanel, 36);
  auto* w = window->transform();
  MakeLabel("Title", w, {0, 175}, {540, 70}, "Enjoying Pin Pull?", 46, kInk, true);  // clear of the close button in the corner
  MakeLabel("Message", w, {0, 120}, {520, 80}, "Tap a star to rate us!", 32, kInk);

  for (int i = 0; i < 5; ++i) {
    const glm::vec2 at{-200.0f + 100.0f * i, 10.0f};
    const std::string name = "Star" + std::to_string(i + 1);
    auto* star = MakeButton(name + "Button", w, at, {84, 84}, kGrey, "", [loading, i, name] {
      if (!loading) return;
      loading->ShowStar(i);
      loading->Logreview(name);
    });
    if (auto* img = star->GetComponent<Image>()) {
      img->sprite = StarSprite();
      img->cornerRadius = 0;
    }
    auto* lit = MakePanel(name, star->transform(), {0, 0}, {84, 84}, kGold, 0);
    lit->GetComponent<Image>()->sprite = StarSprite();
    lit->SetActive(false);
    scene->Star.emplace_back(lit);
  }

  MakeButton("SubmitButton", w, {0, -130}, {300, 90}, kGreen, "Submit", [loading] {
    if (!loading) return;
    loading->Logreview("Submit");
    loading->submitreview();
  });
  MakeButton("CloseButton", w, {262, 242}, {56, 56}, kPink, "X", [loading] {
    if (!loading) return;
    loading->Logreview("Close");
    loading->CancelReview();
  });
  prompt->SetActive(false);
  scene->PopUpReview = prompt;
}
