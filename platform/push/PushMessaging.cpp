#include "platform/push/PushMessaging.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace fs = std::filesystem;

PushMessaging& PushMessaging::Current() { return Engine::Current().GetSystem<PushMessaging>(); }

int PushMessaging::AddTokenReceived(TokenHandler fn) {
  tokenHandlers_.push_back({++nextId_, std::move(fn)});
  return nextId_;
}

int PushMessaging::AddMessageReceived(MessageHandler fn) {
  messageHandlers_.emplace_back(++nextId_, std::move(fn));
  return nextId_;
}

void PushMessaging::RemoveHandler(int id) {
  std::erase_if(tokenHandlers_, [id](const TokenEntry& e) { return e.id == id; });
  std::erase_if(messageHandlers_, [id](const auto& e) { return e.first == id; });
}

std::string PushMessaging::InboxPath() {
  return (fs::path(Application::persistentDataPath()) / "push" / "inbox").string();
}

bool PushMessaging::ParseMessage(const std::string& text, PushMessage& out) {
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return false;
  auto str = [&](const char* key) {
    auto it = doc.find(key);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  out.from = str("from");
  out.messageId = str("messageId");
  out.data.clear();
  if (auto it = doc.find("data"); it != doc.end() && it->is_object())
    for (auto& [k, v] : it->items()) out.data[k] = v.is_string() ? v.get<std::string>() : v.dump();
  return true;
}

void PushMessaging::EarlyFrame() {
  if (startedAt_ < 0) startedAt_ = Time::realtimeSinceStartup;
  if (!tokenSent_ && Time::realtimeSinceStartup - startedAt_ >= kTokenDelaySeconds) LoadToken();
  if (tokenSent_) DeliverToken();
  PollInbox();
}

void PushMessaging::LoadToken() {
  tokenSent_ = true;
  // A token is kept per installation, like the real service's.
  const fs::path file = fs::path(Application::persistentDataPath()) / "push" / "token";
  std::ifstream in(file);
  std::getline(in, token_);
  if (token_.empty()) {
    token_ = Guid::NewGuid();
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream(file) << token_ << '\n';
  }
}

void PushMessaging::DeliverToken() {
  std::vector<TokenHandler> due;
  for (auto& e : tokenHandlers_)
    if (!e.served) {
      e.served = true;
      due.push_back(e.fn);
    }
  for (auto& fn : due) Engine::Guard("push: token handler", [&] { fn(token_); });
}

void PushMessaging::PollInbox() {
  std::error_code ec;
  const fs::path inbox = InboxPath();
  if (!fs::is_directory(inbox, ec)) return;
  std::vector<fs::path> files;
  for (auto& entry : fs::directory_iterator(inbox, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (auto& path : files) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    fs::remove(path, ec);  // delivered once, whether or not it reads
    PushMessage message;
    if (!ParseMessage(text.str(), message)) {
      Log::Warning("push: " + path.filename().string() + " is not a JSON object; dropped");
      continue;
    }
    auto handlers = messageHandlers_;
    for (auto& [id, fn] : handlers) Engine::Guard("push: message handler", [&] { fn(message); });
  }
}
