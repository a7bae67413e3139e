#include "platform/engine/complete_file.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "atelier-file-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(path), fs::directory_iterator()));
  }
  std::string path;
};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CompleteFile, WritesTheBytesUnderTheNameAndLeavesNothingElse) {
  Folder folder;
  const std::string path = folder.path + "/shot.png";
  std::ofstream(path) << "an older picture";

  EXPECT_EQ(engine::write_complete_file(path, std::string(100000, 'x')), "");

  EXPECT_EQ(read_file(path), std::string(100000, 'x'));
  EXPECT_EQ(folder.entries(), 1u);
}

TEST(CompleteFile, AFolderThatIsNotThereIsAnError) {
  Folder folder;
  EXPECT_NE(engine::write_complete_file(folder.path + "/missing/shot.png", "bytes"), "");
  EXPECT_EQ(folder.entries(), 0u);
}

// A disk that fills up half way through: the write fails, the earlier file under
// the name stays as it was and no part of the new one is left behind. A file size
// limit stands in for the full disk, since it holds whoever runs the test.
TEST(CompleteFile, ADiskThatFillsUpLeavesTheEarlierFileAndNoPart) {
  Folder folder;
  const std::string path = folder.path + "/shot.png";
  std::ofstream(path) << "an older picture";

  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(engine::write_complete_file(path, std::string(100000, 'x')).empty() ? 0 : 7);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7) << "the failed write is reported";
  EXPECT_EQ(read_file(path), "an older picture");
  EXPECT_EQ(folder.entries(), 1u);
}

using testing_support::OddFile;

std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class OddTarget : public ::testing::TestWithParam<OddFile> {};

// A rename would put the file in place of the node (once, a machine's full
// device became a picture): the node is refused and stays, and nothing is left beside it.
TEST_P(OddTarget, IsRefusedAndLeftAsItWas) {
  testing_support::TempFolder folder;
  const std::string path = folder.file("shot.png");
  if (!testing_support::make_odd_file(GetParam(), path)) GTEST_SKIP() << "this user cannot make one";
  struct stat before {};
  ASSERT_EQ(::lstat(path.c_str(), &before), 0);

  const std::string error = engine::write_complete_file(path, "a picture");

  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  struct stat after {};
  ASSERT_EQ(::lstat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_rdev, before.st_rdev);
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"shot.png"});
}

INSTANTIATE_TEST_SUITE_P(Nodes, OddTarget,
                         ::testing::Values(OddFile::fifo, OddFile::device, OddFile::socket, OddFile::folder),
                         [](const auto& info) { return std::string(testing_support::odd_file_name(info.param)); });

// The same through a link: the node it leads to is refused, and the link stays.
TEST(CompleteFile, ALinkToANodeIsRefusedAndBothStay) {
  testing_support::TempFolder folder;
  ASSERT_TRUE(testing_support::make_odd_file(OddFile::fifo, folder.file("fifo")));
  ASSERT_EQ(::symlink("fifo", folder.file("shot.png").c_str()), 0);

  EXPECT_NE(engine::write_complete_file(folder.file("shot.png"), "a picture"), "");

  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.file("shot.png"))));
  EXPECT_TRUE(fs::is_fifo(fs::status(folder.file("fifo"))));
  EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"fifo", "shot.png"}));
}

struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // name, what it points to
  std::string written;                                      // the link the writer is given
  std::string file;                                         // the file that gets the bytes
  bool file_was_there;
};

class LinkedTarget : public ::testing::TestWithParam<LinkCase> {};

// The link is followed: the file it leads to is replaced whole, and every link stays a link to it.
TEST_P(LinkedTarget, ReplacesTheFileItLeadsToAndStaysALink) {
  testing_support::TempFolder folder;
  fs::create_directories(folder.file("pictures"));
  if (GetParam().file_was_there) folder.write(GetParam().file, "an older picture");
  for (const auto& [name, to] : GetParam().links) ASSERT_EQ(::symlink(to.c_str(), folder.file(name).c_str()), 0);

  EXPECT_EQ(engine::write_complete_file(folder.file(GetParam().written), "a new picture"), "");

  EXPECT_EQ(folder.read(GetParam().file), "a new picture");
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(folder.file(GetParam().file))));
  for (const auto& [name, to] : GetParam().links) {
    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(folder.file(name)))) << name;
    EXPECT_EQ(fs::read_symlink(folder.file(name)).string(), to) << name;
  }
  for (const std::string& place : {folder.path(), folder.file("pictures")})
    for (const std::string& name : names_in(place))
      EXPECT_EQ(name.find(".part-"), std::string::npos) << "a temporary is left: " << name;
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkedTarget,
    ::testing::Values(LinkCase{"Relative", {{"shot.png", "pictures/real.png"}}, "shot.png", "pictures/real.png", true},
                      LinkCase{"ToAFileNotMadeYet", {{"shot.png", "pictures/new.png"}}, "shot.png", "pictures/new.png",
                               false},
                      LinkCase{"AChain",
                               {{"shot.png", "pictures/middle.png"}, {"pictures/middle.png", "real.png"}},
                               "shot.png", "pictures/real.png", true}),
    testing_support::CaseName{});

TEST(CompleteFile, LinksThatGoRoundInALoopAreRefused) {
  testing_support::TempFolder folder;
  ASSERT_EQ(::symlink("b.png", folder.file("a.png").c_str()), 0);
  ASSERT_EQ(::symlink("a.png", folder.file("b.png").c_str()), 0);

  EXPECT_NE(engine::write_complete_file(folder.file("a.png"), "a picture"), "");

  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.file("a.png"))));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.file("b.png"))));
  EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"a.png", "b.png"}));
}

// A temporary name is only ever made afresh: a FIFO left under it is not
// written through (without a reader, opening it would wait for ever; the test
// holds one open so that a writer that did open it would not hang but be seen).
TEST(CompleteFile, ANodeUnderTheTemporaryNameIsNotWrittenThrough) {
  testing_support::TempFolder folder;
  const std::string path = folder.file("shot.png");
  const std::string temporary = path + ".part-" + std::to_string(::getpid());
  ASSERT_TRUE(testing_support::make_odd_file(OddFile::fifo, temporary));
  const int reader = ::open(temporary.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);

  EXPECT_EQ(engine::write_complete_file(path, "a picture"), "");

  char poured[16];
  EXPECT_LE(::read(reader, poured, sizeof poured), 0) << "the picture went into the FIFO";
  ::close(reader);
  EXPECT_EQ(read_file(path), "a picture");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"shot.png"});
}

}  // namespace
