/*
 * Only a failed parse is refused, leaving `out` untouched; a missing or non-text sender or message
 * id becomes empty.
 */
#include "platform/push/PushMessage.h"

#include "engine/json/JsonFields.h"

bool ParsePushMessage(std::string_view text, PushMessage& out, std::string* why) {
  auto doc = ParseJsonObject(text);
  if (!doc) {
    if (why) *why = doc.error();
    return false;
  }
  const auto& object = doc.value();
  auto str = [&](const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  out.from = str("from");
  out.messageId = str("messageId");
  // Drops entries from an earlier use of `out`.
  out.data.clear();
  // The number 5 is kept as "5", true as "true".
  if (auto it = object.find("data"); it != object.end() && it->is_object())
    for (auto& [k, v] : it->items()) out.data[k] = v.is_string() ? v.get<std::string>() : v.dump();
  return true;
}
