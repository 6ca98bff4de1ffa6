#pragma once
// WebRequestManager: owns the libcurl multi handle and every request in flight. The frame loop calls
// Poll() once per frame on the main thread; it never blocks and starts no threads.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"

class Settings;
class WebRequest;

struct NetOptions {
  /// Extra CA certificates (PEM) trusted beside the system's; empty or missing means system CAs only.
  std::filesystem::path caFile;
  double timeoutSeconds = 30;

  /// "net.caFile" (relative to `dataFolder` unless absolute) and "net.timeoutSeconds".
  static NetOptions FromSettings(const Settings& settings, const std::filesystem::path& dataFolder);
};

class WebRequestManager {
 public:
  static WebRequestManager& Instance();
  ~WebRequestManager();
  WebRequestManager(const WebRequestManager&) = delete;
  WebRequestManager& operator=(const WebRequestManager&) = delete;

  /// Applies to requests sent from now on. Until called, the current settings and the working folder
  /// are used.
  void Configure(NetOptions options);
  const NetOptions& options() const { return options_; }

  /// Advances every request in flight and finishes those that are done. Called once a frame.
  void Poll();
  /// Number of requests in flight.
  [[nodiscard]] std::size_t pending() const { return inFlight_.size(); }

 private:
  friend class WebRequest;
  WebRequestManager();
  void Start(const std::shared_ptr<WebRequest>& request);
  void Abort(WebRequest& request);
  void Finish(WebRequest& request, int curlCode);
  static void Release(WebRequest& request);
  void EnsureConfigured();
  std::string LoadCaBundle() const;

  void* multi_ = nullptr;
  NetOptions options_;
  bool configured_ = false;
  // System CAs followed by the extra CA file, handed to each transfer; empty when there is no extra file.
  std::string caBundle_;
  std::unordered_map<void*, std::shared_ptr<WebRequest>> inFlight_;
};

/// Polls the requests in flight at the start of each frame, before input and tasks, so a task awaiting a
/// request resumes in the frame its answer arrived.
class WebRequestPump : public EngineSystem {
 public:
  [[nodiscard]] int Order() const override { return -200; }
  void EarlyFrame() override;
};
