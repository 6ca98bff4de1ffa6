/*
 * Runs WebRequest against a local backend process over TLS and checks how outcomes are reported:
 * success, an HTTP error, a broken connection, a timeout, an oversized answer or an abort. The
 * backend is started once for the whole suite, while a new Engine, and with it a new
 * WebRequestManager, is built for each test. A test chooses the backend's behaviour for a path
 * through Control, sends a request and drives it to its end by polling, either directly or through
 * engine frames. Because the backend outlives each test, TearDown puts the shared paths back to
 * normal.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "../../tools/devbackend/DevBackendProcess.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/json/JsonFields.h"
#include "engine/tasks/Task.h"

namespace {
const std::string kConfigPath = "/Udrel/kwandri/data.json";
const std::string kTestConfigPath = "/Vintor_Game_Json/Tamblix/Test_GameData.json";
const std::string kGeoPath = "/json/";

// Takes the names of the settings that hold the key and the IV, not their values. A failure comes
// back as text in place of the plain text: the caller's JSON parse then fails and its assertion
// prints the reason.
std::string Decrypt(const std::string& base64, const std::string& keySetting, const std::string& ivSetting) {
  Settings s = Settings::LoadDefaults(std::string(OVARO_SOURCE_DIR) + "/settings.json");
  auto cipher = Base64::Decode(base64);
  if (!cipher) return "base64 failed: " + cipher.error();
  auto plain = Aes::DecryptCbc(cipher.value(), Aes::BytesOf(s.GetString(keySetting)),
                               Aes::BytesOf(s.GetString(ivSetting)));
  if (!plain) return "aes failed: " + plain.error();
  return std::string(plain.value().begin(), plain.value().end());
}

// Hands back the request it was given, so a test can create, send and inspect it in one
// expression.
std::shared_ptr<WebRequest> SendAndPoll(std::shared_ptr<WebRequest> r) {
  r->Send();
  PollUntilDone(r);
  return r;
}

// Binding to port 0 makes the kernel pick a free port, and getsockname reads back which one. The
// socket is closed again without listening, so a connection to that port is refused. Nothing
// reserves the port afterwards, so it should be used at once.
int UnusedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  close(fd);
  return ntohs(a.sin_port);
}
}  // namespace

class WebRequestTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder("webrequest");
    backend_ = new DevBackendProcess(folder_->path());
  }
  // The backend is stopped and deleted before the folder whose path it was given.
  static void TearDownTestSuite() {
    EXPECT_EQ(backend_->Stop(), 0);  // a clean exit on SIGTERM
    delete backend_;
    delete folder_;
  }
  // engine_ is already built when this runs, so Current is the manager of this test's engine.
  void SetUp() override {
    ASSERT_TRUE(backend_->ready());
    WebRequestManager::Current().Configure({backend_->caFile(), 30});
  }
  // Modes set through Control live in the backend and would leak into the next test. The report
  // path is not in this list, so a test that changes it has to reset it itself.
  void TearDown() override {
    WebRequestManager::Current().Configure({backend_->caFile(), 30});
    for (const auto& p : {kConfigPath, kTestConfigPath, kGeoPath}) backend_->Control(p, "normal");
  }

  Engine engine_;  // its manager sends and polls the requests
  // Static because googletest builds a new fixture object for each test, while folder and backend
  // serve the whole suite.
  static TempFolder* folder_;
  static DevBackendProcess* backend_;
};
TempFolder* WebRequestTest::folder_ = nullptr;
DevBackendProcess* WebRequestTest::backend_ = nullptr;

TEST_F(WebRequestTest, GetsTheConfigurationDocumentOverVerifiedTls) {
  // The local host is reached by name and by address, so the backend's certificate has to serve
  // for both.
  for (const auto& host : {"localhost", "127.0.0.1"}) {
    for (const auto& path : {kConfigPath, kTestConfigPath}) {
      auto r = SendAndPoll(WebRequest::Get(backend_->ConfigUrl(path, host)));
      ASSERT_EQ(r->result(), WebRequestResult::Success) << host << path << ": " << r->error();
      EXPECT_EQ(r->responseCode(), 200);
      auto raw = ParseJsonObject(r->text());
      ASSERT_TRUE(raw) << raw.error();
      // The answer is an envelope: its data field is Base64 over AES-CBC, and the plain text
      // inside is a second JSON document.
      std::string inner = Decrypt(raw.value().value("data", ""), "config.aesKey", "config.aesIv");
      auto doc = ParseJsonObject(inner);
      ASSERT_TRUE(doc) << inner;
      EXPECT_TRUE(doc.value()["No_Ads_URL"].get<std::string>().starts_with("https://"));
      EXPECT_TRUE(doc.value()["Game_Redirect_ButtonURL"].get<std::string>().starts_with("https://"));
    }
  }
}

TEST_F(WebRequestTest, PostsTheReportAndGetsTheEncryptedSettings) {
  // The body is sent with line breaks, indentation and escaped quotes so that the check on
  // reports.jsonl below can show it stored as one compact line with the escapes intact.
  const std::string body = "{\n  \"method_name\": \"dseth\",\n  \"city\": \"Say \\\"hi\\\"\"\n}";
  auto r = SendAndPoll(WebRequest::Post(backend_->BackendUrl("/api/auth/userDownload"), body));
  ASSERT_EQ(r->result(), WebRequestResult::Success) << r->error();
  auto answer = ParseJsonObject(r->text());
  ASSERT_TRUE(answer) << answer.error();
  auto settings = ParseJsonObject(Decrypt(answer.value().value("AppData", ""), "backend.aesKey", "backend.aesIv"));
  ASSERT_TRUE(settings) << settings.error();
  const auto& other = settings.value()["other_settings"];
  EXPECT_EQ(other["adtype"], "1");
  EXPECT_EQ(other["interTimer"], "30");
  EXPECT_EQ(other["preLoad"], "true");

  std::string reports = ReadWholeFile(backend_->folder() / "reports.jsonl");
  ASSERT_FALSE(reports.empty());
  // Takes the last line with its newline. The search starts at size - 2 to step over the final
  // newline: in "a\nb\n" it starts at 2, finds the break at 1 and returns "b\n". With a single
  // line rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
  std::string last = reports.substr(reports.rfind('\n', reports.size() - 2) + 1);
  EXPECT_EQ(last, R"({"method_name":"dseth","city":"Say \"hi\""})"
                  "\n");
}

TEST_F(WebRequestTest, GeolocationAnswersAndRejectsAWrongKeyWithoutLoggingIt) {
  Settings s = Settings::LoadDefaults(std::string(OVARO_SOURCE_DIR) + "/settings.json");
  const std::string key = s.GetString("geolocation.accessKey");
  auto good = SendAndPoll(WebRequest::Get(backend_->ConfigUrl(kGeoPath + "?fields=536608767&key=" + key)));
  ASSERT_EQ(good->result(), WebRequestResult::Success) << good->error();
  auto geo = ParseJsonObject(good->text());
  ASSERT_TRUE(geo);
  EXPECT_EQ(geo.value()["status"], "success");
  EXPECT_EQ(geo.value().size(), 27u);

  auto bad = SendAndPoll(WebRequest::Get(backend_->ConfigUrl(kGeoPath + "?fields=536608767&key=WRONG")));
  // A wrong key is still a successful request: the refusal is in the JSON status, not in the HTTP
  // result, so a caller has to read the body.
  ASSERT_EQ(bad->result(), WebRequestResult::Success);
  EXPECT_EQ(ParseJsonObject(bad->text()).value(), nlohmann::json({{"status", "fail"}}));

  std::string log = ReadWholeFile(backend_->folder() / "requests.log");
  EXPECT_NE(log.find("GET /json/?fields=536608767&key=*** 200"), std::string::npos) << log;
  // The whole log is searched, so the key must not appear in the entry of any request logged so
  // far.
  EXPECT_EQ(log.find(key), std::string::npos);
}

TEST_F(WebRequestTest, UntrustedCertificateIsAConnectionError) {
  TempFolder other("otherca");
  // Declared outside the block because the second backend ends with it; the path has to remain for
  // the loop below.
  auto otherCa = other.path() / "ca.pem";
  {
    // Another CA: the devbackend's certificate is not signed by it.
    DevBackendProcess second(other.path());
    ASSERT_TRUE(second.ready());
    otherCa = second.caFile();
  }
  // A CA file that does not exist must fail just like a CA that did not sign the certificate,
  // instead of turning the check off.
  for (const auto& ca : {otherCa, other.path() / "missing.pem"}) {
    WebRequestManager::Current().Configure({ca, 30});
    auto r = SendAndPoll(WebRequest::Get(backend_->ConfigUrl(kConfigPath)));
    EXPECT_EQ(r->result(), WebRequestResult::ConnectionError) << ca;
    EXPECT_TRUE(r->error().starts_with("Unable to complete SSL connection")) << r->error();
    // A code of 0 tells that no HTTP status was received, which separates a failed handshake from
    // a connection that broke later.
    EXPECT_EQ(r->responseCode(), 0);
  }
}

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
  // Nothing listens on this port, so the attempt ends before TLS begins and gets a different error
  // text from the certificate failures.
  auto r = SendAndPoll(WebRequest::Get("https://127.0.0.1:" + std::to_string(UnusedPort()) + kConfigPath));
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_TRUE(r->error().starts_with("Cannot connect to destination host")) << r->error();
}

TEST_F(WebRequestTest, ServerFailuresAreToldApart) {
  // With "close" the status line arrives before the connection breaks, so the code is 200 although
  // the result is ConnectionError: the code alone does not prove success. With "garbage" the
  // transfer itself succeeds and the fault shows up when the body is parsed.
  struct Case {
    const char* mode;
    WebRequestResult result;
    long code;
  } cases[] = {{"status500", WebRequestResult::ProtocolError, 500},
               {"close", WebRequestResult::ConnectionError, 200},
               {"garbage", WebRequestResult::Success, 200}};
  for (const auto& c : cases) {
    backend_->Control(kTestConfigPath, c.mode);
    auto r = SendAndPoll(WebRequest::Get(backend_->ConfigUrl(kTestConfigPath)));
    EXPECT_EQ(r->result(), c.result) << c.mode << ": " << r->error();
    EXPECT_EQ(r->responseCode(), c.code) << c.mode;
    if (c.result == WebRequestResult::ProtocolError) {
      EXPECT_EQ(r->error(), "HTTP/1.1 500 Internal Server Error");
      EXPECT_NE(r->text().find("devbackend: failure"), std::string::npos) << r->text();  // body kept
    }
    if (c.result == WebRequestResult::Success) {
      EXPECT_FALSE(ParseJson(r->text()));
    }
  }
}

TEST_F(WebRequestTest, RedirectsFromHttpsStayOnHttps) {
  // A plain listener where the redirect points: the report must never reach it in clear text.
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(listen(listener, 4), 0);
  socklen_t len = sizeof a;
  getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
  const std::string report = "/api/auth/userDownload";
  // The listener was bound to port 0, so the redirect target uses the port read back by
  // getsockname.
  backend_->Control(report, "redirect", 0, "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/steal");
  auto post = SendAndPoll(WebRequest::Post(backend_->BackendUrl(report), R"({"device_id":"d","city":"c"})"));
  EXPECT_EQ(post->result(), WebRequestResult::ConnectionError);
  EXPECT_TRUE(post->error().starts_with("Protocol refused")) << post->error();
  // The kernel queues a connection on a listening socket even before accept is called, so an
  // attempt made during the request would be found here. The socket is non-blocking, so with an
  // empty queue accept returns -1 at once instead of hanging the test.
  EXPECT_LT(accept(listener, nullptr, nullptr), 0);
  close(listener);
  // TearDown does not reset the report path, so it is done here.
  backend_->Control(report, "normal");

  // The counterpart: a redirect to another https address is followed, so the refusal above comes
  // from the scheme and not from redirects as such.
  backend_->Control(kTestConfigPath, "redirect", 0, backend_->ConfigUrl(kConfigPath));
  auto onHttps = SendAndPoll(WebRequest::Get(backend_->ConfigUrl(kTestConfigPath)));
  EXPECT_EQ(onHttps->result(), WebRequestResult::Success) << onHttps->error();
  EXPECT_TRUE(ParseJsonObject(onHttps->text()));
}

TEST_F(WebRequestTest, AnswersBeyondTheCapEndAsConnectionErrors) {
  // An endless body stops at the cap; an announced length beyond it is refused before the body.
  struct Case {
    const char* mode;
    std::size_t cap;
  } cases[] = {{"endless", 256 * 1024}, {"normal", 100}};
  for (const auto& c : cases) {
    // The cap is the third setting, in bytes. TearDown configures the manager again without it.
    WebRequestManager::Current().Configure({backend_->caFile(), 30, c.cap});
    backend_->Control(kTestConfigPath, c.mode);
    auto r = SendAndPoll(WebRequest::Get(backend_->ConfigUrl(kTestConfigPath)));
    EXPECT_EQ(r->result(), WebRequestResult::ConnectionError) << c.mode;
    EXPECT_TRUE(r->error().starts_with("Answer too large")) << c.mode << ": " << r->error();
    // Whatever part of the body was kept before the abort must stay within the cap too.
    EXPECT_LE(r->text().size(), c.cap) << c.mode;
  }
}

TEST_F(WebRequestTest, LateAnswerArrivesWhileFramesKeepGoing) {
  backend_->Control(kTestConfigPath, "late", 2000);
  auto late = WebRequest::Get(backend_->ConfigUrl(kTestConfigPath));
  auto quick = WebRequest::Get(backend_->ConfigUrl(kConfigPath));
  // Both requests are in flight together, the slow one sent first, so a manager that handled them
  // one after the other would hold up the quick one.
  late->Send();
  quick->Send();
  auto start = std::chrono::steady_clock::now();
  int frames = 0;
  int framesWhenQuickDone = -1;
  // The limit of 20 seconds lets the test fail instead of hanging if the answer does not come.
  while (!late->isDone() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    WebRequestManager::Current().Poll();
    ++frames;
    // The -1 marks that the quick request has not finished yet, so the frame number is recorded
    // once, at the first poll that finds it done.
    if (quick->isDone() && framesWhenQuickDone < 0) {
      framesWhenQuickDone = frames;
      EXPECT_FALSE(late->isDone());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(late->result(), WebRequestResult::Success) << late->error();
  EXPECT_EQ(quick->result(), WebRequestResult::Success) << quick->error();
  // The clock starts after both sends, so the bound leaves 100 ms of slack below the 2000 ms
  // delay.
  EXPECT_GE(waited, std::chrono::milliseconds(1900));
  EXPECT_GT(framesWhenQuickDone, 0);
  // A frame every 16 ms for 2 s is over 100; a Poll that blocked on the answer would leave a handful.
  EXPECT_GT(frames, 40);
}

TEST_F(WebRequestTest, TimeOutAndDisposeEndAsConnectionErrors) {
  backend_->Control(kTestConfigPath, "late", 1500);
  auto timed = WebRequest::Get(backend_->ConfigUrl(kTestConfigPath));
  // The request's own limit of 0.5 s runs out well before the backend answers at 1.5 s.
  timed->SetTimeoutSeconds(0.5);
  SendAndPoll(timed);
  EXPECT_EQ(timed->result(), WebRequestResult::ConnectionError);
  EXPECT_TRUE(timed->error().starts_with("Request timeout")) << timed->error();

  auto disposed = WebRequest::Get(backend_->ConfigUrl(kTestConfigPath));
  disposed->Send();
  // One poll between Send and Dispose gets the request under way, so this covers an abort in
  // flight rather than one before the start.
  WebRequestManager::Current().Poll();
  disposed->Dispose();
  EXPECT_EQ(disposed->result(), WebRequestResult::ConnectionError);
  // Neither the timed-out request nor the disposed one may stay behind in the manager.
  EXPECT_EQ(WebRequestManager::Current().pending(), 0u);
}

// The window holds the requests sent before its first frame: held, one waits (counted as pending) and
// starts at the first poll after the hold ends; disposed or left when its engine ends, it ends aborted.
TEST_F(WebRequestTest, AHeldRequestStartsWhenTheHoldEndsAndEndsAbortedIfDroppedBefore) {
  auto& manager = WebRequestManager::Current();
  manager.HoldRequests(true);
  auto held = WebRequest::Get(backend_->ConfigUrl(kConfigPath));
  auto dropped = WebRequest::Get(backend_->ConfigUrl(kConfigPath));
  held->Send();
  dropped->Send();
  // Frames go by during the hold, which shows that polling alone does not start a held request.
  engine_.RunFrames(3);
  EXPECT_FALSE(held->isDone());
  EXPECT_EQ(manager.pending(), 2u);
  dropped->Dispose();
  // The result is there right after Dispose, with no further poll.
  EXPECT_EQ(dropped->result(), WebRequestResult::ConnectionError);
  EXPECT_TRUE(dropped->error().starts_with("Request aborted")) << dropped->error();
  EXPECT_EQ(manager.pending(), 1u);
  manager.HoldRequests(false);
  PollUntilDone(held);
  EXPECT_EQ(held->result(), WebRequestResult::Success) << held->error();

  std::shared_ptr<WebRequest> left;
  {
    // While this inner engine lives, Current is its manager, so the hold does not touch the
    // fixture's manager. The request is kept by left and can be inspected after the engine is
    // gone.
    Engine earlier;
    WebRequestManager::Current().HoldRequests(true);
    left = WebRequest::Get(backend_->ConfigUrl(kConfigPath));
    left->Send();
  }
  EXPECT_EQ(left->result(), WebRequestResult::ConnectionError);
  EXPECT_TRUE(left->error().starts_with("Request aborted")) << left->error();
  left->Dispose();  // nothing left to abort
}

// Each engine sends through a manager of its own: what an engine configured, or left in flight, never
// reaches the next one. A request still out when its engine ends, ends as aborted, not in progress for
// good.
TEST_F(WebRequestTest, EachEngineHasItsOwnRequestsAndSettings) {
  backend_->Control(kTestConfigPath, "late", 1000);
  std::shared_ptr<WebRequest> late;
  {
    Engine earlier;
    WebRequestManager::Current().Configure({backend_->caFile(), 30, 100});
    late = WebRequest::Get(backend_->ConfigUrl(kTestConfigPath));
    late->Send();
    // Two frames send the request off, and the delay of 1000 ms keeps it unanswered when the
    // engine ends.
    earlier.RunFrames(2);
    ASSERT_FALSE(late->isDone()) << late->error();
  }
  EXPECT_EQ(late->result(), WebRequestResult::ConnectionError);
  EXPECT_TRUE(late->error().starts_with("Request aborted")) << late->error();
  auto& mine = WebRequestManager::Current();
  // With the inner engine gone, Current has to lead back to the manager of the fixture's engine.
  EXPECT_EQ(&mine, &engine_.GetSystem<WebRequestManager>());
  EXPECT_EQ(mine.pending(), 0u);
  // The earlier engine's cap of 100 bytes would end this answer as too large.
  auto r = SendAndPoll(WebRequest::Get(backend_->ConfigUrl(kConfigPath)));
  EXPECT_EQ(r->result(), WebRequestResult::Success) << r->error();
}

namespace {
// The parameters are taken by value so that the coroutine frame owns them: the caller's
// temporaries are gone by the time the task resumes. The task runs detached, so the shared result
// is how its outcome gets out.
Task FetchInto(std::string url, std::shared_ptr<WebRequestResult> out) {
  auto r = WebRequest::Get(std::move(url));
  co_await WebRequest::SendAndWait(r);
  *out = r->result();
}
}  // namespace

TEST_F(WebRequestTest, TaskAwaitsTheRequestOverLaterFrames) {
  backend_->Control(kTestConfigPath, "late", 300);
  auto result = std::make_shared<WebRequestResult>(WebRequestResult::InProgress);
  RunDetached(FetchInto(backend_->ConfigUrl(kTestConfigPath), result));
  int frames = 0;
  // InProgress stands for "not written yet", since the task stores a result after its await. The
  // limit of 2000 frames at 5 ms or more each ends the loop after some ten seconds at the earliest
  // if the task does not resume.
  while (*result == WebRequestResult::InProgress && frames < 2000) {
    engine_.RunFrames(1);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(*result, WebRequestResult::Success);
  EXPECT_GT(frames, 10);  // the task waited over many frames for the late answer
}
