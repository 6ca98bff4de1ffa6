#include "platform/push/PushMessaging.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/JsonFields.h"

namespace fs = std::filesystem;

namespace {

// A token is a short line; anything longer is not one of ours.
constexpr std::size_t kMaxTokenBytes = 4096;

// A descriptor that closes itself.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Writers use other names while a message is unfinished ("x.json.tmp", ".x.json").
bool IsMessageName(const std::string& name) { return name.ends_with(".json") && !name.starts_with("."); }

// Reads one message without following a link and only up to the bound on outside documents.
bool ReadMessageFile(int folder, const std::string& name, std::string& text, std::string& why) {
  Fd fd(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
    why = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
    return false;
  }
  if (static_cast<std::uint64_t>(st.st_size) > kMaxJsonBytes) {
    why = std::to_string(st.st_size) + " bytes is larger than " + std::to_string(kMaxJsonBytes);
    return false;
  }
  text.assign(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  return true;
}

}  // namespace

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

void PushMessaging::EarlyFrame() {
  if (startedAt_ < 0) startedAt_ = Time::realtimeSinceStartup;
  if (!tokenSent_ && Time::realtimeSinceStartup - startedAt_ >= kTokenDelaySeconds) LoadToken();
  if (tokenSent_) DeliverToken();
  // Frames of 1/60 s add up to a tenth of a second only within rounding: half a millisecond of slack.
  if (lastInboxLook_ < 0 || Time::realtimeSinceStartup - lastInboxLook_ >= kInboxPollSeconds - 5e-4) {
    lastInboxLook_ = Time::realtimeSinceStartup;
    PollInbox();
  }
}

void PushMessaging::LoadToken() {
  tokenSent_ = true;
  // A token is kept per installation, like the real service's.
  const fs::path file = fs::path(Application::persistentDataPath()) / "push" / "token";
  bool missing = false;
  auto kept = ReadWholeFile(file.string(), kMaxTokenBytes, FileKinds::OwnFile, &missing);
  if (kept) token_ = kept.value().substr(0, kept.value().find('\n'));
  if (!token_.empty()) return;
  token_ = Guid::NewGuid();
  // A link (or anything but a file) planted there is neither read nor written: the token lasts this run.
  if (!kept && !missing) {
    Log::Warning("push: " + kept.error() + "; a token for this run only");
    return;
  }
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  auto out = WriteFile::Open(file.string(), WriteMode::Replace);
  if (!out || !out.value().Write(token_ + '\n'))
    Log::Warning("push: " + (out ? file.string() + ": cannot be written" : out.error()) + "; a token for this run only");
}

void PushMessaging::DeliverToken() {
  std::vector<TokenHandler> due;
  for (auto& e : tokenHandlers_)
    if (!e.served) {
      e.served = true;
      due.push_back(e.fn);
    }
  for (auto& fn : due) LogAndGoOn("push: token handler", [&] { fn(token_); });
}

void PushMessaging::PollInbox() {
  // The folders are opened without following symbolic links, and every read and removal goes through
  // the inbox's own descriptor: a link planted there could otherwise point both at files outside the
  // data folder.
  const fs::path push = fs::path(Application::persistentDataPath()) / "push";
  Fd pushFolder(::open(push.c_str(), kFolderFlags));
  Fd inbox(pushFolder.get() < 0 ? -1 : ::openat(pushFolder.get(), "inbox", kFolderFlags));
  if (inbox.get() < 0) {
    if ((errno == ELOOP || errno == ENOTDIR) && !inboxWarned_) {
      inboxWarned_ = true;
      Log::Warning("push: " + (push / "inbox").string() + " is not a folder of its own (a link?); not read");
    }
    seen_.clear();
    return;
  }
  inboxWarned_ = false;
  DIR* dir = ::fdopendir(::dup(inbox.get()));
  if (!dir) return;
  std::map<std::string, Seen> now;
  std::vector<std::string> ready;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    struct stat st {};
    if (!IsMessageName(name) || ::fstatat(inbox.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode))
      continue;
    Seen look{static_cast<std::uint64_t>(st.st_ino), static_cast<std::int64_t>(st.st_size),
              static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
    if (auto it = seen_.find(name); it != seen_.end() && it->second == look) {
      look.delivered = it->second.delivered;
      if (!look.delivered) ready.push_back(name);
    }
    now.emplace(std::move(name), look);
  }
  ::closedir(dir);
  seen_ = std::move(now);
  std::sort(ready.begin(), ready.end());

  for (const auto& name : ready) {
    std::string text, why;
    const bool read = ReadMessageFile(inbox.get(), name, text, why);
    // Delivered once, whether or not it reads or can be removed.
    if (::unlinkat(inbox.get(), name.c_str(), 0) == 0)
      seen_.erase(name);
    else {
      seen_[name].delivered = true;
      Log::Warning("push: cannot remove " + name + " (" + std::strerror(errno) + "); it is not delivered again");
    }
    PushMessage message;
    if (!read || !ParseMessage(text, message, &why)) {
      Log::Warning("push: " + name + " dropped: " + why);
      continue;
    }
    Deliver(message);
  }
}

void PushMessaging::Deliver(const PushMessage& message) {
  auto handlers = messageHandlers_;
  for (auto& [id, fn] : handlers) LogAndGoOn("push: message handler", [&] { fn(message); });
}
