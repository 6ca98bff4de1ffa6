/*
 * Turns each message into one escaped line and hands it to stderr, if its level is high enough,
 * then to the registered sinks. The sink list and the id counter are touched under one mutex,
 * which is released before the sinks run. The file sink stamps and flushes each line, while the
 * recording sink keeps lines behind a mutex of its own, so they can be searched while other
 * threads log.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Files.h"

// The program's log: its sinks and levels outlive any engine (start-up and shut-down log too).
namespace {
LogLevel g_stderrLevel = LogLevel::Warning;
// Raised under Mutex() and never lowered, so a removed sink's id does not pass to a later one.
int g_nextId = 1;
}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

std::mutex& Log::Mutex() {
  static std::mutex m;
  return m;
}

std::vector<Log::Entry>& Log::Sinks() {
  static std::vector<Entry> sinks;
  return sinks;
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

std::string Log::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  auto hex = [&out](unsigned char c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
  };
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c == '\n') out += "\\n";
      else if (c == '\r') out += "\\r";
      else if (c == '\t') out += "\\t";
      else if (c < 0x20 || c == 0x7F) hex(c);
      else out += static_cast<char>(c);
      ++i;
      continue;
    }
    // A well-formed UTF-8 sequence stays; C1 controls (U+0080..U+009F), overlong forms, surrogates
    // and stray bytes are written byte by byte as \xHH.
    std::size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    // Keeps the payload bits of the lead byte; each continuation byte then adds six. C3 A9 starts
    // as 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9, which stays as it is.
    char32_t cp = n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    // The length test comes first, so a sequence cut off by the end of the text is never read past
    // it.
    bool ok = n > 0 && i + n <= text.size();
    for (std::size_t k = 1; ok && k < n; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      ok = (b & 0xC0) == 0x80;
      cp = (cp << 6) | (b & 0x3F);
    }
    // The lower bound 0xA0 drops the C1 controls, but an overlong form can pass it: E0 82 A9
    // decodes to 0xA9 and is caught only by the three-byte minimum of 0x800.
    ok = ok && cp >= 0xA0 && !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF &&
         !(n == 3 && cp < 0x800) && !(n == 4 && cp < 0x10000);
    if (!ok) {
      hex(c);
      // Only the lead byte is used up, so the bytes after it are judged afresh: C2 followed by a
      // line break gives \xC2\n.
      ++i;
      continue;
    }
    out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

void Log::Write(LogLevel level, std::string_view text) {
  // Lines carry bytes from peers and files: a line break there would forge a line of its own, a
  // terminal escape would hide one.
  LogLine line{level, Escape(text)};
  std::vector<Entry> sinks;
  {
    // The copied shared_ptrs keep each sink alive even if RemoveSink runs meanwhile. Calling sinks
    // under this non-recursive mutex would deadlock one that logs or removes itself.
    std::lock_guard lock(Mutex());
    sinks = Sinks();
  }
  // Levels compare in enum order, so at the default Warning an Info line skips stderr but still
  // reaches the sinks.
  if (level >= g_stderrLevel) std::fprintf(stderr, "[%s] %s\n", ToString(level), line.text.c_str());
  for (auto& e : sinks) e.sink->Write(line);
}

int Log::AddSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(Mutex());
  int id = g_nextId++;
  Sinks().push_back({id, std::move(sink)});
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(Mutex());
  auto& s = Sinks();
  std::erase_if(s, [id](const Entry& e) { return e.id == id; });
}

void Log::SetStderrLevel(LogLevel minimum) { g_stderrLevel = minimum; }

FileLogSink::FileLogSink(const std::string& path) {
  auto file = WriteFile::Open(path, WriteMode::Append);
  if (!file) {
    error_ = file.error();
    return;
  }
  // The stream gets its own descriptor, so the destructor's fclose closes this copy and not the
  // one held by `file`.
  const int fd = ::dup(file.value().fd());
  file_ = fd < 0 ? nullptr : ::fdopen(fd, "a");
  if (!file_) {
    if (fd >= 0) ::close(fd);
    error_ = path + ": cannot be written";
  }
}

FileLogSink::~FileLogSink() {
  if (file_) std::fclose(file_);
}

void FileLogSink::Write(const LogLine& line) {
  if (!file_) return;
  auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
  std::fprintf(file_, "%s [%s] %s\n", stamp, ToString(line.level), line.text.c_str());
  std::fflush(file_);
}

void RecordingLogSink::Write(const LogLine& line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(line);
}

std::vector<LogLine> RecordingLogSink::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

// The level must match exactly, while Count ignores it. Lines that came through Log are already
// escaped, so a tab is found as \t.
bool RecordingLogSink::Contains(std::string_view fragment, LogLevel level) const {
  std::lock_guard lock(mutex_);
  for (auto& l : lines_)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int RecordingLogSink::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) ++n;
  return n;
}

void RecordingLogSink::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

// sink_ is declared before id_ and so is built first; AddSink needs it.
ScopedLogRecorder::ScopedLogRecorder() : sink_(std::make_shared<RecordingLogSink>()), id_(Log::AddSink(sink_)) {}
ScopedLogRecorder::~ScopedLogRecorder() { Log::RemoveSink(id_); }
