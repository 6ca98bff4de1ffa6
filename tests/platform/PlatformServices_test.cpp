/*
 * Checks the device id, the opening of web addresses, the analytics log and push messages, mostly
 * through real files and a real child process. Results are read back from disk or from callbacks.
 * Push delivery follows the world's simulated time, so those checks step frames; the desktop
 * opener runs outside it and has to be waited for in real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/PlatformServices.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/push/PushMessaging.h"
#include "support/TestWorld.h"

TEST(PlatformServices, DeviceIdIsTheSha256OfTheMachineId) {
  // "abc" is the standard SHA-256 example, so the digest can be checked against a known answer.
  EXPECT_EQ(DeviceIdentifierFrom("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string id = DeviceIdentifier();
  // 32 bytes written as two hex digits each.
  EXPECT_EQ(id.size(), 64u);
  EXPECT_EQ(id, DeviceIdentifier());
}

TEST(PlatformServices, OnlyHttpAndHttpsAddressesOpen) {
  // The case of the scheme does not matter, but something must follow it. Other schemes, a leading
  // dash, a line break and an empty text are all refused.
  struct Case { const char* url; bool ok; } cases[] = {
      {"https://play.google.com/store/apps/details?id=x", true}, {"HTTP://example.com", true},
      {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"https://", false},
      {"-https://x", false}, {"https://x\n--help", false}, {"", false}};
  for (auto& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.ok) << c.url;
}

// In the window an address goes to the desktop's opener, which starts the browser; a stand-in opener on
// the PATH writes down what it was given. An address that may not be opened never reaches it.
TEST(PlatformServices, TheWindowHandsAnAddressToTheDesktopsOpener) {
  TestWorld w;
  const auto bin = w.dataDir() / "bin";
  const auto got = w.dataDir() / "opened.txt";
  std::filesystem::create_directories(bin);
  // The script appends, so each address it is given leaves its own line and an extra call would
  // show up in the file.
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << got.string() << "'\n";
  // Without the execute bit the script would not be run from the PATH.
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  // Copied into a string because the pointer from getenv may no longer be valid after setenv.
  const std::string pathWas = std::getenv("PATH") ? std::getenv("PATH") : "";
  // Put in front, so this script is found before an opener installed on the machine.
  setenv("PATH", (bin.string() + ":" + pathWas).c_str(), 1);
  OpenUrlWithDesktop("file:///etc/passwd");
  OpenUrlWithDesktop("https://example.com/no-ads?from=ovaro");
  std::string line;
  // The opener is another process, so its file appears at some later time; this waits at most 200
  // times 10 ms, about two seconds.
  for (int i = 0; i < 200 && line.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(got);
    std::getline(in, line);
  }
  // The environment belongs to the whole test process, so later tests need the old value back.
  setenv("PATH", pathWas.c_str(), 1);
  EXPECT_EQ(line, "https://example.com/no-ads?from=ovaro");
  std::ifstream in(got);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, line + "\n") << "only the web address is opened";
  EXPECT_TRUE(w.log().Contains("platform: refused to open a non-http(s) address", LogLevel::Warning));
}

TEST(AnalyticsService, WritesOneJsonLinePerEventWithKeysInOrder) {
  TestWorld w;
  // The keys are deliberately not in alphabetical order, to show that the order of insertion is
  // kept. A default AnalyticsValue is written as null.
  AnalyticsService::ReportEvent("Test", AnalyticsParams{{"z", 1}, {"a", std::string("x")}, {"n", AnalyticsValue{}},
                                                        {"b", true}});
  std::ifstream in(AnalyticsService::EventLogPath());
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, R"({"time":"2025-03-05T13:05:09","event":"Test","params":{"z":1,"a":"x","n":null,"b":true}})");
  // No second line: one event gives exactly one.
  EXPECT_FALSE(std::getline(in, line));
}

// The log is opened for each event: one moved away, or its whole folder removed, while the game runs
// gets a fresh file with the next event, and the moved one keeps what it had.
TEST(AnalyticsService, AnEventAfterTheLogWasMovedOrItsFolderRemovedStillLands) {
  namespace fs = std::filesystem;
  for (const bool removeFolder : {false, true}) {
    TestWorld w;
    const fs::path log = AnalyticsService::EventLogPath();
    AnalyticsService::ReportEvent("Before", AnalyticsParams{});
    const fs::path moved = w.dataDir() / "moved.jsonl";
    fs::rename(log, moved);
    // The log has already been moved out of this folder, so removing it leaves the earlier event
    // intact.
    if (removeFolder) fs::remove_all(log.parent_path());
    AnalyticsService::ReportEvent("After", AnalyticsParams{});
    auto lines = [](const fs::path& p) {
      std::ifstream in(p);
      std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      return all;
    };
    EXPECT_NE(lines(log).find(R"("event":"After")"), std::string::npos) << "folder removed: " << removeFolder;
    EXPECT_EQ(lines(log).find("Before"), std::string::npos);
    EXPECT_NE(lines(moved).find(R"("event":"Before")"), std::string::npos);
    // Creating the file or folder anew is a normal case and must not be logged as a problem.
    EXPECT_FALSE(w.log().Contains("analytics:", LogLevel::Warning)) << "folder removed: " << removeFolder;
  }
}

TEST(AnalyticsService, EventParametersReplaceInPlace) {
  EventParameters p;
  p.Set("a", 1);
  p.Set("b", "x");
  p.Set("a", 2);
  ASSERT_EQ(p.params().size(), 2u);
  // Setting "a" again changes its value to 2 but leaves it in first place, with "b" still second.
  EXPECT_EQ(p.params()[0].first, "a");
  EXPECT_EQ(std::get<int>(p.params()[0].second), 2);
  EXPECT_EQ(std::get<std::string>(p.params()[1].second), "x");
}

TEST(PushMessaging, DeliversTheTokenAndInboxMessagesOnTheMainThread) {
  TestWorld w;
  auto& push = PushMessaging::Current();
  std::vector<std::string> tokens, senders;
  push.AddTokenReceived([&](const std::string& t) { tokens.push_back(t); });
  push.AddMessageReceived([&](const PushMessage& m) { senders.push_back(m.from); });
  // The token takes a while to arrive: nothing after one frame, but it is there after a further
  // 0.6 s.
  w.Frames(1);
  EXPECT_TRUE(tokens.empty());
  w.Step(0.6);
  ASSERT_EQ(tokens.size(), 1u);

  // A late subscriber still gets the token, once.
  std::vector<std::string> late;
  push.AddTokenReceived([&](const std::string& t) { late.push_back(t); });
  w.Frames(2);
  // Also shows that the first subscriber was not called again when the late one got its token.
  EXPECT_EQ(late, tokens);

  const auto inbox = std::filesystem::path(PushMessaging::InboxPath());
  std::filesystem::create_directories(inbox);
  std::ofstream(inbox / "1.json") << R"({"from":"sender-42","data":{"k":"v"}})";
  // A file that cannot be parsed delivers nothing but is still removed, which is why the inbox
  // must be empty below.
  std::ofstream(inbox / "2.json") << "not json";
  w.Step(2 * PushMessaging::kInboxPollSeconds);  // a file is read once it looked the same in two looks running
  EXPECT_EQ(senders, std::vector<std::string>{"sender-42"});
  EXPECT_TRUE(std::filesystem::is_empty(inbox));
  // One more look at the inbox, to show that the message is not delivered twice.
  w.Step(PushMessaging::kInboxPollSeconds);
  EXPECT_EQ(senders.size(), 1u);
}
