/*
 * Runs two HTTPS servers whose handlers share one object. The constructor loads keys and
 * certificate and registers the routes, Bind takes the ports, and Run blocks in both accept loops
 * until Stop. Document and report requests go through Answer, which looks up the mode set for the
 * path and either sends a deliberate failure or calls the normal handler, which reads its document
 * from disk. Worker threads of both servers share the mode table and the log files under one
 * mutex, which has to be released before Answer is called, because ModeFor locks it again.
 */
#include "tools/devbackend/DevBackend.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/core/Settings.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "tools/devbackend/Certificates.h"

namespace {
const char* kConfigPath = "/Udrel/kwandri/data.json";
const char* kTestConfigPath = "/Vintor_Game_Json/Tamblix/Test_GameData.json";
const char* kGeolocationPath = "/json/";
const char* kReportPath = "/api/auth/userDownload";
const char* kControlPath = "/__control";

// Binary mode keeps the bytes as stored. Documents are read again for every answer, so an edited
// file is served without a restart.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("devbackend: cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool IsLoopback(const std::string& addr) {
  return addr == "127.0.0.1" || addr == "::1" || addr == "::ffff:127.0.0.1";
}

// A new kind needs its name here, a case in Answer and a mention in OnControl's error text.
std::optional<PathMode::Kind> KindNamed(const std::string& name) {
  if (name == "normal") return PathMode::Kind::Normal;
  if (name == "status500") return PathMode::Kind::Status500;
  if (name == "close") return PathMode::Kind::Close;
  if (name == "late") return PathMode::Kind::Late;
  if (name == "garbage") return PathMode::Kind::Garbage;
  if (name == "redirect") return PathMode::Kind::Redirect;
  if (name == "endless") return PathMode::Kind::Endless;
  return std::nullopt;
}

void Json(httplib::Response& res, const nlohmann::json& body, int status = 200) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}
}  // namespace

DevBackend::DevBackend(DevBackendOptions options) : options_(std::move(options)) {
  folder_ = options_.dataDir / "devbackend";
  Settings settings = Settings::LoadDefaults(options_.settingsFile.string());
  // Filled by position: the order must match the fields of Keys.
  keys_ = {settings.GetString("config.aesKey"), settings.GetString("config.aesIv"),
           settings.GetString("backend.aesKey"), settings.GetString("backend.aesIv"),
           settings.GetString("geolocation.accessKey")};
  // A negative option falls back to the settings, while 0 is kept and makes Bind pick a free port.
  configPort_ = options_.configPort >= 0 ? options_.configPort : settings.GetInt("devbackend.configPort");
  backendPort_ = options_.backendPort >= 0 ? options_.backendPort : settings.GetInt("devbackend.backendPort");

  // Must run before the servers are built, which load these files. It also leaves folder_ in place
  // for the logs and reports.
  CertificatePaths certs = EnsureCertificates(folder_);
  for (auto* server : {&configServer_, &backendServer_}) {
    auto ssl = std::make_unique<httplib::SSLServer>(certs.serverCert.c_str(), certs.serverKey.c_str());
    if (!ssl->is_valid()) throw std::runtime_error("devbackend: cannot load the server certificate in " + folder_.string());
    *server = std::move(ssl);
  }
  Route(*configServer_, false);
  Route(*backendServer_, true);
}

// Defined here because the header only forward-declares httplib::Server, and unique_ptr needs the
// complete type to delete it.
DevBackend::~DevBackend() = default;

// Both servers get the control endpoint and share modes_, so a mode set through one port also
// applies on the other. Control requests bypass Answer and therefore can't be made to fail by a
// mode.
void DevBackend::Route(httplib::Server& server, bool backend) {
  server.Post(kControlPath, [this](const httplib::Request& req, httplib::Response& res) { OnControl(req, res); });
  // Idle keep-alive connections hold a worker; a short wait lets SIGTERM end the process promptly.
  server.set_keep_alive_timeout(1);
  server.set_logger([this](const httplib::Request& req, const httplib::Response& res) { LogRequest(req, res); });
  if (backend) {
    server.Post(kReportPath, [this](const httplib::Request& req, httplib::Response& res) { OnReport(req, res); });
    return;
  }
  for (const char* path : {kConfigPath, kTestConfigPath})
    server.Get(path, [this](const httplib::Request& req, httplib::Response& res) {
      Answer(req, res, [this](httplib::Response& r) { OnConfig(r); });
    });
  server.Get(kGeolocationPath, [this](const httplib::Request& req, httplib::Response& res) {
    // Capturing req by reference works because Answer calls the handler before it returns.
    Answer(req, res, [this, &req](httplib::Response& r) { OnGeolocation(req, r); });
  });
}

void DevBackend::Bind() {
  auto bind = [this](httplib::Server& server, int& port, const char* what) {
    // Address reuse for quick restarts, but not port sharing: a second stand-in on the same port must
    // fail here rather than silently split the game's connections between two certificates.
    server.set_socket_options([](socket_t sock) {
      int yes = 1;
      setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const void*>(&yes), sizeof yes);
    });
    // Kept for the error text, since a failed bind overwrites port with -1. If 8443 is taken, the
    // message still names 8443; a request for any free port names no number.
    const int asked = port;
    if (port == 0)
      port = server.bind_to_any_port(options_.host.c_str());
    else if (!server.bind_to_port(options_.host.c_str(), port))
      port = -1;
    if (port <= 0)
      throw std::runtime_error(std::string("devbackend: cannot listen on the ") + what + " port" +
                               (asked > 0 ? " " + std::to_string(asked) + " (is another one running?)" : ""));
  };
  // The port is passed by reference, so configPort_ holds the real number afterwards, even when 0
  // was asked for.
  bind(*configServer_, configPort_, "configuration");
  bind(*backendServer_, backendPort_, "backend");
}

// Needs Bind first. It returns once both loops have ended, which is why Stop has to stop both
// servers.
void DevBackend::Run() {
  std::thread backend([this] { backendServer_->listen_after_bind(); });
  configServer_->listen_after_bind();
  backend.join();
}

bool DevBackend::IsRunning() const { return configServer_->is_running() && backendServer_->is_running(); }

void DevBackend::Stop() {
  configServer_->stop();
  backendServer_->stop();
}

// Returns a copy, so the lock is gone before Answer sleeps or writes. A path without an entry
// answers normally.
PathMode DevBackend::ModeFor(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto it = modes_.find(path);
  return it == modes_.end() ? PathMode{} : it->second;
}

void DevBackend::Answer(const httplib::Request& req, httplib::Response& res,
                        const std::function<void(httplib::Response&)>& normal) {
  // The path carries no query string, so a mode set for "/json/" holds whatever parameters follow
  // it.
  PathMode mode = ModeFor(req.path);
  switch (mode.kind) {
    case PathMode::Kind::Status500:
      Json(res, {{"error", "devbackend: failure asked for " + req.path}}, 500);
      return;
    case PathMode::Kind::Close:
      // Headers go out, then the body provider gives up: the client sees the connection drop.
      res.set_content_provider(
          64, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
      return;
    case PathMode::Kind::Garbage:
      // No error status is set, so the client notices the failure when it parses the body.
      res.set_content("\x89<not json>{{{\xff\xfe", "text/plain");
      return;
    case PathMode::Kind::Late:
      // Delays just this worker, as no lock is held, and then gives the normal answer.
      std::this_thread::sleep_for(std::chrono::milliseconds(mode.delayMs));
      break;
    case PathMode::Kind::Redirect:
      res.status = 307;
      res.set_header("Location", mode.location);
      return;
    case PathMode::Kind::Endless:
      // A body that never ends, as fast as the client reads it.
      res.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
        // Built once and shared by all such answers. JSON allows leading spaces, so a parser
        // reading along finds no syntax error to stop at.
        static const std::string chunk(64 * 1024, ' ');
        // A failed write returns false, which ends the provider once the client has gone.
        return sink.write(chunk.data(), chunk.size());
      });
      return;
    case PathMode::Kind::Normal:
      break;
  }
  normal(res);
}

void DevBackend::OnControl(const httplib::Request& req, httplib::Response& res) {
  if (!IsLoopback(req.remote_addr)) return Json(res, {{"error", "loopback only"}}, 403);
  // With exceptions off, malformed JSON yields a discarded value; it is no object and so gets the
  // 400 below.
  auto body = nlohmann::json::parse(req.body, nullptr, false);
  if (!body.is_object() || !body.contains("path") || !body["path"].is_string() || !body.contains("mode") ||
      !body["mode"].is_string())
    return Json(res, {{"error", "expected {\"path\": ..., \"mode\": ..., \"delayMs\": ...}"}}, 400);
  auto kind = KindNamed(body["mode"].get<std::string>());
  if (!kind)
    return Json(res, {{"error", "mode is one of normal, status500, close, late, garbage, redirect, endless"}}, 400);
  PathMode mode{*kind, body.value("delayMs", 0), body.value("location", std::string())};
  std::lock_guard lock(mutex_);
  // The mode stays until the next control request for this path; "normal" restores it.
  modes_[body["path"].get<std::string>()] = mode;
  Json(res, {{"ok", true}});
}

void DevBackend::OnConfig(httplib::Response& res) {
  Json(res, {{"data", EncryptedDocument("config.json", keys_.configKey, keys_.configIv)}});
}

void DevBackend::OnGeolocation(const httplib::Request& req, httplib::Response& res) {
  // A wrong or missing access key gets the service's failed-lookup answer.
  if (req.get_param_value("key") != keys_.geoAccessKey) return Json(res, {{"status", "fail"}});
  res.set_content(ReadText(options_.documentsDir / "geo.json"), "application/json");
}

void DevBackend::OnReport(const httplib::Request& req, httplib::Response& res) {
  // Kept as received, one line each; a body that is not JSON is kept as a JSON string.
  auto parsed = nlohmann::ordered_json::parse(req.body, nullptr, false);
  // dump() without indentation escapes line breaks inside strings, so a report spread over several
  // lines is stored as one.
  std::string line = parsed.is_discarded() ? nlohmann::json(req.body).dump() : parsed.dump();
  {
    // The enclosing block ends this lock before Answer runs; ModeFor locks the same non-recursive
    // mutex and would otherwise deadlock.
    std::lock_guard lock(mutex_);
    // Written before the mode is applied, so a report answered with a failure is still recorded,
    // and a client's retry adds another line.
    std::ofstream(folder_ / "reports.jsonl", std::ios::app) << line << '\n';
  }
  Answer(req, res, [this](httplib::Response& r) {
    Json(r, {{"AppData", EncryptedDocument("appdata.json", keys_.backendKey, keys_.backendIv)}});
  });
}

std::string DevBackend::EncryptedDocument(const std::string& file, const std::string& key,
                                          const std::string& iv) const {
  std::string plain = ReadText(options_.documentsDir / file);
  auto cipher = Aes::EncryptCbc(Aes::BytesOf(plain), Aes::BytesOf(key), Aes::BytesOf(iv));
  if (!cipher) throw std::runtime_error("devbackend: cannot encrypt " + file + ": " + cipher.error());
  return Base64::Encode(cipher.value());
}

void DevBackend::LogRequest(const httplib::Request& req, const httplib::Response& res) {
  // The address as sent, with the access key's value masked.
  std::string target = req.target.substr(0, req.target.find('?'));
  if (auto q = req.target.find('?'); q != std::string::npos) {
    std::string_view rest = std::string_view(req.target).substr(q + 1);
    char sep = '?';
    // Copies the query part by part: "/json/?key=abc&lang=en" gives "?key=***", then "&lang=en",
    // and the part without a following '&' ends the loop.
    while (true) {
      auto amp = rest.find('&');
      std::string_view part = rest.substr(0, amp);
      target += sep;
      target += part.starts_with("key=") ? std::string("key=***") : std::string(part);
      sep = '&';
      if (amp == std::string_view::npos) break;
      rest.remove_prefix(amp + 1);
    }
  }
  std::string line = req.method + " " + target + " " + std::to_string(res.status);
  // Keeps lines from the two servers' workers whole, on the console and in the file.
  std::lock_guard lock(mutex_);
  std::cout << "devbackend: " << line << std::endl;
  std::ofstream(folder_ / "requests.log", std::ios::app) << line << '\n';
}
