/*
 * Runs HTTP transfers on one libcurl multi handle without blocking. A request enters through
 * Start, waits in held_ while holding is on, and is otherwise set up by Begin, which gives it an
 * easy handle and files it in inFlight_. Poll then drives the transfers, and OnBody and OnHeader
 * fill the request from inside that call. Finish turns libcurl's code and the HTTP status into a
 * result, and Release frees the handles. The shared_ptr in held_ or inFlight_ keeps the request
 * alive meanwhile, since libcurl holds raw pointers into it.
 */
#include "engine/net/WebRequestManager.h"

#include <openssl/x509.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/WebRequest.h"

namespace {
// Keeps the last status line; after a redirect that is the final answer's. No exception may unwind
// through libcurl: a failure here ends the transfer instead.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) noexcept {
  try {
    // The data has no terminating zero, so its length comes from the two counts.
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
      *static_cast<std::string*>(user) = std::string(line);
    }
    // Any other number than the full byte count makes libcurl fail the transfer, so lines that are
    // skipped are reported as consumed too.
    return size * count;
  } catch (...) {
    return 0;
  }
}

// Every connection verifies against the one store of its configuration (libcurl loads nothing itself:
// its CA file and its store cache are turned off for each transfer). A store that cannot be read
// fails the handshake, never trusts everything.
CURLcode OnSslContext(CURL*, void* sslContext, void* trust) noexcept {
  try {
    auto* store = static_cast<X509_STORE*>(static_cast<TlsTrust*>(trust)->Store());
    if (!store) return CURLE_SSL_CACERT_BADFILE;
    // The set1 call takes its own reference on the store, so the connection's context and the
    // TlsTrust each free theirs independently.
    Curl().ssl_ctx_set1_cert_store(static_cast<SSL_CTX*>(sslContext), store);
    return CURLE_OK;
  } catch (...) {
    return CURLE_SSL_CACERT_BADFILE;
  }
}

std::string SystemCaBundle() {
  // Prefers the bundle path libcurl was built with; the fixed path serves only when libcurl names
  // none.
  const curl_version_info_data* info = Curl().version_info(CURLVERSION_NOW);
  return info && info->cainfo ? info->cainfo : "/etc/ssl/certs/ca-certificates.crt";
}

bool IsHttps(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() < scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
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
    case CURLE_FILESIZE_EXCEEDED: return "Answer too large";
    case CURLE_TOO_MANY_REDIRECTS: return "Too many redirects";
    // Also a redirect from https to anything but https.
    case CURLE_UNSUPPORTED_PROTOCOL: return "Protocol refused";
    // Null tells Finish to use libcurl's own text alone, without a heading in front of it.
    default: return nullptr;
  }
}
}  // namespace

NetOptions NetOptions::FromSettings(const Settings& settings, const std::filesystem::path& dataFolder) {
  NetOptions o;
  std::filesystem::path ca = settings.GetString("net.caFile");
  // A path left empty means no extra CA file, so an empty setting must not be joined to the data
  // folder.
  if (!ca.empty()) o.caFile = ca.is_absolute() ? ca : dataFolder / ca;
  o.timeoutSeconds = settings.GetDouble("net.timeoutSeconds");
  // Written as a negation so that NaN is refused as well as zero and negative values.
  if (!(o.timeoutSeconds > 0))
    throw SettingsError("settings: \"net.timeoutSeconds\" must be more than 0, not " +
                        settings.At("net.timeoutSeconds").dump());
  const int maxAnswer = settings.GetInt("net.maxAnswerBytes");
  // Checked while still signed: a negative number cast to size_t would become an enormous cap.
  if (maxAnswer <= 0)
    throw SettingsError("settings: \"net.maxAnswerBytes\" must be more than 0, not " + std::to_string(maxAnswer));
  o.maxAnswerBytes = static_cast<std::size_t>(maxAnswer);
  return o;
}

WebRequestManager::WebRequestManager() = default;

WebRequestManager::~WebRequestManager() {
  // Whoever still holds one of these sees it end, not wait for a poll that no longer comes.
  for (auto& request : std::exchange(held_, {})) {
    request->held_ = false;
    EndUnstarted(*request);
  }
  if (!multi_) return;  // no request was started
  for (auto& [easy, request] : inFlight_) {
    // An easy handle has to leave the multi handle before Finish frees it, and the multi handle is
    // cleaned up last, once it has no transfers.
    Curl().multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    Finish(*request, CURLE_ABORTED_BY_CALLBACK);
  }
  inFlight_.clear();
  Curl().multi_cleanup(static_cast<CURLM*>(multi_));
}

TlsTrust::TlsTrust(std::filesystem::path extraCaFile)
    : systemBundle_(SystemCaBundle()), extraCaFile_(std::move(extraCaFile)) {
  CURLSH* sh = Curl().share_init();
  // Connections and TLS sessions live in this share and not in the multi handle, so replacing the
  // TlsTrust also leaves the old pool behind.
  Curl().share_setopt(sh, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
  Curl().share_setopt(sh, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  share = sh;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(systemBundle_, ec)) {
    // Without the system bundle libcurl's own default is the better judge; the extra CA goes with it.
    Log::Warning("net: cannot read the system CA bundle " + systemBundle_.string() + "; each connection loads its own");
    ownStore = true;
  }
}

TlsTrust::~TlsTrust() {
  // The share cannot be freed while an easy handle still uses it. Each request therefore holds a
  // reference to its TlsTrust until its own handle is gone.
  Curl().share_cleanup(static_cast<CURLSH*>(share));
  X509_STORE_free(static_cast<X509_STORE*>(store_));
}

void* TlsTrust::Store() {
  if (parsed_) return store_;
  // Set before the attempt, so a failure is remembered too: later calls return null without
  // reading the bundle again, and each handshake under this configuration fails.
  parsed_ = true;
  X509_STORE* store = X509_STORE_new();
  if (!store || X509_STORE_load_file(store, systemBundle_.c_str()) != 1) {
    X509_STORE_free(store);
    Log::Warning("net: the system CA bundle " + systemBundle_.string() + " holds no usable certificate");
    return nullptr;
  }
  // Problems with the extra file leave the system store in use; only a failed system bundle makes
  // the result null.
  if (!extraCaFile_.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(extraCaFile_, ec))
      Log::Info("net: no extra CA file at " + extraCaFile_.string() + "; trusting system CAs only");
    else if (X509_STORE_load_file(store, extraCaFile_.c_str()) != 1)
      Log::Warning("net: " + extraCaFile_.string() + " holds no usable CA certificate; trusting system CAs only");
  }
  store_ = store;
  return store_;
}

void WebRequestManager::Configure(NetOptions options) {
  // Begin reads the options, so a request still held starts under those in force when it is let
  // go. Transfers already begun keep their own reference to the earlier trust.
  options_ = std::move(options);
  configured_ = true;
  // Made at the next request: making it opens libcurl.
  trust_.reset();
}

bool WebRequestManager::OpenLibrary() {
  // A multi handle that exists means the library is loaded and initialised, so the steps below are
  // not repeated after a success.
  if (multi_) return true;
  const CurlApi& curl = Curl();
  if (!curl.ok()) {
    if (!libraryMissingLogged_) Log::Error("net: no web requests in this run: " + curl.error());
    libraryMissingLogged_ = true;
    return false;
  }
  curl.global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl.multi_init();
  return multi_ != nullptr;
}

void WebRequestManager::EnsureConfigured() {
  if (configured_) return;
  try {
    Configure(NetOptions::FromSettings(Settings::Current(), Application::persistentDataPath()));
  } catch (const std::exception& e) {
    Log::Warning(std::string("net: settings unusable, using system CAs and a 30 s time-out: ") + e.what());
    // Configure also sets configured_, so unusable settings are reported once and not at each
    // request.
    Configure(NetOptions{});
  }
}

std::size_t WebRequestManager::OnBody(char* data, std::size_t size, std::size_t count, void* user) noexcept {
  auto& r = *static_cast<WebRequest*>(user);
  const std::size_t n = size * count;
  // Ending the transfer is the only way out of a libcurl callback: an exception must not cross it.
  if (n > r.maxAnswerBytes_ - std::min(r.maxAnswerBytes_, r.body_.size())) {
    r.answerTooLarge_ = true;
    return 0;
  }
  try {
    r.body_.append(data, n);
  } catch (...) {
    r.answerTooLarge_ = true;
    return 0;
  }
  return n;
}

void WebRequestManager::Start(const std::shared_ptr<WebRequest>& request) {
  EnsureConfigured();
  // A held request gets its manager but no easy handle. The held_ flag is what sends Abort down
  // the path that touches nothing of libcurl's.
  if (holding_) {
    request->held_ = true;
    request->manager_ = this;
    held_.push_back(request);
    return;
  }
  Begin(request);
}

// Sets up the transfer and hands it to the multi handle; the network work happens in later polls.
// A failure here is written straight into the request, which then never enters inFlight_.
void WebRequestManager::Begin(const std::shared_ptr<WebRequest>& request) {
  WebRequest& r = *request;
  if (!OpenLibrary()) {
    r.result_ = WebRequestResult::ConnectionError;
    r.error_ = "net: " + Curl().error();
    return;
  }
  if (!trust_) trust_ = std::make_shared<TlsTrust>(options_.caFile);
  const CurlApi& curl = Curl();
  CURL* easy = curl.easy_init();
  if (!easy) {
    r.result_ = WebRequestResult::ConnectionError;
    r.error_ = "net: could not create a transfer";
    return;
  }
  r.easy_ = easy;
  r.manager_ = this;
  // libcurl writes its message here until the handle is freed, so the buffer must keep its size
  // and address. The zeros make it read as an empty string when nothing was written.
  r.errorBuffer_.assign(CURL_ERROR_SIZE, '\0');
  curl.easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect from https to http would resend the whole request, body included, in clear text.
  curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(r.url_) ? "https" : "http,https");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  // Keeps libcurl from using signals for its time-outs, which would be unsafe in a process with
  // several threads.
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, r.errorBuffer_.data());
  // Copied into the request so that a later Configure does not move the limit of a running
  // transfer. OnBody needs it besides the announced length below, since a body may come without a
  // length or grow when decompressed.
  r.maxAnswerBytes_ = options_.maxAnswerBytes;
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &r);
  // An announced length over the cap is refused before any of the body is read.
  curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxAnswerBytes));
  curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl.easy_setopt(easy, CURLOPT_HEADERDATA, &r.statusLine_);
  curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  // A positive time-out of the request's own wins; zero or less falls back to the configured one.
  // 1.5 seconds becomes 1500 ms, and the limit covers the whole transfer, not just the connecting.
  double timeout = r.timeoutSeconds_ > 0 ? r.timeoutSeconds_ : options_.timeoutSeconds;
  if (timeout > 0) curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
  // This reference keeps the share and the raw pointer given to OnSslContext valid, even if
  // Configure drops the manager's own.
  r.trust_ = trust_;
  curl.easy_setopt(easy, CURLOPT_SHARE, trust_->share);
  if (!trust_->ownStore) {
    curl.easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    curl.easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    // libcurl's own store cache would put the first connection's store back over ours on later ones.
    curl.easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    curl.easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, OnSslContext);
    curl.easy_setopt(easy, CURLOPT_SSL_CTX_DATA, trust_.get());
  }
  if (r.method_ == "POST") {
    curl.easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy this body: upload_ must stay unchanged until the transfer ends. The
    // explicit size lets it contain zero bytes.
    curl.easy_setopt(easy, CURLOPT_POSTFIELDS, r.upload_.data());
    curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.upload_.size()));
  }
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : r.headers_) headers = curl.slist_append(headers, (name + ": " + value).c_str());
  // No "Expect: 100-continue" round trip before a POST body.
  if (r.method_ == "POST") headers = curl.slist_append(headers, "Expect:");
  // libcurl keeps only the pointer to the list, so the list is stored here and freed in Release
  // after the easy handle.
  r.headerList_ = headers;
  if (headers) curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

  if (curl.multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    // The handle was not added, so there is nothing to remove; Finish records the error and frees
    // what was set up.
    Finish(r, CURLE_FAILED_INIT);
    return;
  }
  // From here the map owns a share of the request, which keeps the addresses given to the
  // callbacks valid.
  inFlight_[easy] = request;
}

void WebRequestManager::Poll() {
  // Held requests start in the order they were sent, and take part in this same poll.
  if (!holding_ && !held_.empty()) {
    for (auto& request : std::exchange(held_, {})) {
      request->held_ = false;
      Begin(request);
    }
  }
  // Also guards multi_, which stays null until the first request opens the library.
  if (inFlight_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  // Does what can be done now without waiting; the body and header callbacks run inside this call.
  Curl().multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* msg = Curl().multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    // The message is no longer valid once its handle is removed, so the handle and the result are
    // copied out first.
    void* easy = msg->easy_handle;
    CURLcode code = msg->data.result;
    auto it = inFlight_.find(easy);
    if (it == inFlight_.end()) continue;
    // Moved out before the erase, since the map may hold the last reference and Finish still needs
    // the request.
    std::shared_ptr<WebRequest> request = std::move(it->second);
    inFlight_.erase(it);
    Curl().multi_remove_handle(multi, static_cast<CURL*>(easy));
    Finish(*request, code);
  }
}

void WebRequestManager::Abort(WebRequest& request) {
  if (request.held_) {
    // Never started: nothing of libcurl's to free.
    request.held_ = false;
    std::shared_ptr<WebRequest> keep;
    if (auto it = std::find_if(held_.begin(), held_.end(), [&](const auto& r) { return r.get() == &request; });
        it != held_.end()) {
      // Keeps the request alive to the end of this function, in case the list held its last
      // reference.
      keep = std::move(*it);
      held_.erase(it);
    }
    EndUnstarted(request);
    return;
  }
  // With no easy handle the lookup is for null, which is never a key, and the steps for a running
  // transfer are skipped.
  auto it = inFlight_.find(request.easy_);
  std::shared_ptr<WebRequest> keep;
  if (it != inFlight_.end()) {
    keep = std::move(it->second);
    inFlight_.erase(it);
    Curl().multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request.easy_));
  }
  // A request that already has a result keeps it. Finish releases as well; the second Release
  // finds the pointers cleared and does nothing.
  if (request.result_ == WebRequestResult::InProgress) Finish(request, CURLE_ABORTED_BY_CALLBACK);
  Release(request);
}

void WebRequestManager::EndUnstarted(WebRequest& r) {
  r.result_ = WebRequestResult::ConnectionError;
  // No transfer existed, so there is no libcurl detail to add in brackets.
  r.error_ = ConnectionErrorText(CURLE_ABORTED_BY_CALLBACK);
  r.manager_ = nullptr;
}

void WebRequestManager::Finish(WebRequest& r, int curlCode) {
  auto code = static_cast<CURLcode>(curlCode);
  // Read before Release frees the handle, and for failures too: a body cut off at the cap can
  // leave status 200 beside a ConnectionError.
  if (r.easy_) Curl().easy_getinfo(static_cast<CURL*>(r.easy_), CURLINFO_RESPONSE_CODE, &r.responseCode_);
  // Tested first, because libcurl reports this case merely as a failed write.
  if (r.answerTooLarge_) {
    r.error_ = "Answer too large (more than " + std::to_string(r.maxAnswerBytes_) + " bytes)";
    r.result_ = WebRequestResult::ConnectionError;
  } else if (code != CURLE_OK) {
    const char* kind = ConnectionErrorText(code);
    // Read up to its first zero, so an untouched buffer gives an empty string and libcurl's
    // general text is used.
    std::string detail = r.errorBuffer_.empty() ? std::string() : std::string(r.errorBuffer_.data());
    if (detail.empty()) detail = Curl().easy_strerror(code);
    r.error_ = kind ? std::string(kind) + " (" + detail + ")" : detail;
    // Transport failures end as ConnectionError. An answer that arrived whole with status 400 or
    // more is a ProtocolError: a 404 ends with its status line as the error, while a 204 is a
    // Success.
    r.result_ = WebRequestResult::ConnectionError;
  } else if (r.responseCode_ >= 400) {
    r.error_ = r.statusLine_.empty() ? "HTTP/1.1 " + std::to_string(r.responseCode_) : r.statusLine_;
    r.result_ = WebRequestResult::ProtocolError;
  } else {
    r.result_ = WebRequestResult::Success;
  }
  Release(r);
}

// Can be called repeatedly. The order matters: the easy handle goes first, because it uses both
// the share inside trust_ and the header list.
void WebRequestManager::Release(WebRequest& r) {
  r.manager_ = nullptr;
  if (r.easy_) {
    Curl().easy_cleanup(static_cast<CURL*>(r.easy_));
    r.easy_ = nullptr;
  }
  r.trust_.reset();
  if (r.headerList_) {
    Curl().slist_free_all(static_cast<curl_slist*>(r.headerList_));
    r.headerList_ = nullptr;
  }
}
