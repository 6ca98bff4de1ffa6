/*
 * Reads and writes whole files through POSIX descriptors, reporting failures as Result messages
 * that begin with the path. Reading and opening for writing both open first and then check the
 * open descriptor, so the file that was checked is the file that gets used. ReplaceFileWhole
 * builds on WriteFile: it fills a temporary file beside the target and renames it into place, so
 * the target keeps its old content until the last step.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::string Why(const std::string& path, int err) {
  // An open with O_NOFOLLOW reports a link at the last part of the path as ELOOP, whose system
  // text would speak of too many levels of links.
  if (err == ELOOP) return path + ": a symbolic link, not followed";
  return path + ": " + std::strerror(err);
}

}  // namespace

Result<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, FileKinds kinds, bool* missing) {
  if (missing) *missing = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (kinds == FileKinds::OwnFile ? O_NOFOLLOW : 0));
  if (fd < 0) {
    if (missing) *missing = errno == ENOENT;
    return Result<std::string>::Fail(Why(path, errno));
  }
  // Closes the descriptor on every return below. The failure text is built before this runs, so
  // the close cannot change the errno it reports.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Result<std::string>::Fail(Why(path, errno));
  if (S_ISDIR(st.st_mode)) return Result<std::string>::Fail(path + ": a folder, not a file");
  if (kinds != FileKinds::Any && !S_ISREG(st.st_mode))
    return Result<std::string>::Fail(path + ": not a regular file");
  std::string text;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // A FIFO or a terminal with nothing to read yet ends the read: what came so far is the file.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n < 0) return Result<std::string>::Fail(Why(path, errno));
    if (n == 0) break;
    // Checked before appending, so text never grows past the limit. With maxBytes 100000, reads of
    // 65536 and 34464 bytes are accepted, and one byte more fails.
    if (text.size() + static_cast<std::size_t>(n) > maxBytes)
      return Result<std::string>::Fail(path + ": larger than " + std::to_string(maxBytes) + " bytes");
    text.append(buf, static_cast<std::size_t>(n));
  }
  return Result<std::string>::Ok(std::move(text));
}

Result<WriteFile> WriteFile::Open(const std::string& path, WriteMode mode) {
  int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
  if (mode == WriteMode::Append) flags |= O_APPEND;
  if (mode == WriteMode::Replace) flags |= O_TRUNC;
  if (mode == WriteMode::CreateNew) flags |= O_EXCL;  // O_EXCL refuses a link there, dangling or not
  // O_NONBLOCK: a FIFO planted in place of the file must not hold the game at the open.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK, 0644);
  if (fd < 0) return Result<WriteFile>::Fail(Why(path, errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Result<WriteFile>::Fail(path + ": not a regular file, not written");
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return Result<WriteFile>::Ok(WriteFile(fd));
}

// The source is left at -1, which the destructor skips; otherwise both objects would close the
// same descriptor.
WriteFile::WriteFile(WriteFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

WriteFile& WriteFile::operator=(WriteFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

WriteFile::~WriteFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool WriteFile::Write(std::string_view data) {
  // If 6 of 10 bytes are taken, the next pass offers the remaining 4. Empty data succeeds without
  // a write call, and after a failure the bytes already written stay in the file.
  while (!data.empty()) {
    const ssize_t n = ::write(fd_, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

Result<void> ReplaceFileWhole(const std::string& path, std::string_view text) {
  const std::string tmp = path + ".new";
  // A plain file left by a run that ended mid-write goes; a link (or anything else) there is refused.
  struct stat st {};
  // lstat looks at the link itself, where stat would report its target.
  if (::lstat(tmp.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) return Result<void>::Fail(tmp + ": a symbolic link, not followed");
    if (!S_ISREG(st.st_mode)) return Result<void>::Fail(tmp + ": not a regular file, not written");
    ::unlink(tmp.c_str());
  }
  auto file = WriteFile::Open(tmp, WriteMode::CreateNew);
  if (!file) return Result<void>::Fail(file.error());
  if (!file.value().Write(text)) {
    // Saved first because unlink may overwrite errno.
    const int err = errno;
    ::unlink(tmp.c_str());
    return Result<void>::Fail(Why(tmp, err));
  }
  // Both names are in one folder, so the rename swaps the file in as a single step.
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    return Result<void>::Fail(Why(path, err));
  }
  return Result<void>::Ok();
}
