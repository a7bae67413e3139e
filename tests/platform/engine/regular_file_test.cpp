/*
 * Tests reading and writing by path, both where the path names something other than a regular file
 * and where the file is ordinary. The parameterised tests make one odd node, record its lstat, try
 * to open it and compare the node afterwards. The others use files in a temporary folder to check
 * the read limit, links, appending and a write that runs out of room.
 */
#include "platform/engine/regular_file.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using testing_support::OddFile;

struct OddCase {
  OddFile kind;
  const char* reason;  // part of the refusal; empty where opening fails some other way
};

class OddFileTest : public ::testing::TestWithParam<OddCase> {
 protected:
  // A kind that cannot be made here skips the test, since GTEST_SKIP returns from SetUp and gtest
  // then leaves out the body. lstat records a link itself, which a dangling one needs as it has no
  // target to stat.
  void SetUp() override {
    if (!testing_support::make_odd_file(GetParam().kind, path))
      GTEST_SKIP() << "cannot make a " << testing_support::odd_file_name(GetParam().kind) << " here";
    ::lstat(path.c_str(), &before);
  }
  // The node is still there, of the same kind: nothing replaced or truncated it.
  void expect_untouched() const {
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    // st_mode holds the file type as well as the permissions; the inode number can reveal a new
    // node of the same kind under the old name.
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
  }

  // Declared before path, whose initialiser calls it; members are initialised in declaration
  // order.
  testing_support::TempFolder folder;
  std::string path = folder.file("odd");
  struct stat before {};
};

// Each of these would hang a plain open (a FIFO without a peer) or pour the game's
// output into something that is not a file; every one is refused at once.
TEST_P(OddFileTest, IsRefusedForReading) {
  const FileText read = read_regular_file(path, 1024);
  EXPECT_FALSE(read.error.empty());
  EXPECT_NE(read.error.find(GetParam().reason), std::string::npos) << read.error;
  EXPECT_TRUE(read.text.empty());
  expect_untouched();
}

TEST_P(OddFileTest, IsRefusedForWritingAndLeftAsItWas) {
  // Both modes try the same node, so a refused truncate must leave it in place for the append.
  for (const auto mode : {OutputFile::Mode::truncate, OutputFile::Mode::append}) {
    OutputFile out;
    const std::string error = out.open(path, mode);
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    EXPECT_FALSE(out.is_open());
    EXPECT_FALSE(out.write("x").empty());
  }
  expect_untouched();
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddFileTest,
                         ::testing::Values(OddCase{OddFile::fifo, "is a FIFO"}, OddCase{OddFile::device, "is a device"},
                                           OddCase{OddFile::socket, "is a socket"},
                                           OddCase{OddFile::folder, "is a folder"},
                                           OddCase{OddFile::dangling_link, ""}),
                         [](const auto& info) { return std::string(testing_support::odd_file_name(info.param.kind)); });

TEST(RegularFileTest, ReadsAWholeFileAndRefusesOneByteTooMany) {
  testing_support::TempFolder folder;
  folder.write("ten", "0123456789");
  EXPECT_EQ(read_regular_file(folder.file("ten"), 10).text, "0123456789");
  // Ten bytes fit a limit of 10 but not 9, and the refusal returns no text instead of the first
  // nine bytes.
  const FileText too_long = read_regular_file(folder.file("ten"), 9);
  EXPECT_NE(too_long.error.find("longer than 9 bytes"), std::string::npos) << too_long.error;
  EXPECT_TRUE(too_long.text.empty());
  EXPECT_FALSE(read_regular_file(folder.file("absent"), 10).error.empty());
}

TEST(RegularFileTest, FollowsALinkToTheFileItNames) {
  testing_support::TempFolder folder;
  folder.write("target", "kept");
  ASSERT_EQ(::symlink(folder.file("target").c_str(), folder.file("link").c_str()), 0);
  EXPECT_EQ(read_regular_file(folder.file("link"), 100).text, "kept");
  OutputFile out;
  // Truncation has to reach the target: writing "new" over "kept" without it would leave "newt".
  ASSERT_EQ(out.open(folder.file("link"), OutputFile::Mode::truncate), "");
  EXPECT_EQ(out.write("new"), "");
  out.close();
  EXPECT_EQ(folder.read("target"), "new");
}

TEST(RegularFileTest, AppendingKnowsTheSizeAndTheLastByte) {
  testing_support::TempFolder folder;
  OutputFile out;
  ASSERT_EQ(out.open(folder.file("log"), OutputFile::Mode::append), "");
  EXPECT_EQ(out.size(), 0u);
  // A new file has no last byte, which is reported as -1.
  EXPECT_EQ(out.last_byte_at_open(), -1);
  EXPECT_EQ(out.write("one\ntw"), "");
  EXPECT_EQ(out.size(), 6u);
  // Opens again without a close in between; the size now counts the 6 bytes already there, and 'w'
  // shows that the last line was left unfinished.
  ASSERT_EQ(out.open(folder.file("log"), OutputFile::Mode::append), "");
  EXPECT_EQ(out.size(), 6u);
  EXPECT_EQ(out.last_byte_at_open(), 'w');
  EXPECT_EQ(out.write("o\n"), "");
  out.close();
  EXPECT_EQ(folder.read("log"), "one\ntwo\n");
}

// A file that reaches the most this process may write (a full disk, seen from
// the writer) is told by the write, not taken for written.
TEST(RegularFileTest, AWriteThatFindsNoRoomSaysSo) {
  testing_support::TempFolder folder;
  // The limit is set in a child so that the test process keeps its own. The child reports through
  // its exit status, 0 only if the open worked and the error starts with "write", and _exit keeps
  // it from running the parent's exit handlers.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // SIGXFSZ would by default kill the child at the limit; ignored, it lets the write fail with an
  // error instead.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit tiny{4, 4};
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    OutputFile out;
    const bool opened = out.open(folder.file("log"), OutputFile::Mode::append).empty();
    // Of these 20 bytes the system may accept the first 4 and return a short count, so the failure
    // may show only when the rest is tried.
    const std::string error = out.write("more than four bytes");
    ::_exit(opened && error.find("write") == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // WIFEXITED comes first because the exit status means nothing for a child ended by a signal.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace engine
