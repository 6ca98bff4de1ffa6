#pragma once
// SimulatedYandexSource: serves the Yandex SDK stand-in from the simulated ad network (network
// "yandex" in the settings), turning the network's events into the Yandex SDK's: Opened -> shown,
// Impression -> impression with its raw data, Clicked -> clicked (a banner also "left the app"),
// RewardEarned -> rewarded, Closed -> dismissed. One lives with each engine, beside its network.
#include <map>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/yandex/YandexMobileAds.h"

namespace yandex {

class SimulatedYandexSource : public YandexAdSource {
 public:
  AdTicket Load(AdKind kind, const std::string& adUnitId, std::function<void(const LoadResult&)> done) override;
  void Show(AdTicket ad, ShowEvents events) override;
  void Destroy(AdTicket ad) override;

 private:
  struct Entry {
    AdKind kind;
    std::string unitId;
    std::function<void(const LoadResult&)> done;
    ShowEvents events;
  };
  void OnEvent(AdTicket ad, const SimulatedAdEvent& e);
  std::map<AdTicket, Entry> ads_;
};

}  // namespace yandex
