#pragma once
// Files: how the game reads and writes its own files. A read is bounded and tells a read error from an
// empty file; a write never follows a symbolic link, so a link planted in the data folder cannot turn a
// log line, an event or a reminder into a write to some other file of the player's.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

/// What a read takes: any file (a device or a FIFO reads what it has at once), regular files only, or
/// (for the game's own files in its data folder) a regular file not reached through a link.
enum class FileKinds { Any, RegularOnly, OwnFile };

/// The whole file, at most `maxBytes` of it (more is an error). Opened without blocking, so a FIFO with
/// no writer reads as empty instead of stalling. A missing file fails with errno ENOENT kept in `missing`.
Result<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, FileKinds kinds,
                                  bool* missing = nullptr);

enum class WriteMode {
  Append,     ///< created when missing, written at the end
  Replace,    ///< created when missing, emptied first
  CreateNew,  ///< must not exist yet (a temporary file written beside its final name)
};

/// A file open for writing that closes itself.
class WriteFile {
 public:
  /// Opens `path` without following a link at its last part; a link is refused (and not touched).
  static Result<WriteFile> Open(const std::string& path, WriteMode mode);
  WriteFile(WriteFile&& other) noexcept;
  WriteFile& operator=(WriteFile&& other) noexcept;
  WriteFile(const WriteFile&) = delete;
  WriteFile& operator=(const WriteFile&) = delete;
  ~WriteFile();

  /// Writes all of `data` (short writes are carried on); false with errno set on failure.
  bool Write(std::string_view data);
  [[nodiscard]] int fd() const { return fd_; }

 private:
  explicit WriteFile(int fd) : fd_(fd) {}
  int fd_ = -1;
};

/// Writes `text` to `path` whole or not at all: into "<path>.new", created exclusively, then renamed over
/// `path`. A leftover "<path>.new" that is a plain file (a run ended mid-write) is removed first; a link
/// there is refused.
Result<void> ReplaceFileWhole(const std::string& path, std::string_view text);
