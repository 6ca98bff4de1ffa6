#pragma once
// WebRequest: one HTTP(S) GET or POST. Send() hands it to WebRequestManager, which advances it in Poll()
// once a frame on the main thread; isDone() turns true in the Poll that finishes it. TLS is always
// verified against the system's CAs plus the configured extra CA file. An answer longer than
// "net.maxAnswerBytes" (after decompression) ends as a connection error; a request sent over https
// follows redirects only to https.
//
//   auto r = WebRequest::Get(url);
//   co_await WebRequest::SendAndWait(r);            // inside a Task: resumes in the first frame it is done
//   if (r->result() == WebRequestResult::ConnectionError) Log::Error(r->error());
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class Task;
struct TlsTrust;
class WebRequestManager;

enum class WebRequestResult {
  InProgress,       ///< not sent, or not finished yet
  Success,          ///< an answer with a status below 400
  ConnectionError,  ///< no usable answer: refused, DNS, TLS failure, time-out, dropped connection
  ProtocolError,    ///< an answer with an HTTP error status; its body is kept
};

const char* ToString(WebRequestResult result);

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url);
  /// A POST of `body` with the header "Content-Type" = `contentType`.
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                          std::string contentType = "application/json");
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  void SetRequestHeader(std::string name, std::string value);
  /// Seconds before the request gives up as a connection error; 0 keeps the "net.timeoutSeconds" setting.
  void SetTimeoutSeconds(double seconds) { timeoutSeconds_ = seconds; }

  /// Starts the request on the running engine's WebRequestManager, which advances it once a frame. A
  /// second Send() does nothing.
  void Send();
  /// Sends `request` and waits until it is done; the task holds the request, not a raw pointer.
  static Task SendAndWait(std::shared_ptr<WebRequest> request);
  /// Aborts a request still in flight (it ends as a connection error) and frees its transfer.
  void Dispose();

  [[nodiscard]] bool isDone() const { return result_ != WebRequestResult::InProgress; }
  [[nodiscard]] WebRequestResult result() const { return result_; }
  /// The HTTP status of the answer, 0 when none arrived.
  [[nodiscard]] long responseCode() const { return responseCode_; }
  /// The answer body as text (UTF-8 bytes as received).
  [[nodiscard]] const std::string& text() const { return body_; }
  /// The answer body as bytes.
  [[nodiscard]] std::span<const std::uint8_t> data() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
  }
  /// Why it failed: the connection error, or the HTTP status line ("HTTP/1.1 500 Internal Server Error").
  [[nodiscard]] const std::string& error() const { return error_; }
  [[nodiscard]] const std::string& url() const { return url_; }
  [[nodiscard]] const std::string& method() const { return method_; }

 private:
  friend class WebRequestManager;
  WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

  std::string method_;
  std::string url_;
  std::vector<std::pair<std::string, std::string>> headers_;
  std::string upload_;
  double timeoutSeconds_ = 0;

  WebRequestResult result_ = WebRequestResult::InProgress;
  long responseCode_ = 0;
  std::string body_;
  std::string statusLine_;
  std::string error_;
  bool sent_ = false;
  std::size_t maxAnswerBytes_ = 0;
  bool answerTooLarge_ = false;

  // Transfer state, owned by WebRequestManager while in flight.
  WebRequestManager* manager_ = nullptr;  // the one it was sent through, while its transfer lives or it is held
  void* easy_ = nullptr;
  bool held_ = false;  // sent while the manager holds requests; not started yet
  void* headerList_ = nullptr;
  std::shared_ptr<TlsTrust> trust_;  // kept until the transfer is freed
  std::vector<char> errorBuffer_;
};
