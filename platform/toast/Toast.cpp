#include "platform/toast/Toast.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr std::size_t kKeep = 64;

// The phone's toasts are the app's, not one screen's: their record spans the program. The view on
// screen is a Ref, gone with its engine.
std::vector<Toast::Shown>& History() {
  static std::vector<Toast::Shown> shown;
  return shown;
}

/// The toast on screen: it counts its seconds in real time, so a stopped game does not keep it up.
class ToastView : public Behaviour {
 public:
  static inline Ref<ToastView> current;
  float secondsLeft = 0;
  void Update() override {
    secondsLeft -= Time::unscaledDeltaTime;
    if (secondsLeft <= 0) Destroy(gameObject());
  }
};

GameObject* BuildView(const std::string& text, Toast::Style style) {
  auto* root = GameObject::CreateWith<RectTransform>("Toast");
  root->AddComponent<Canvas>()->sortingOrder = 100;
  auto* panel = GameObject::CreateWith<RectTransform>("Panel", root->transform());
  auto* rect = static_cast<RectTransform*>(panel->transform());
  // High on the screen, under the top bar's buttons and over the titles of the screens below them:
  // there it covers no button of the screen it speaks about.
  rect->sizeDelta = {620, 120};
  rect->localPosition = {0, 440, 0};
  auto* back = panel->AddComponent<Image>();
  back->color = style == Toast::Style::Success ? glm::vec4{0.22f, 0.62f, 0.30f, 0.96f} : glm::vec4{0.80f, 0.20f, 0.20f, 0.96f};
  back->cornerRadius = 30;
  back->raycastTarget = false;
  auto* labelObject = GameObject::CreateWith<RectTransform>("Text", panel->transform());
  static_cast<RectTransform*>(labelObject->transform())->sizeDelta = {590, 112};
  auto* label = labelObject->AddComponent<Text>();
  label->text = text;
  label->fontSize = 28;
  label->bold = true;
  label->color = {1, 1, 1, 1};
  label->raycastTarget = false;
  return root;
}

}  // namespace

void Toast::Show(const std::string& text, Style style, float seconds) {
  Log::Info(std::string("toast: ") + (style == Style::Success ? "success" : "error") + " \"" + text + "\"");
  auto& history = History();
  if (history.size() >= kKeep) history.erase(history.begin());
  history.push_back({text, style, seconds});
  if (!Engine::HasCurrent()) return;
  if (ToastView::current) Destroy(ToastView::current->gameObject());
  GameObject* root = BuildView(text, style);
  auto* view = root->AddComponent<ToastView>();
  view->secondsLeft = seconds;
  ToastView::current = view;
  DontDestroyOnLoad(root);
}

const std::vector<Toast::Shown>& Toast::Recorded() { return History(); }
void Toast::ClearRecorded() { History().clear(); }
