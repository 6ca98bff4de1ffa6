#pragma once
// FirebaseNotificationController: listens to the push-messaging service, keeps the latest registration
// token for the first-run event and logs received messages.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

struct PushMessage;

class FirebaseNotificationController : public Behaviour {
 public:
  static inline Ref<FirebaseNotificationController> Instance;

  /// No value until the first token arrives.
  std::optional<std::string> tokenID;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);

 private:
  int tokenSubscription_ = 0;
  int messageSubscription_ = 0;
};
