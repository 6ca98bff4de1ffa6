#include "engine/net/WebRequestManager.h"

#include <curl/curl.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"

namespace {
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// Keeps the last status line; after a redirect that is the final answer's.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    *static_cast<std::string*>(user) = std::string(line);
  }
  return size * count;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const char* ConnectionErrorText(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return "Unable to complete SSL connection";
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE: return "Connection closed before the answer was complete";
    case CURLE_ABORTED_BY_CALLBACK: return "Request aborted";
    default: return nullptr;
  }
}
}  // namespace

NetOptions NetOptions::FromSettings(const Settings& settings, const std::filesystem::path& dataFolder) {
  NetOptions o;
  std::filesystem::path ca = settings.GetString("net.caFile");
  if (!ca.empty()) o.caFile = ca.is_absolute() ? ca : dataFolder / ca;
  o.timeoutSeconds = settings.GetDouble("net.timeoutSeconds");
  return o;
}

WebRequestManager& WebRequestManager::Instance() {
  static WebRequestManager manager;
  return manager;
}

WebRequestManager::WebRequestManager() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

WebRequestManager::~WebRequestManager() {
  for (auto& [easy, request] : inFlight_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    Release(*request);
  }
  inFlight_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebRequestManager::Configure(NetOptions options) {
  options_ = std::move(options);
  configured_ = true;
  caBundle_ = LoadCaBundle();
}

void WebRequestManager::EnsureConfigured() {
  if (configured_) return;
  try {
    Configure(NetOptions::FromSettings(Settings::Current(), Application::persistentDataPath()));
  } catch (const std::exception& e) {
    Log::Warning(std::string("net: settings unusable, using system CAs and a 30 s time-out: ") + e.what());
    Configure(NetOptions{});
  }
}

std::string WebRequestManager::LoadCaBundle() const {
  if (options_.caFile.empty()) return {};
  std::string extra = ReadFile(options_.caFile);
  if (extra.empty()) {
    Log::Info("net: no extra CA file at " + options_.caFile.string() + "; trusting system CAs only");
    return {};
  }
  // A CA blob replaces libcurl's default bundle, so the system bundle goes first in the same blob.
  const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
  std::string bundle = ReadFile(info && info->cainfo ? info->cainfo : "/etc/ssl/certs/ca-certificates.crt");
  if (!bundle.empty() && bundle.back() != '\n') bundle += '\n';
  return bundle + extra;
}

void WebRequestManager::Start(const std::shared_ptr<WebRequest>& request) {
  EnsureConfigured();
  // The running engine polls requests once a frame from the moment the first one is sent.
  if (Engine::HasCurrent()) Engine::Current().GetSystem<WebRequestPump>();
  WebRequest& r = *request;
  CURL* easy = curl_easy_init();
  if (!easy) {
    r.result_ = WebRequestResult::ConnectionError;
    r.error_ = "net: could not create a transfer";
    return;
  }
  r.easy_ = easy;
  r.errorBuffer_.assign(CURL_ERROR_SIZE, '\0');
  curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r.errorBuffer_.data());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r.body_);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r.statusLine_);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  double timeout = r.timeoutSeconds_ > 0 ? r.timeoutSeconds_ : options_.timeoutSeconds;
  if (timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
  if (!caBundle_.empty()) {
    curl_blob blob{caBundle_.data(), caBundle_.size(), CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
  }
  if (r.method_ == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.upload_.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.upload_.size()));
  }
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : r.headers_) headers = curl_slist_append(headers, (name + ": " + value).c_str());
  // No "Expect: 100-continue" round trip before a POST body.
  if (r.method_ == "POST") headers = curl_slist_append(headers, "Expect:");
  r.headerList_ = headers;
  if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    Finish(r, CURLE_FAILED_INIT);
    return;
  }
  inFlight_[easy] = request;
}

void WebRequestManager::Poll() {
  if (inFlight_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* easy = msg->easy_handle;
    CURLcode code = msg->data.result;
    auto it = inFlight_.find(easy);
    if (it == inFlight_.end()) continue;
    std::shared_ptr<WebRequest> request = std::move(it->second);
    inFlight_.erase(it);
    curl_multi_remove_handle(multi, static_cast<CURL*>(easy));
    Finish(*request, code);
  }
}

void WebRequestManager::Abort(WebRequest& request) {
  auto it = inFlight_.find(request.easy_);
  std::shared_ptr<WebRequest> keep;
  if (it != inFlight_.end()) {
    keep = std::move(it->second);
    inFlight_.erase(it);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request.easy_));
  }
  if (request.result_ == WebRequestResult::InProgress) Finish(request, CURLE_ABORTED_BY_CALLBACK);
  Release(request);
}

void WebRequestManager::Finish(WebRequest& r, int curlCode) {
  auto code = static_cast<CURLcode>(curlCode);
  if (r.easy_) curl_easy_getinfo(static_cast<CURL*>(r.easy_), CURLINFO_RESPONSE_CODE, &r.responseCode_);
  if (code != CURLE_OK) {
    const char* kind = ConnectionErrorText(code);
    std::string detail = r.errorBuffer_.empty() ? std::string() : std::string(r.errorBuffer_.data());
    if (detail.empty()) detail = curl_easy_strerror(code);
    r.error_ = kind ? std::string(kind) + " (" + detail + ")" : detail;
    r.result_ = WebRequestResult::ConnectionError;
  } else if (r.responseCode_ >= 400) {
    r.error_ = r.statusLine_.empty() ? "HTTP/1.1 " + std::to_string(r.responseCode_) : r.statusLine_;
    r.result_ = WebRequestResult::ProtocolError;
  } else {
    r.result_ = WebRequestResult::Success;
  }
  Release(r);
}

void WebRequestManager::Release(WebRequest& r) {
  if (r.easy_) {
    curl_easy_cleanup(static_cast<CURL*>(r.easy_));
    r.easy_ = nullptr;
  }
  if (r.headerList_) {
    curl_slist_free_all(static_cast<curl_slist*>(r.headerList_));
    r.headerList_ = nullptr;
  }
}

void WebRequestPump::EarlyFrame() { WebRequestManager::Instance().Poll(); }
