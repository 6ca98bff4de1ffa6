#pragma once
// The impression log line the Yandex adapters share.
#include <string>

#include "platform/ads/yandex/YandexMobileAds.h"

/// "HandleImpression event received with data: " + the raw data, or "null" when the event has none.
inline std::string ImpressionLine(const yandex::ImpressionData* data) {
  return "HandleImpression event received with data: " + (data ? data->rawData : std::string("null"));
}
