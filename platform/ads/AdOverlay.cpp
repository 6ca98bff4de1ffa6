#include "platform/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Above every canvas of the game; the banner sits below a full-screen ad.
constexpr int kFullScreenOrder = 32000;
constexpr int kBannerOrder = 31000;
// Canvas units per dp: the 720-unit reference width is a 360-dp phone.
constexpr float kUnitsPerDp = 2.0f;

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kInk{0.13f, 0.14f, 0.18f, 1};
constexpr glm::vec4 kMuted{0.42f, 0.44f, 0.50f, 1};
constexpr glm::vec4 kBadge{0.98f, 0.80f, 0.18f, 1};

/// Each network's colour, so a player can tell at a glance whose ad shows.
glm::vec4 NetworkColor(const std::string& network) {
  if (network == "google") return {0.26f, 0.52f, 0.96f, 1};
  if (network == "audience") return {0.09f, 0.47f, 0.95f, 1};
  if (network == "yandex") return {0.99f, 0.24f, 0.20f, 1};
  return {0.55f, 0.36f, 0.86f, 1};
}

GameObject* Rect(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size) {
  auto* go = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->sizeDelta = size;
  rt->localPosition = {pos.x, pos.y, 0.0f};
  return go;
}

Image* Panel(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, glm::vec4 color, float radius) {
  auto* img = Rect(name, parent, pos, size)->AddComponent<Image>();
  img->color = color;
  img->cornerRadius = radius;
  return img;
}

Text* Label(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, const std::string& text,
            float fontSize, glm::vec4 color, bool bold = false) {
  auto* label = Rect(name, parent, pos, size)->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->bold = bold;
  label->raycastTarget = false;
  return label;
}

/// A font size at which a text without spaces (a unit id) fits on one line of `width` canvas units.
float FitOneLine(const std::string& text, float width, float fontSize) {
  constexpr float kAdvance = 0.6f;  // a character's width per unit of font size, generously
  const float needed = static_cast<float>(text.size()) * kAdvance * fontSize;
  return needed > width ? std::max(12.0f, fontSize * width / needed) : fontSize;
}

GameObject* AdCanvas(const std::string& name, int order) {
  auto* go = GameObject::CreateWith<RectTransform>(name);
  go->AddComponent<::Canvas>()->sortingOrder = order;
  DontDestroyOnLoad(go);
  return go;
}
}  // namespace

void PlaceBannerAtBottom(GameObject* banner) {
  if (!banner || !banner->transform()->childCount()) return;
  // A position is kept as an offset from the canvas's centre, so the bottom edge is found again for the
  // canvas's size now (the window may have changed).
  if (auto* canvas = banner->GetComponent<::Canvas>()) canvas->UpdateRect();
  if (auto* strip = dynamic_cast<RectTransform*>(banner->transform()->GetChild(0))) strip->SetAnchoredPosition({0, 0});
}

std::string RewardCountdownText(double secondsLeft) {
  if (secondsLeft <= 0) return "Reward earned";
  return "Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft - 1e-9))) + " s";
}

AdOverlayParts BuildFullScreenAd(const SimulatedAdRequest& request, std::function<void()> onClose,
                                 std::function<void()> onClick) {
  Engine::BuildScope scope(Engine::Current());
  AdOverlayParts parts;
  parts.root = AdCanvas("AdFullScreen", kFullScreenOrder);
  Transform* root = parts.root->transform();
  const glm::vec4 accent = NetworkColor(request.network);

  // The backdrop takes every press the ad's own controls do not.
  auto* backdrop = GameObject::CreateWith<RectTransform>("AdBackdrop", root);
  static_cast<RectTransform*>(backdrop->transform())->StretchToParent();
  backdrop->AddComponent<Image>()->color = {0.05f, 0.06f, 0.09f, 1.0f};

  // The ad itself: a tap anywhere on the card is a click on the ad.
  auto* card = Panel("AdBody", root, {0, -20}, {600, 900}, kWhite, 36);
  card->gameObject()->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
  Transform* c = card->transform();
  Panel("AdHeader", c, {0, 360}, {600, 180}, accent, 36);
  Label("AdNetwork", c, {0, 385}, {540, 60}, request.networkName, 40, kWhite, true);
  Label("AdKind", c, {0, 330}, {540, 44}, request.kindName, 30, kWhite);
  Panel("AdBadge", c, {-230, 210}, {100, 48}, kBadge, 12);
  Label("AdBadgeText", c, {-230, 210}, {100, 48}, "Ad", 28, kInk, true);

  Panel("AdPicture", c, {0, 30}, {480, 270}, {accent.r * 0.25f + 0.70f, accent.g * 0.25f + 0.70f, accent.b * 0.25f + 0.72f, 1}, 28);
  Label("AdPictureText", c, {0, 30}, {440, 240}, "Nice job!\nThis is a test ad.", 40, kInk, true);
  Label("AdTagline", c, {0, -170}, {520, 90},
        "Test ads show while the game runs without a real ad network.", 26, kMuted);
  Label("AdUnitCaption", c, {0, -262}, {520, 36}, "Ad unit", 24, kMuted, true);
  Label("AdUnitId", c, {0, -302}, {540, 44}, request.unitId, FitOneLine(request.unitId, 540, 26), kInk);
  // The call to action: a tap on it, as anywhere on the ad, is a click.
  Panel("AdAction", c, {0, -385}, {300, 76}, accent, 38);
  Label("AdActionText", c, {0, -385}, {300, 76}, "Learn more", 32, kWhite, true);
  if (request.format == AdFormat::Rewarded)
    parts.countdown = Label("AdCountdown", c, {90, 210}, {360, 48}, RewardCountdownText(1), 30, accent, true);

  auto* close = Panel("AdClose", root, {262, 500}, {130, 64}, {0.20f, 0.21f, 0.26f, 1}, 32);
  close->gameObject()->AddComponent<Button>()->onClick.AddListener(std::move(onClose));
  Label("Label", close->transform(), {0, 0}, {130, 64}, "Close", 28, kWhite, true);
  return parts;
}

GameObject* BuildBannerAd(const SimulatedAdRequest& request, std::function<void()> onClick) {
  Engine::BuildScope scope(Engine::Current());
  auto* root = AdCanvas("AdBanner", kBannerOrder);
  const float height = request.bannerHeightDp * kUnitsPerDp;
  // The strip is anchored to the canvas's bottom edge, full width or the banner's own width.
  auto* strip = GameObject::CreateWith<RectTransform>("AdBannerStrip", root->transform());
  auto* rt = static_cast<RectTransform*>(strip->transform());
  const bool fullWidth = request.bannerWidthDp <= 0;
  rt->anchorMin = {fullWidth ? 0.0f : 0.5f, 0.0f};
  rt->anchorMax = {fullWidth ? 1.0f : 0.5f, 0.0f};
  rt->pivot = {0.5f, 0.0f};
  rt->sizeDelta = {fullWidth ? 0.0f : request.bannerWidthDp * kUnitsPerDp, height};
  PlaceBannerAtBottom(root);
  auto* img = strip->AddComponent<Image>();
  img->color = {0.97f, 0.97f, 0.98f, 1};
  strip->AddComponent<Button>()->onClick.AddListener(std::move(onClick));

  const glm::vec4 accent = NetworkColor(request.network);
  Transform* s = strip->transform();
  auto* bar = Rect("AdBannerAccent", s, {0, 0}, {0, 6});
  auto* barRt = static_cast<RectTransform*>(bar->transform());
  barRt->anchorMin = {0, 1};
  barRt->anchorMax = {1, 1};
  barRt->pivot = {0.5f, 1};
  barRt->SetAnchoredPosition({0, 0});
  bar->AddComponent<Image>()->color = accent;
  Panel("AdBadge", s, {-300, height / 2 - 4}, {56, 34}, kBadge, 8);
  Label("AdBadgeText", s, {-300, height / 2 - 4}, {56, 34}, "Ad", 22, kInk, true);
  Label("AdBannerText", s, {40, height / 2 + 14}, {560, 36}, "Nice job! This is a test banner.", 26, kInk, true);
  const std::string line = request.networkName + "  " + request.unitId;
  Label("AdBannerNetwork", s, {40, height / 2 - 22}, {560, 30}, line, FitOneLine(line, 560, 20), kMuted);
  return root;
}
