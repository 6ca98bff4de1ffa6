#include "app/Platform.h"

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Application.h"
#include <chrono>
#include <thread>

#include "engine/audio/AudioBackend.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/input/PointerRouter.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequestManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsWriter.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/notifications/LocalNotifications.h"

namespace fs = std::filesystem;

namespace {

// Ctrl-C or a polite kill ends the game like closing its window: the frame finishes, the stores close.
volatile std::sig_atomic_t gStopSignal = 0;
extern "C" void OnStopSignal(int sig) { gStopSignal = sig; }

}  // namespace

struct PlatformSession::Impl {
  int logSink = 0;
  std::unique_ptr<SdlWindow> window;
  bool audioPending = false;  // the sound device opens once the first frame is on screen
  NetOptions net;             // read at Open, so a bad setting stops the start before the engine is made
};

PlatformSession::PlatformSession() : impl_(std::make_unique<Impl>()) {}

PlatformSession::~PlatformSession() {
  impl_->window.reset();
  if (PlayerPrefs::IsOpen()) PlayerPrefs::Close();
  if (impl_->logSink) Log::RemoveSink(impl_->logSink);
}

std::optional<StartError> PlatformSession::Open(const std::string& dataDir, const Options& opt) {
  std::error_code ec;
  fs::create_directories(fs::path(dataDir) / "logs", ec);
  auto sink = std::make_shared<FileLogSink>((fs::path(dataDir) / "logs" / "ovaro.log").string());
  if (sink->ok()) impl_->logSink = Log::AddSink(sink);
  else Log::Warning("log: " + sink->error() + "; the game logs to the terminal only");
  if (auto r = PlayerPrefs::Open(dataDir); !r) return StartError{3, "ovaro: " + r.error()};
  impl_->net = NetOptions::FromSettings(Settings::Current(), dataDir);
  Application::SetReachabilityProvider([] { return Reachability::Current(); });
  if (!opt.headless) {
    const Settings& settings = Settings::Current();
    impl_->window = SdlWindow::Open({.width = static_cast<int>(settings.GetInt("window.width")),
                                     .height = static_cast<int>(settings.GetInt("window.height"))});
    if (!impl_->window) std::fprintf(stderr, "ovaro: no display; running headless\n");
    impl_->audioPending = impl_->window != nullptr;
  }
  if (!impl_->window && !opt.screenshotFile.empty())
    return StartError{2, "ovaro: option --screenshot needs a window"};
  return std::nullopt;
}

void PlatformSession::Attach(Engine& engine) {
  if (impl_->window) impl_->window->Attach(engine);
  // Modules that take part in every frame exist before the first one.
  engine.GetSystem<WebRequestManager>().Configure(impl_->net);
  // The window's first frame shows before libcurl is opened; requests sent by then start with the next.
  engine.GetSystem<WebRequestManager>().HoldRequests(impl_->window != nullptr);
  engine.GetSystem<PointerRouter>();
  engine.GetSystem<PrefsWriter>();
  // A player in the window closes ads; a headless run lets each close by itself.
  engine.GetSystem<SimulatedAdNetwork>().SetPlayerCloses(impl_->window != nullptr);
  // Headless runs never reach the desktop's notification daemon; their notifications go to the log.
  LocalNotifications::Current().UseDesktop(impl_->window != nullptr);
}
std::function<std::string(const std::string&)> PlatformSession::ScreenshotTaker() const {
  if (!impl_->window) return {};
  return [w = impl_->window.get()](const std::string& path) -> std::string {
    auto r = w->SaveScreenshot(path);
    return r ? std::string() : r.error();
  };
}

int PlatformSession::RunLoop(Engine& engine, const Options& opt) {
  using Clock = std::chrono::steady_clock;
  const float step = 1.0f / 60.0f;
  // The window's frames keep to the display's rate: one is presented per refresh.
  const auto frameStep = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / (impl_->window ? impl_->window->refreshRate() : 60)));
  auto last = Clock::now();
  auto deadline = last;
  bool shot = false;
  gStopSignal = 0;
  struct sigaction stop {};
  stop.sa_handler = OnStopSignal;
  sigemptyset(&stop.sa_mask);
  struct sigaction oldInt {}, oldTerm {};
  sigaction(SIGINT, &stop, &oldInt);
  sigaction(SIGTERM, &stop, &oldTerm);
  bool first = true;
  while (!engine.quitRequested()) {
    if (gStopSignal) {
      Log::Info(std::string("app: stopped by ") + (gStopSignal == SIGINT ? "Ctrl-C" : "SIGTERM"));
      engine.RequestQuit(0);
      break;
    }
    float delta = step;
    if (impl_->window && !first) {
      // Real frame time. A frame that ended before its deadline sleeps until then: vsync would pace the
      // loop, but not every renderer honours it (the software one never does). A frame that ran past
      // the next deadline too (a scene load) starts the count again, rather than hurrying to catch up.
      // The first frame goes out at once: there is nothing before it to pace against.
      deadline += frameStep;
      auto now = Clock::now();
      if (now < deadline) {
        std::this_thread::sleep_until(deadline);
        now = Clock::now();
      } else if (now - deadline > frameStep) {
        deadline = now;
      }
      delta = std::chrono::duration<float>(now - last).count();
      last = now;
    } else if (!impl_->window && engine.GetSystem<WebRequestManager>().pending() > 0) {
      // Headless frames run as fast as they can, but an answer from the network takes real time: while
      // one is awaited, frames keep a real-time pace, so a game-time timeout (the loading scene's) sees
      // the same wait it would in the window. (The window's first frame, sent while the loading scene's
      // first request is out, goes at once.)
      const auto now = Clock::now();
      const auto due = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(step));
      if (now < due) std::this_thread::sleep_until(due);
      last = Clock::now();
    } else {
      last = Clock::now();
    }
    engine.Frame(delta);
    if (first) {
      first = false;
      last = deadline = Clock::now();
      engine.GetSystem<WebRequestManager>().HoldRequests(false);
      // Opening the sound device (or failing to, on a machine without one) takes longer than a frame:
      // the window shows the loading scene first. Nothing plays in that first frame.
      // A run that ends with this frame has nothing to play.
      const bool ending = opt.runFor && Time::unscaledTime + 1e-9 >= *opt.runFor;
      if (impl_->audioPending && !ending) {
        impl_->audioPending = false;
        if (auto audio = SdlAudioBackend::Open()) AudioBackend::Install(std::move(audio));
      }
    }
    if (!shot && !opt.screenshotFile.empty() && Time::unscaledTime >= opt.screenshotAt) {
      shot = true;
      if (auto r = impl_->window->SaveScreenshot(opt.screenshotFile); !r) Log::Error("app: " + r.error());
    }
    if (opt.runFor && Time::unscaledTime + 1e-9 >= *opt.runFor) break;
  }
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGTERM, &oldTerm, nullptr);
  if (!shot && !opt.screenshotFile.empty() && engine.exitCode() == 0 && !gStopSignal) {
    // A script that ended early: the picture asked for was never taken, which is not a success.
    std::fprintf(stderr, "ovaro: the run ended at %.2f s, before --screenshot-at %.2f; no screenshot saved\n",
                 Time::unscaledTime, opt.screenshotAt);
    return 2;
  }
  return engine.exitCode();
}
