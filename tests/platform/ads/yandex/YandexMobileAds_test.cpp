#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/ads/yandex/SimulatedYandexSource.h"
#include "platform/ads/yandex/YandexMobileAds.h"

namespace {

// The SDK's app state, its handlers and the source set for it are each engine's own: an engine that
// ended in the background with a source of its own leaves the next one in the foreground, on its own
// simulated network, and the next one's first trip to the background is heard by its handlers only.
TEST(YandexMobileAds, WhatAnEngineLeftNeverReachesTheNextOne) {
  int heardByEarlier = 0;
  std::shared_ptr<yandex::YandexAdSource> earlierSource;
  {
    Engine earlier;
    earlierSource = std::make_shared<yandex::SimulatedYandexSource>();
    yandex::MobileAds::SetSource(earlierSource);
    yandex::AppStateObserver::Add([&](bool) { ++heardByEarlier; });
    earlier.SetApplicationPaused(true);
    ASSERT_TRUE(yandex::AppStateObserver::inBackground());
  }
  Engine next;
  EXPECT_FALSE(yandex::AppStateObserver::inBackground());
  EXPECT_NE(yandex::MobileAds::source(), earlierSource);
  std::vector<bool> heard;
  yandex::AppStateObserver::Add([&](bool inBackground) { heard.push_back(inBackground); });
  next.SetApplicationPaused(true);
  next.SetApplicationPaused(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(heardByEarlier, 1);
}

}  // namespace
