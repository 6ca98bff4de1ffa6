#include <string>

#include "engine/core/GameObject.h"
#include "game/shell/LoadingScene_Ovaro.h"
#include "scenes/SceneUi.h"
#include "scenes/loading/LoadingScene.h"

using namespace ui_palette;

void BuildReviewPrompt(Transform* canvas, LoadingScene_Ovaro* scene) {
  Ref<LoadingScene_Ovaro> loading(scene);
  auto* prompt = MakeFullScreen("PopUpReview", canvas, kShade);
  auto* window = MakePanel("Window", prompt->transform(), {0, 0}, {600, 560}, kPanel, 36);
  auto* w = window->transform();
  MakeLabel("Title", w, {0, 200}, {540, 70}, "Enjoying Pin Pull?", 46, kInk, true);
  MakeLabel("Message", w, {0, 120}, {520, 80}, "Tap a star to rate us!", 32, kInk);

  for (int i = 0; i < 5; ++i) {
    const glm::vec2 at{-200.0f + 100.0f * i, 10.0f};
    const std::string name = "Star" + std::to_string(i + 1);
    auto* star = MakeButton(name + "Button", w, at, {84, 84}, kGrey, "", [loading, i, name] {
      if (!loading) return;
      loading->ShowStar(i);
      loading->Logreview(name);
    });
    auto* lit = MakePanel(name, star->transform(), {0, 0}, {84, 84}, kGold, 42);
    MakeLabel("Glyph", lit->transform(), {0, 0}, {84, 84}, "*", 64, kWhite, true);
    lit->SetActive(false);
    scene->Star.emplace_back(lit);
  }

  MakeButton("SubmitButton", w, {0, -130}, {300, 90}, kGreen, "Submit", [loading] {
    if (!loading) return;
    loading->Logreview("Submit");
    loading->submitreview();
  });
  MakeButton("CloseButton", w, {250, 230}, {64, 64}, kPink, "X", [loading] {
    if (!loading) return;
    loading->Logreview("Close");
    loading->CancelReview();
  });
  prompt->SetActive(false);
  scene->PopUpReview = prompt;
}
