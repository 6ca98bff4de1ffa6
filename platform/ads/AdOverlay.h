#pragma once
// AdOverlay: what the simulated ad network draws: a full-screen test ad over the game (network, kind,
// unit id, a close button, a countdown on rewarded ads) and the banner strip at the bottom. Both are
// ordinary UI objects on their own canvas above the game's, kept across scene loads; the full-screen
// one takes every press so nothing under it can be touched.
#include <functional>

#include "platform/ads/SimulatedAdNetwork.h"

struct AdOverlayParts {
  GameObject* root = nullptr;
  Text* countdown = nullptr;  ///< rewarded ads only
};

/// Builds the full-screen ad; `onClose` runs from its close button, `onClick` from a tap on the ad.
AdOverlayParts BuildFullScreenAd(const SimulatedAdRequest& request, std::function<void()> onClose,
                                 std::function<void()> onClick);
/// Builds the banner at the bottom of the screen; `onClick` runs from a tap on it.
GameObject* BuildBannerAd(const SimulatedAdRequest& request, std::function<void()> onClick);
/// Puts the banner's strip on the bottom edge of the screen as it is now.
void PlaceBannerAtBottom(GameObject* banner);
/// The countdown text of a rewarded ad: "Reward in 3 s", then "Reward earned".
std::string RewardCountdownText(double secondsLeft);
