#pragma once
// PushMessaging: the stand-in for the push-messaging service. A registration token is delivered a
// moment after the service starts; a message dropped as a JSON file into <data folder>/push/inbox/ is
// delivered to the running game. Both are polled on the main thread once a frame (no threads).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

struct PushMessage {
  std::string from;       ///< sender id ("from" in the file)
  std::string messageId;  ///< "messageId" in the file
  std::map<std::string, std::string> data;  ///< "data" object, values as texts
};

class PushMessaging : public EngineSystem {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const PushMessage& message)>;

  /// Seconds of real time from the service's start to the token's delivery.
  static constexpr double kTokenDelaySeconds = 0.5;

  /// The service of the running engine (started on first use).
  static PushMessaging& Current();

  /// A handler added after the token was delivered gets it in the next frame, as the real service does.
  int AddTokenReceived(TokenHandler fn);
  int AddMessageReceived(MessageHandler fn);
  void RemoveHandler(int id);

  /// The inbox folder of the current data folder.
  static std::string InboxPath();
  /// Reads one message file; false (and a log line) when it is not a JSON object.
  static bool ParseMessage(const std::string& text, PushMessage& out);

  void EarlyFrame() override;

 private:
  void LoadToken();
  void DeliverToken();
  void PollInbox();

  double startedAt_ = -1;
  bool tokenSent_ = false;
  std::string token_;
  int nextId_ = 0;
  struct TokenEntry {
    int id;
    TokenHandler fn;
    bool served = false;
  };
  std::vector<TokenEntry> tokenHandlers_;
  std::vector<std::pair<int, MessageHandler>> messageHandlers_;
};
