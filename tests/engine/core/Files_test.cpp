/*
 * Checks whole-file replacing and bounded reading against real files, links and a fifo in a
 * scratch folder that is made and removed around each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"

namespace fs = std::filesystem;

namespace {
// An unopened file also reads as "", so this alone can't tell a missing file from an empty one.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The process id keeps parallel runs apart, but two of these alive in one process would share and
// wipe the same folder.
struct Folder {
  fs::path dir = fs::temp_directory_path() / ("ovaro-files-" + std::to_string(::getpid()));
  Folder() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Folder() { fs::remove_all(dir); }
};
}  // namespace

TEST(Files, AWholeReplaceGoesThroughANewFileAndRefusesALinkThere) {
  Folder f;
  const fs::path file = f.dir / "store.json";
  // A plain file left by a run that ended mid-write is no obstacle.
  std::ofstream(file.string() + ".new") << "half";
  ASSERT_TRUE(ReplaceFileWhole(file.string(), "one"));
  EXPECT_EQ(ReadAll(file), "one");
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
  // A link at either name: the one at the final name is replaced (not followed), the one beside refused.
  std::ofstream(f.dir / "outside") << "theirs";
  fs::remove(file);
  fs::create_symlink(f.dir / "outside", file);
  ASSERT_TRUE(ReplaceFileWhole(file.string(), "two"));
  EXPECT_FALSE(fs::is_symlink(file));
  fs::create_symlink(f.dir / "outside", file.string() + ".new");
  auto refused = ReplaceFileWhole(file.string(), "three");
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.error().find("a symbolic link, not followed"), std::string::npos) << refused.error();
  EXPECT_EQ(ReadAll(file), "two");
  // Neither the replaced link nor the refused one was written through.
  EXPECT_EQ(ReadAll(f.dir / "outside"), "theirs");
}

TEST(Files, ReadsAreBoundedAndTellAFailureFromAnEmptyFile) {
  Folder f;
  std::ofstream(f.dir / "big") << std::string(100, 'x');
  // The bound is inclusive: 100 bytes fit a limit of 100, and 99 fails the read instead of cutting
  // it short.
  EXPECT_TRUE(ReadWholeFile((f.dir / "big").string(), 100, FileKinds::RegularOnly));
  EXPECT_FALSE(ReadWholeFile((f.dir / "big").string(), 99, FileKinds::RegularOnly));
  bool missing = false;
  EXPECT_FALSE(ReadWholeFile((f.dir / "none").string(), 10, FileKinds::Any, &missing));
  EXPECT_TRUE(missing);
  ASSERT_EQ(::mkfifo((f.dir / "fifo").c_str(), 0600), 0);
  // Refused by its kind; the test would hang here if the call waited for a writer.
  EXPECT_FALSE(ReadWholeFile((f.dir / "fifo").string(), 10, FileKinds::RegularOnly));
  auto fifo = ReadWholeFile((f.dir / "fifo").string(), 10, FileKinds::Any);  // no writer: empty at once
  ASSERT_TRUE(fifo);
  EXPECT_EQ(fifo.value(), "");
  fs::create_symlink(f.dir / "big", f.dir / "link");
  // RegularOnly judges what the link leads to, OwnFile refuses the link itself.
  EXPECT_TRUE(ReadWholeFile((f.dir / "link").string(), 100, FileKinds::RegularOnly));
  EXPECT_FALSE(ReadWholeFile((f.dir / "link").string(), 100, FileKinds::OwnFile));
  EXPECT_FALSE(ReadWholeFile("/dev/zero", 1000, FileKinds::Any));  // endless: past the bound
}
