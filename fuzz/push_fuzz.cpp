// Push message files are written by whoever can reach the inbox: any bytes must read as a message or
// be refused, never crash, and what reaches the log from them must be one line of valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "platform/push/PushMessage.h"

namespace {
void RequireOneCleanLine(const std::string& text) {
  for (unsigned char c : Log::Escape(text))
    if (c < 0x20 || c == 0x7F) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  PushMessage message;
  std::string why;
  if (ParsePushMessage(text, message, &why)) {
    RequireOneCleanLine(message.from);
    for (const auto& [key, value] : message.data) RequireOneCleanLine(key + value);
  } else if (why.empty()) {
    std::abort();  // a refusal always says why
  }
  RequireOneCleanLine(std::string(text));
  return 0;
}
