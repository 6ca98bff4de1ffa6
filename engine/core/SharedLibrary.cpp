#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(const std::string& soname) : soname_(soname) {
  // Lazy binding: of a library's hundreds of functions the game calls a few dozen.
  handle_ = ::dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle_) {
    const char* why = ::dlerror();
    openError_ = why ? why : soname + ": cannot be opened";
  }
}

void* SharedLibrary::Find(const char* name) {
  if (!handle_) return nullptr;
  void* symbol = ::dlsym(handle_, name);
  if (!symbol) missing_.emplace_back(name);
  return symbol;
}

std::string SharedLibrary::error() const {
  // The loader's own text names the file: "libx.so.1: cannot open shared object file: ...".
  if (!handle_) return openError_;
  if (missing_.empty()) return {};
  std::string names;
  for (const auto& m : missing_) names += (names.empty() ? "" : ", ") + m;
  return soname_ + " lacks " + names;
}
