#pragma once
// ovaro-devbackend: one loopback HTTPS process standing in for the configuration host and the
// IP-geolocation service (one port) and the install-report backend (another port). Documents are plain
// JSON files, encrypted when served with the keys from settings. A control endpoint makes any path fail
// on purpose (status 500, a dropped connection, a late or garbled answer) for tests.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

struct DevBackendOptions {
  std::filesystem::path dataDir;    // <dataDir>/devbackend/ holds the CA, certificate, logs and reports
  std::filesystem::path settingsFile;
  std::filesystem::path documentsDir;
  std::string host = "127.0.0.1";
  int configPort = -1;   // -1: from settings; 0: any free port
  int backendPort = -1;
};

/// How one path answers; set through POST /__control.
struct PathMode {
  enum class Kind { Normal, Status500, Close, Late, Garbage, Redirect, Endless } kind = Kind::Normal;
  int delayMs = 0;
  std::string location;  // where Redirect sends the client (a 307, so a POST is sent again there)
};

class DevBackend {
 public:
  explicit DevBackend(DevBackendOptions options);
  ~DevBackend();

  /// Binds both ports; throws with a clear text on failure. After it, configPort()/backendPort() are real.
  void Bind();
  /// Serves until Stop(); each server runs on its own thread.
  void Run();
  /// Both servers have entered their accept loops, so a Stop() from now on ends them.
  bool IsRunning() const;
  void Stop();
  int configPort() const { return configPort_; }
  int backendPort() const { return backendPort_; }

 private:
  struct Keys {
    std::string configKey, configIv, backendKey, backendIv, geoAccessKey;
  };
  void Route(httplib::Server& server, bool backend);
  void Answer(const httplib::Request& req, httplib::Response& res,
              const std::function<void(httplib::Response&)>& normal);
  void OnControl(const httplib::Request& req, httplib::Response& res);
  void OnGeolocation(const httplib::Request& req, httplib::Response& res);
  void OnConfig(httplib::Response& res);
  void OnReport(const httplib::Request& req, httplib::Response& res);
  void LogRequest(const httplib::Request& req, const httplib::Response& res);
  std::string EncryptedDocument(const std::string& file, const std::string& key, const std::string& iv) const;
  PathMode ModeFor(const std::string& path);

  DevBackendOptions options_;
  std::filesystem::path folder_;
  Keys keys_;
  int configPort_ = 0;
  int backendPort_ = 0;
  std::unique_ptr<httplib::Server> configServer_;
  std::unique_ptr<httplib::Server> backendServer_;
  std::mutex mutex_;  // modes, request log, reports
  std::map<std::string, PathMode> modes_;
};
