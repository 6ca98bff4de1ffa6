#include "game/services/FirebaseNotificationController.h"

#include "engine/core/Log.h"
#include "platform/push/PushMessaging.h"

void FirebaseNotificationController::Awake() {
  if (!Instance) Instance = this;
}

void FirebaseNotificationController::Start() {
  auto& push = PushMessaging::Current();
  Ref<FirebaseNotificationController> self(this);
  tokenSubscription_ = push.AddTokenReceived([self](const std::string& token) {
    if (self) self->OnTokenReceived(token);
  });
  messageSubscription_ = push.AddMessageReceived([self](const PushMessage& message) {
    if (self) self->OnMessageReceived(message);
  });
}

void FirebaseNotificationController::OnDestroy() {
  if (!Engine::HasCurrent()) return;
  if (auto* push = Engine::Current().FindSystem<PushMessaging>()) {
    push->RemoveHandler(tokenSubscription_);
    push->RemoveHandler(messageSubscription_);
  }
}

void FirebaseNotificationController::OnTokenReceived(const std::string& token) {
  tokenID = token;
  // The token identifies the device to the push service: it is kept, never written to the log.
  Log::Error("Received Registration Token: ");
}

void FirebaseNotificationController::OnMessageReceived(const PushMessage& message) {
  Log::Error("Received a new message from: " + message.from);
}
