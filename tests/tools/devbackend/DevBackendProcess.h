#pragma once
// Starts the built ovaro-devbackend for a test on free ports with its own data folder, waits for its
// "ready" line and stops it with SIGTERM. Also drives its control endpoint.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestManager.h"

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// A fresh folder under the system temp folder, removed by the destructor.
class TempFolder {
 public:
  explicit TempFolder(const std::string& tag) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            (tag + "_" + std::to_string(getpid()) + "_" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Polls the manager like the frame loop does until the request is done (or 20 s pass).
inline void PollUntilDone(const std::shared_ptr<WebRequest>& r) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!r->isDone() && std::chrono::steady_clock::now() < until) {
    WebRequestManager::Current().Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

class DevBackendProcess {
 public:
  /// `documents`: a folder of answer documents in place of the shipped ones (empty: the shipped ones);
  /// `configPort`: the configuration port to listen on (0: any free one).
  explicit DevBackendProcess(std::filesystem::path dataDir, std::filesystem::path documents = {}, int configPort = 0)
      : dataDir_(std::move(dataDir)) {
    std::string binary = std::string(OVARO_BINARY_DIR) + "/tools/devbackend/ovaro-devbackend";
    auto out = dataDir_ / "devbackend.out";
    std::filesystem::remove(out);  // a ready line left by an earlier run must not count
    pid_ = fork();
    if (pid_ == 0) {
      std::freopen(out.c_str(), "w", stdout);
      std::freopen((dataDir_ / "devbackend.err").c_str(), "w", stderr);
      std::vector<std::string> args{binary, "--data-dir", dataDir_.string(), "--config-port", std::to_string(configPort),
                                    "--backend-port", "0", "--host", "127.0.0.1"};
      if (!documents.empty()) args.insert(args.end(), {"--documents", documents.string()});
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
      std::string text = ReadWholeFile(out);
      auto at = text.find("ready configPort=");
      if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
        std::sscanf(text.c_str() + at, "ready configPort=%d backendPort=%d", &configPort_, &backendPort_);
        return;
      }
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "devbackend did not get ready: " << ReadWholeFile(dataDir_ / "devbackend.err");
  }

  ~DevBackendProcess() { Stop(); }

  /// SIGTERM and wait; returns the exit status (or -1 when it was not running).
  int Stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) {
        ADD_FAILURE() << "devbackend did not stop on SIGTERM";
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  bool ready() const { return configPort_ > 0 && backendPort_ > 0; }
  int configPort() const { return configPort_; }
  int backendPort() const { return backendPort_; }
  std::string ConfigUrl(const std::string& path, const std::string& host = "localhost") const {
    return "https://" + host + ":" + std::to_string(configPort_) + path;
  }
  std::string BackendUrl(const std::string& path) const {
    return "https://localhost:" + std::to_string(backendPort_) + path;
  }
  /// The game's command-line settings that point it at this backend (each with a leading space).
  std::string GameSettings() const {
    const std::string config = "https://localhost:" + std::to_string(configPort_);
    return " --set config.host=" + config + " --set geolocation.host=" + config +
           " --set backend.port=" + std::to_string(backendPort_);
  }
  std::filesystem::path folder() const { return dataDir_ / "devbackend"; }
  std::filesystem::path caFile() const { return folder() / "ca.pem"; }

  /// Sets how `path` answers: "normal", "status500", "close", "late", "garbage", "endless", or
  /// "redirect" to `location`.
  void Control(const std::string& path, const std::string& mode, int delayMs = 0, const std::string& location = "") {
    auto r = WebRequest::Post(ConfigUrl("/__control"), "{\"path\": \"" + path + "\", \"mode\": \"" + mode +
                                                           "\", \"delayMs\": " + std::to_string(delayMs) +
                                                           ", \"location\": \"" + location + "\"}");
    r->Send();
    PollUntilDone(r);
    ASSERT_EQ(r->result(), WebRequestResult::Success) << r->error() << " " << r->text();
  }

 private:
  std::filesystem::path dataDir_;
  pid_t pid_ = -1;
  int configPort_ = 0;
  int backendPort_ = 0;
};
