#pragma once
// The engine log: every module writes through here with its prefix ("prefs:", "net:", ...).
// Sinks are where lines go: stderr, a file in the data folder, or a recorder for tests.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogLine& line) = 0;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);
  /// `text` on one line as valid UTF-8: control characters and bytes that are not UTF-8 become
  /// \n, \r, \t or \xHH. Every line written is escaped so.
  static std::string Escape(std::string_view text);

  /// Adds a sink; lines go to every sink in the order they were added. Returns an id for RemoveSink.
  static int AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(int id);
  /// Info lines are written to stderr only when verbose; warnings and errors always.
  static void SetStderrLevel(LogLevel minimum);

 private:
  struct Entry {
    int id;
    std::shared_ptr<LogSink> sink;
  };
  static std::mutex& Mutex();
  static std::vector<Entry>& Sinks();
};

/// Appends lines to a file, one per line with a timestamp and level.
class FileLogSink : public LogSink {
 public:
  /// Appends to `path`; a link there is not followed (ok() is false and error() says why).
  explicit FileLogSink(const std::string& path);
  ~FileLogSink() override;
  void Write(const LogLine& line) override;
  bool ok() const { return file_ != nullptr; }
  const std::string& error() const { return error_; }

 private:
  std::FILE* file_ = nullptr;
  std::string error_;
};

/// Keeps every line for assertions in tests.
class RecordingLogSink : public LogSink {
 public:
  void Write(const LogLine& line) override;
  std::vector<LogLine> lines() const;
  bool Contains(std::string_view fragment, LogLevel level) const;
  int Count(std::string_view fragment) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

/// Adds a RecordingLogSink for the lifetime of the guard.
class ScopedLogRecorder {
 public:
  ScopedLogRecorder();
  ~ScopedLogRecorder();
  ScopedLogRecorder(const ScopedLogRecorder&) = delete;
  ScopedLogRecorder& operator=(const ScopedLogRecorder&) = delete;
  RecordingLogSink& operator*() { return *sink_; }
  RecordingLogSink* operator->() { return sink_.get(); }

 private:
  std::shared_ptr<RecordingLogSink> sink_;
  int id_;
};
