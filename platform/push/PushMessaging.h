#pragma once
// platform/push: the push-messaging stand-in and its messages. Uses engine/core and engine/json.
//
// PushMessaging: the stand-in for the push-messaging service. A registration token is delivered a
// moment after the service starts; a message dropped as a JSON file into <data folder>/push/inbox/ is
// delivered to the running game. Both are polled on the main thread (no threads): the token every
// frame, the inbox every kInboxPollSeconds of real time (a look at the folder costs system calls, and a
// message a tenth of a second late is not late).
//
// Writing a message: write it under a name the inbox does not read (a name ending in ".tmp", or one
// starting with "."), then rename it to "<name>.json" inside the inbox: a rename is whole at once. A
// ".json" file is read only once its size has stayed the same from one look to the next, so one copied
// in slowly is not read half-written. Only regular files directly in the inbox are read (no symbolic
// links, and the inbox itself must be a real folder); each is delivered once and then removed.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/push/PushMessage.h"

class PushMessaging : public EngineSystem {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const PushMessage& message)>;

  /// Seconds of real time from the service's start to the token's delivery.
  static constexpr double kTokenDelaySeconds = 0.5;
  /// Seconds of real time between two looks into the inbox (the first look is in the first frame).
  static constexpr double kInboxPollSeconds = 0.1;

  /// The service of the running engine (started on first use).
  static PushMessaging& Current();

  /// A handler added after the token was delivered gets it in the next frame, as the real service does.
  int AddTokenReceived(TokenHandler fn);
  int AddMessageReceived(MessageHandler fn);
  void RemoveHandler(int id);

  /// The inbox folder of the current data folder.
  static std::string InboxPath();
  /// Reads one message file (see ParsePushMessage).
  static bool ParseMessage(const std::string& text, PushMessage& out, std::string* why = nullptr) {
    return ParsePushMessage(text, out, why);
  }

  void EarlyFrame() override;

 private:
  void LoadToken();
  void DeliverToken();
  void PollInbox();
  void Deliver(const PushMessage& message);

  double startedAt_ = -1;
  double lastInboxLook_ = -1;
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

  // What the inbox held at the last look, by name: a file is read once it looks the same twice running.
  struct Seen {
    std::uint64_t inode = 0;
    std::int64_t size = -1;
    std::int64_t mtimeNs = 0;
    bool delivered = false;  // kept when the file could not be removed, so it is not delivered again
    bool operator==(const Seen& o) const { return inode == o.inode && size == o.size && mtimeNs == o.mtimeNs; }
  };
  std::map<std::string, Seen> seen_;
  bool inboxWarned_ = false;
};
