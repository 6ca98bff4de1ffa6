#include "app/Platform.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/PointerRouter.h"
#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

struct PlatformSession::Impl {
  int logSink = 0;
};

PlatformSession::PlatformSession() : impl_(std::make_unique<Impl>()) {}

PlatformSession::~PlatformSession() {
  if (PlayerPrefs::IsOpen()) PlayerPrefs::Close();
  if (impl_->logSink) Log::RemoveSink(impl_->logSink);
}

std::optional<StartError> PlatformSession::Open(const std::string& dataDir, const Options&) {
  std::error_code ec;
  fs::create_directories(fs::path(dataDir) / "logs", ec);
  auto sink = std::make_shared<FileLogSink>((fs::path(dataDir) / "logs" / "ovaro.log").string());
  if (sink->ok()) impl_->logSink = Log::AddSink(sink);
  if (auto r = PlayerPrefs::Open(dataDir); !r) return StartError{3, "ovaro: " + r.error()};
  return std::nullopt;
}

void PlatformSession::Attach(Engine& engine) {
  // Modules that take part in every frame exist before the first one.
  engine.GetSystem<PointerRouter>();
}
void PlatformSession::Detach(Engine&) {}

int PlatformSession::RunLoop(Engine& engine, const Options& opt) {
  const float step = 1.0f / 60.0f;
  while (!engine.quitRequested()) {
    engine.Frame(step);
    if (opt.runFor && Time::unscaledTime + 1e-9 >= *opt.runFor) break;
  }
  return engine.exitCode();
}
