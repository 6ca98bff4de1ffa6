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
#include "engine/ui/UiBuilders.h"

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

/// A font size at which a text without spaces (a unit id) fits on one line of `width` canvas units.
float FitOneLine(const std::string& text, float width, float fontSize) {
  constexpr float kAdvance = 0.6f;  // a character's width per unit of font size, generously
  const float needed = static_cast<float>(text.size()) * kAdvance * fontSize;
  return needed > width ? std::max(12.0f, fontSize * width / needed) : fontSize;
}

GameObject* AdCanvas(const std::string& name, int order) {
  auto* go = MakeCanvas(name, order);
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
  MakeFullScreen("AdBackdrop", root, {0.05f, 0.06f, 0.09f, 1.0f});

  // The ad itself: a tap anywhere on the card is a click on the ad.
  auto* card = MakePanel("AdBody", root, {0, -20}, {600, 900}, kWhite, 36);
  card->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
  Transform* c = card->transform();
  MakePanel("AdHeader", c, {0, 360}, {600, 180}, accent, 36);
  MakeLabel("AdNetwork", c, {0, 385}, {540, 60}, request.networkName, 40, kWhite, true);
  MakeLabel("AdKind", c, {0, 330}, {540, 44}, request.kindName, 30, kWhite);
  MakePanel("AdBadge", c, {-230, 210}, {100, 48}, kBadge, 12);
  MakeLabel("AdBadgeText", c, {-230, 210}, {100, 48}, "Ad", 28, kInk, true);

  MakePanel("AdPicture", c, {0, 30}, {480, 270},
            {accent.r * 0.25f + 0.70f, accent.g * 0.25f + 0.70f, accent.b * 0.25f + 0.72f, 1}, 28);
  MakeLabel("AdPictureText", c, {0, 30}, {440, 240}, "Nice job!\nThis is a test ad.", 40, kInk, true);
  MakeLabel("AdTagline", c, {0, -170}, {520, 90},
            "Test ads show while the game runs without a real ad network.", 26, kMuted);
  MakeLabel("AdUnitCaption", c, {0, -262}, {520, 36}, "Ad unit", 24, kMuted, true);
  MakeLabel("AdUnitId", c, {0, -302}, {540, 44}, request.unitId, FitOneLine(request.unitId, 540, 26), kInk);
  // The call to action: a tap on it, as anywhere on the ad, is a click.
  MakePanel("AdAction", c, {0, -385}, {300, 76}, accent, 38);
  MakeLabel("AdActionText", c, {0, -385}, {300, 76}, "Learn more", 32, kWhite, true);
  if (request.format == AdFormat::Rewarded)
    parts.countdown = MakeLabel("AdCountdown", c, {90, 210}, {360, 48}, RewardCountdownText(1), 30, accent, true);

  auto* close = MakePanel("AdClose", root, {262, 500}, {130, 64}, {0.20f, 0.21f, 0.26f, 1}, 32);
  close->AddComponent<Button>()->onClick.AddListener(std::move(onClose));
  MakeLabel("Label", close->transform(), {0, 0}, {130, 64}, "Close", 28, kWhite, true);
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
  auto* bar = MakeRect("AdBannerAccent", s, {0, 0}, {0, 6});
  auto* barRt = static_cast<RectTransform*>(bar->transform());
  barRt->anchorMin = {0, 1};
  barRt->anchorMax = {1, 1};
  barRt->pivot = {0.5f, 1};
  barRt->SetAnchoredPosition({0, 0});
  bar->AddComponent<Image>()->color = accent;
  MakePanel("AdBadge", s, {-300, height / 2 - 4}, {56, 34}, kBadge, 8);
  MakeLabel("AdBadgeText", s, {-300, height / 2 - 4}, {56, 34}, "Ad", 22, kInk, true);
  MakeLabel("AdBannerText", s, {40, height / 2 + 14}, {560, 36}, "Nice job! This is a test banner.", 26, kInk, true);
  const std::string line = request.networkName + "  " + request.unitId;
  MakeLabel("AdBannerNetwork", s, {40, height / 2 - 22}, {560, 30}, line, FitOneLine(line, 560, 20), kMuted);
  return root;
}
