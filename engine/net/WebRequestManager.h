#pragma once
// WebRequestManager: the engine module that owns the libcurl multi handle and every request in flight.
// It polls once per frame on the main thread (at the start of EarlyFrame, before input and tasks, so a
// task awaiting a request resumes in the frame its answer arrived); it never blocks and starts no
// threads. Each engine has its own: a request in flight when its engine ends ends as aborted.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"

class Settings;
class WebRequest;

/// One configuration's trust store with the connections and TLS sessions made under it; freed when the
/// last request using it is. The CA certificates are parsed at the first TLS handshake that needs them,
/// not when the store is made: parsing the system bundle takes tens of milliseconds, and start-up has
/// its first frame to show before any answer can arrive.
struct TlsTrust {
  /// Trusts the system's CAs and those in `extraCaFile` (none when empty or missing).
  explicit TlsTrust(std::filesystem::path extraCaFile);
  ~TlsTrust();
  TlsTrust(const TlsTrust&) = delete;
  TlsTrust& operator=(const TlsTrust&) = delete;
  /// X509_STORE*, parsed on the first call; null when it cannot be read.
  void* Store();
  /// False when the system bundle is missing: libcurl then loads its own CA file per connection.
  bool ownStore = false;
  void* share = nullptr;  // CURLSH*

 private:
  std::filesystem::path systemBundle_, extraCaFile_;
  bool parsed_ = false;
  void* store_ = nullptr;
};

struct NetOptions {
  /// Extra CA certificates (PEM) trusted beside the system's; empty or missing means system CAs only.
  std::filesystem::path caFile;
  double timeoutSeconds = 30;
  /// Longest answer body kept, counted after decompression.
  std::size_t maxAnswerBytes = 4u << 20;

  /// "net.caFile" (relative to `dataFolder` unless absolute), "net.timeoutSeconds", "net.maxAnswerBytes".
  static NetOptions FromSettings(const Settings& settings, const std::filesystem::path& dataFolder);
};

class WebRequestManager : public EngineSystem {
 public:
  /// The running engine's manager (made with its first use).
  static WebRequestManager& Current() { return Engine::Current().GetSystem<WebRequestManager>(); }
  WebRequestManager();
  ~WebRequestManager() override;
  WebRequestManager(const WebRequestManager&) = delete;
  WebRequestManager& operator=(const WebRequestManager&) = delete;

  /// Applies to requests sent from now on. Until called, the current settings and the working folder
  /// are used.
  void Configure(NetOptions options);
  const NetOptions& options() const { return options_; }

  /// Advances every request in flight and finishes those that are done. Called once a frame.
  void Poll();
  [[nodiscard]] int Order() const override { return -200; }
  void EarlyFrame() override { Poll(); }
  /// Number of requests in flight or held.
  [[nodiscard]] std::size_t pending() const { return inFlight_.size() + held_.size(); }
  /// While on, requests sent wait and start at the first Poll() after it is turned off. The window
  /// holds them until its first frame is shown: the first request opens libcurl, which takes longer
  /// than a frame, and the scene that shows first sends one as it loads.
  void HoldRequests(bool hold) { holding_ = hold; }

 private:
  friend class WebRequest;
  void Start(const std::shared_ptr<WebRequest>& request);
  void Begin(const std::shared_ptr<WebRequest>& request);
  void Abort(WebRequest& request);
  /// Ends a held request that never started as aborted.
  static void EndUnstarted(WebRequest& request);
  void Finish(WebRequest& request, int curlCode);
  static void Release(WebRequest& request);
  void EnsureConfigured();
  /// Opens libcurl at the first request; false (logged once) when it cannot be, and every request
  /// then fails as a connection error.
  bool OpenLibrary();
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* request) noexcept;

  void* multi_ = nullptr;
  NetOptions options_;
  bool configured_ = false;
  bool libraryMissingLogged_ = false;
  // The system's CAs and the extra CA file, parsed once per configuration and shared by every
  // connection: parsing a whole CA bundle costs tens of milliseconds of CPU per handshake otherwise.
  // Connections and TLS sessions are pooled with it, so none made under an earlier store is reused.
  std::shared_ptr<TlsTrust> trust_;
  std::unordered_map<void*, std::shared_ptr<WebRequest>> inFlight_;
  bool holding_ = false;
  std::vector<std::shared_ptr<WebRequest>> held_;
};
