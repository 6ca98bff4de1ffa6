#pragma once
// A library opened by its name when a feature first needs it, instead of linked to the program: the
// dynamic loader then maps it, and every library it brings along, only in a run that uses it. The
// sound mixer, the picture formats, the web client and the desktop notifications each bring ten to
// twenty libraries that the first frame does not need.
#include <string>
#include <vector>

class SharedLibrary {
 public:
  /// Opens `soname` (such as "libcurl.so.4", the runtime package's name, so no development package
  /// is needed). On failure ok() is false and error() says why.
  explicit SharedLibrary(const std::string& soname);
  // Never closed: a library's threads and atexit handlers may outlive its last user.
  ~SharedLibrary() = default;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// Points `fn` at `name` in the library or those it depends on; a name not found makes ok() false.
  template <class F>
  void Bind(F*& fn, const char* name) {
    fn = reinterpret_cast<F*>(Find(name));
  }

  /// The library opened and every name bound.
  [[nodiscard]] bool ok() const { return handle_ && missing_.empty(); }
  /// Why not ok(), naming the library: "libx.so.1: cannot open shared object file: ..." or
  /// "libx.so.1 lacks a, b".
  [[nodiscard]] std::string error() const;

 private:
  void* Find(const char* name);

  std::string soname_;
  void* handle_ = nullptr;
  std::string openError_;
  std::vector<std::string> missing_;
};
