// Runs the real executable headless with a script that plays from start-up through
// the menus and the loading scene into Level 1, and reads its trace.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kAtelier = "app/atelier";  // relative to the build folder, the tests' working folder

// A file that cannot be opened gives an empty list, not an error; the tests notice because they
// also look for lines that have to be there.
std::vector<std::string> lines_of(const fs::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The fragments must all stand on one line, in whatever order. Fragments spread over two trace
// lines do not count.
bool any_line_has(const std::vector<std::string>& lines, const std::vector<std::string>& fragments) {
  for (const std::string& line : lines) {
    bool all = true;
    for (const std::string& f : fragments) all = all && line.find(f) != std::string::npos;
    if (all) return true;
  }
  return false;
}

struct ScriptRun : ::testing::Test {
  void SetUp() override {
    // Skipping leaves SetUp before folder is set, yet TearDown still runs; that is why TearDown
    // tests for an empty path.
    if (!fs::exists(kAtelier)) GTEST_SKIP() << "the executable is not built";
    // The process id keeps test processes running side by side out of each other's folder; the
    // remove_all below clears what an earlier process with the same id left.
    folder = fs::temp_directory_path() / ("atelier-script-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    if (!folder.empty()) fs::remove_all(folder);
  }
  // Returns the program's exit code, or -1 when it did not exit normally, for example when a
  // signal ended it. Paths are quoted for the shell, while arguments go in as they are, so a
  // caller quotes its own paths.
  int run(const std::string& arguments) {
    const std::string command = kAtelier.string() + " --headless --fixed-dt 0.0166667 --fast --data-dir '" +
                                (folder / "data").string() + "' --trace '" + (folder / "t.jsonl").string() + "' " +
                                arguments + " > '" + (folder / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<std::string> trace() const { return lines_of(folder / "t.jsonl"); }

  fs::path folder;
};

TEST_F(ScriptRun, StartUpReachesTheMainMenuAtTheSplashTimes) {
  ASSERT_EQ(run("--quit-after 12"), 0);
  const auto lines = trace();
  EXPECT_TRUE(any_line_has(lines, {"\"t\":0.0000", "\"kind\":\"scene\"", "\"name\":\"Splash\""}));
  // The times follow from whole frames of 0.0166667 s: 181 frames give 3.0167, and the menu's
  // 8.0500 is frame 483. Another frame length would change these texts.
  EXPECT_TRUE(any_line_has(lines, {"\"t\":3.0167", "\"kind\":\"scene\"", "\"name\":\"SplashBar\""}));
  EXPECT_TRUE(any_line_has(lines, {"\"t\":8.0500", "\"kind\":\"scene\"", "\"name\":\"MainMenu\""}));
  // Means something only because the lines above proved that the trace was written.
  EXPECT_FALSE(any_line_has(lines, {"\"level\":\"error\""}));
}

TEST_F(ScriptRun, TheMenusAndTheLoadingSceneLeadToLevel1) {
  // The script lies beside this source file and is found through __FILE__, while the executable is
  // found from the working folder.
  const fs::path script = fs::path(__FILE__).parent_path() / "menus_to_level1.jsonl";
  // No --quit-after here: the run has to end on its own with code 0 before the trace is read.
  ASSERT_EQ(run("--script '" + script.string() + "'"), 0);
  const auto lines = trace();
  EXPECT_TRUE(any_line_has(lines, {"\"kind\":\"click\"", "Pouch2", "LevelManager.PouchNumber"}));
  EXPECT_TRUE(any_line_has(lines, {"\"kind\":\"click\"", "Design5", "LevelManager.Level"}));
  EXPECT_TRUE(any_line_has(lines, {"\"kind\":\"scene\"", "\"name\":\"LoadingScene\""}));
  EXPECT_TRUE(any_line_has(lines, {"\"kind\":\"scene\"", "\"name\":\"Level1\""}));
  EXPECT_TRUE(any_line_has(lines, {"\"kind\":\"sound\"", "\"cue\":0"}));
  EXPECT_FALSE(any_line_has(lines, {"\"level\":\"error\""}));
}

}  // namespace
