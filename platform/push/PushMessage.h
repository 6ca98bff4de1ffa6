#pragma once
// PushMessage: one push message as the game receives it, and the reader of its file. Kept apart from
// the service so the reader can be fuzzed on its own.
#include <map>
#include <string>
#include <string_view>

struct PushMessage {
  std::string from;       ///< sender id ("from" in the file)
  std::string messageId;  ///< "messageId" in the file
  std::map<std::string, std::string> data;  ///< "data" object, values as texts
};

/// Reads one message file; false, with the reason in `why`, when it is not a JSON object within the
/// bounds every outside document keeps. Values of "data" that are not texts are kept as their JSON.
bool ParsePushMessage(std::string_view text, PushMessage& out, std::string* why = nullptr);
