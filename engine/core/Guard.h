#pragma once
// The engine's error rule in one place: an exception that escapes a callback, a handler, a module, a
// task or a task's wait condition is logged as an error with its text ("what: text") and ends only
// that call; the frame goes on. Nothing is swallowed without a line.
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

/// Runs `f()`; true when it returned, false (after one error line) when it threw anything at all.
/// `what` starts with the module that runs the call, then names the call: "ui: onClick",
/// "engine: Update", "push: message handler". Templated, so the per-frame paths build no std::function.
template <class F>
bool LogAndGoOn(std::string_view what, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + ": " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + ": unknown exception");
  }
  return false;
}

/// A loop that repeats until destruction settles ran out of rounds: callbacks keep making what is being
/// destroyed. A fault of ours: the sanitizer (debug) build stops on it; a player's build logs it once
/// per occurrence and goes on with what is left.
void GaveUpSettling(const char* what, int rounds);
