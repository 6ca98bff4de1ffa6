#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/push/PushMessaging.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

// Sets or clears the immutable flag: not even the owner (or root) can remove such a file.
bool SetImmutable(const fs::path& file, bool on) {
  int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

class PushInboxTest : public testing::Test {
 protected:
  PushInboxTest() : inbox(PushMessaging::InboxPath()), outside(w.dataDir().parent_path() / ("outside_" + w.dataDir().filename().string())) {
    PushMessaging::Current().AddMessageReceived([this](const PushMessage& m) { senders.push_back(m.from); });
    fs::create_directories(outside);
  }
  ~PushInboxTest() override { fs::remove_all(outside); }
  static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
  static std::string Message(const std::string& from) { return R"({"from":")" + from + R"(","data":{"k":"v"}})"; }
  /// Runs frames until the inbox has been looked into `looks` more times (the first frame looks at once).
  void Looks(int looks) { w.Step(looks * PushMessaging::kInboxPollSeconds); }

  TestWorld w;
  fs::path inbox;
  fs::path outside;
  std::vector<std::string> senders;
};

TEST_F(PushInboxTest, AFileThatCannotBeRemovedIsDeliveredOnce) {
  fs::create_directories(inbox);
  Write(inbox / "stuck.json", Message("stuck"));
  if (!SetImmutable(inbox / "stuck.json", true)) GTEST_SKIP() << "this file system cannot make a file immutable";
  w.Frames(30);
  SetImmutable(inbox / "stuck.json", false);
  EXPECT_EQ(senders, std::vector<std::string>{"stuck"});
  EXPECT_TRUE(w.log().Contains("cannot remove stuck.json", LogLevel::Warning));
}

TEST_F(PushInboxTest, OnlyRegularFilesInsideARealInboxAreReadAndNothingOutsideIsRemoved) {
  Write(outside / "secret.json", Message("outside"));
  // The inbox itself a link to a folder elsewhere.
  fs::create_directories(inbox.parent_path());
  fs::create_directory_symlink(outside, inbox);
  Looks(2);
  EXPECT_TRUE(senders.empty());
  EXPECT_TRUE(fs::exists(outside / "secret.json"));
  EXPECT_TRUE(w.log().Contains("not a folder of its own", LogLevel::Warning));

  // A real inbox holding a link to a file elsewhere, and a folder named like a message.
  fs::remove(inbox);
  fs::create_directories(inbox / "folder.json");
  fs::create_symlink(outside / "secret.json", inbox / "link.json");
  Write(inbox / "real.json", Message("real"));
  Looks(2);
  EXPECT_EQ(senders, std::vector<std::string>{"real"});
  EXPECT_TRUE(fs::exists(outside / "secret.json"));
}

TEST_F(PushInboxTest, FilesStillBeingWrittenWaitAndHostileOnesAreDroppedWithTheReason) {
  fs::create_directories(inbox);
  Write(inbox / "a.json.tmp", Message("tmp"));
  Write(inbox / ".b.json", Message("hidden"));
  Write(inbox / "deep.json", R"({"from":"deep","data":{"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}}");
  const std::string whole = Message("slow");
  Write(inbox / "slow.json", whole.substr(0, 10));
  Looks(1);
  // Still growing when the next look comes: not read yet.
  std::ofstream(inbox / "slow.json", std::ios::app) << whole.substr(10);
  Looks(1);
  EXPECT_TRUE(senders.empty());
  Looks(1);
  EXPECT_EQ(senders, std::vector<std::string>{"slow"});
  EXPECT_TRUE(w.log().Contains("deep.json dropped: json: nested deeper than", LogLevel::Warning));
  EXPECT_FALSE(fs::exists(inbox / "deep.json"));
  EXPECT_TRUE(fs::exists(inbox / "a.json.tmp"));
  EXPECT_TRUE(fs::exists(inbox / ".b.json"));

  // The finished file moved in, as writers are asked to do, is delivered.
  fs::rename(inbox / "a.json.tmp", inbox / "a.json");
  Looks(2);
  EXPECT_EQ(senders, (std::vector<std::string>{"slow", "tmp"}));
}

}  // namespace
