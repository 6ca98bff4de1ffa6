#pragma once
// DemoNoti_Ovaro: the notification test screen (scene 2). Sends one fixed reminder of each kind ten
// seconds ahead, on its own pair of channels, and tells when the app was opened by one of them.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class DemoNoti_Ovaro : public Behaviour {
 public:
  Ref<Text> Status;
  std::string transactionChannel = "transaction_channel000";
  std::string dailyRewardsChannel = "daily_rewards_channel111";

  void Start() override;
  void SendDailyNotification();
  void SendTransactionNotification();
};
