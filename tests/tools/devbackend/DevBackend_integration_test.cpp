/*
 * Starts the real devbackend program and checks it from outside, through HTTPS answers, exit codes
 * and the files it leaves. Requests advance only while PollUntilDone polls the manager, and the
 * manager needs the backend's CA file first, so each test that sends requests waits for readiness,
 * configures, sends and polls in that order. The data folder is declared before the process, so it
 * is removed only after the process has stopped.
 */
#include <gtest/gtest.h>

#include "DevBackendProcess.h"

TEST(DevBackend, KeepsItsCaAcrossRestartsAndAppendsReportsNewestLast) {
  TempFolder data("devbackend");
  Engine engine;  // sends the requests
  std::string firstCa;
  // Each pass starts a new process on the same folder, so whatever the second one finds there was
  // kept on disk.
  for (const char* report : {R"({"n": 1})", R"({"n": 2})"}) {
    DevBackendProcess backend(data.path());
    ASSERT_TRUE(backend.ready());
    if (firstCa.empty())
      firstCa = ReadWholeFile(backend.caFile());
    else
      EXPECT_EQ(ReadWholeFile(backend.caFile()), firstCa);  // the game's trusted CA stays valid
    WebRequestManager::Current().Configure({backend.caFile(), 30});
    auto r = WebRequest::Post(backend.BackendUrl("/api/auth/userDownload"), report);
    r->Send();
    PollUntilDone(r);
    EXPECT_EQ(r->result(), WebRequestResult::Success) << r->error();
    // Zero means the process exited by itself on SIGTERM; a forced kill would give -1.
    EXPECT_EQ(backend.Stop(), 0);
  }
  // The reports were posted with a space after the colon and are stored without it, one per line.
  EXPECT_EQ(ReadWholeFile(data.path() / "devbackend" / "reports.jsonl"), "{\"n\":1}\n{\"n\":2}\n");
}

TEST(DevBackend, ControlRejectsUnknownModesAndOtherPathsStayNormal) {
  TempFolder data("devbackend");
  Engine engine;  // sends the requests
  DevBackendProcess backend(data.path());
  ASSERT_TRUE(backend.ready());
  WebRequestManager::Current().Configure({backend.caFile(), 30});
  // Posted by hand because Control asserts success, while this request has to be answered with
  // 400.
  auto bad = WebRequest::Post(backend.ConfigUrl("/__control"), R"({"path": "/json/", "mode": "explode"})");
  bad->Send();
  PollUntilDone(bad);
  EXPECT_EQ(bad->responseCode(), 400);

  backend.Control("/Udrel/kwandri/data.json", "status500");
  auto failing = WebRequest::Get(backend.ConfigUrl("/Udrel/kwandri/data.json"));
  auto other = WebRequest::Get(backend.ConfigUrl("/Vintor_Game_Json/Tamblix/Test_GameData.json"));
  // Both requests are sent before either is polled, so the failing path and the normal one are in
  // progress together.
  failing->Send();
  other->Send();
  PollUntilDone(failing);
  PollUntilDone(other);
  EXPECT_EQ(failing->responseCode(), 500);
  EXPECT_EQ(other->responseCode(), 200);
  auto unknown = WebRequest::Get(backend.ConfigUrl("/nothing/here"));
  unknown->Send();
  PollUntilDone(unknown);
  EXPECT_EQ(unknown->result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(unknown->responseCode(), 404);
}

TEST(DevBackend, ASecondOneOnTakenPortsRefusesToStart) {
  TempFolder data("devbackend");
  // A folder of its own leaves the ports as the only thing the two processes compete for.
  TempFolder other("devbackend_second");
  DevBackendProcess backend(data.path());
  ASSERT_TRUE(backend.ready());
  // Sharing the port would split the game's connections between two certificates.
  // Bounded: a second one that did start would otherwise serve until killed.
  std::string cmd = "timeout 20 " + std::string(OVARO_BINARY_DIR) + "/tools/devbackend/ovaro-devbackend --data-dir '" +
                    other.path().string() + "' --host 127.0.0.1 --config-port " +
                    std::to_string(backend.configPort()) + " --backend-port " + std::to_string(backend.backendPort()) +
                    " > '" + (other.path() / "out.txt").string() + "' 2>&1";
  int status = std::system(cmd.c_str());
  EXPECT_NE(status, 0);
  // The status alone is not enough: timeout also returns non-zero when it has to end a program
  // that kept running, so the message proves the refusal.
  EXPECT_NE(ReadWholeFile(other.path() / "out.txt").find("is another one running"), std::string::npos);
  EXPECT_EQ(backend.Stop(), 0);
}
