#include "platform/desktop/complete_file.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

  EXPECT_EQ(desktop::write_complete_file(path, std::string(100000, 'x')), "");

  EXPECT_EQ(read_file(path), std::string(100000, 'x'));
  EXPECT_EQ(folder.entries(), 1u);
}

TEST(CompleteFile, AFolderThatIsNotThereIsAnError) {
  Folder folder;
  EXPECT_NE(desktop::write_complete_file(folder.path + "/missing/shot.png", "bytes"), "");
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
    _exit(desktop::write_complete_file(path, std::string(100000, 'x')).empty() ? 0 : 7);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7) << "the failed write is reported";
  EXPECT_EQ(read_file(path), "an older picture");
  EXPECT_EQ(folder.entries(), 1u);
}

}  // namespace
