#include "app/Platform.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

struct PlatformSession::Impl {
  int logSink = 0;
};

PlatformSession::PlatformSession() : impl_(std::make_unique<Impl>()) {}

PlatformSession::~PlatformSession() {
  if (impl_->logSink) Log::RemoveSink(impl_->logSink);
}

std::optional<StartError> PlatformSession::Open(const std::string& dataDir, const Options&) {
  std::error_code ec;
  fs::create_directories(fs::path(dataDir) / "logs", ec);
  auto sink = std::make_shared<FileLogSink>((fs::path(dataDir) / "logs" / "ovaro.log").string());
  if (sink->ok()) impl_->logSink = Log::AddSink(sink);
  return std::nullopt;
}

void PlatformSession::Attach(Engine&) {}
void PlatformSession::Detach(Engine&) {}

int PlatformSession::RunLoop(Engine& engine, const Options& opt) {
  const float step = 1.0f / 60.0f;
  while (!engine.quitRequested()) {
    engine.Frame(step);
    if (opt.runFor && Time::unscaledTime + 1e-9 >= *opt.runFor) break;
  }
  return engine.exitCode();
}
