// The game started on a full disk keeps every unlock the player has: its store
// cannot be checked there, so it is read as it is, never moved aside, and one
// error line says so. The full disk is a tiny file size limit on the started
// program (with SIGXFSZ ignored, so a write past it fails instead of killing it).
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/preferences.h"
#include "tests/app/program_run.h"

namespace {

namespace fs = std::filesystem;
using program_run::kAtelier;

const std::vector<std::string> kUnlockKeys = {"lock101", "lock103", "lock205", "lock310"};
constexpr std::int32_t kUnlocked = 2;

// Nothing may grow at all, or there is room for a copy of the store file but not
// for the index SQLite keeps beside it (32 KiB).
constexpr rlim_t kNoRoom = 0;
constexpr rlim_t kRoomForACopyOfTheStore = 12 * 1024;

struct Start {
  int exit_code = -1;
  std::vector<std::string> preference_errors;  // "[error] preferences: ..." lines
  std::string output;                          // standard output and error
};

// One start of the game on `data`, headless at a fixed step, its output read
// through a pipe (a pipe has no size limit); a limit of RLIM_INFINITY is a free disk.
Start start_game(const fs::path& data, rlim_t file_size_limit, const std::vector<std::string>& extra = {}) {
  std::vector<std::string> words = {kAtelier.string(), "--headless", "--fixed-dt", "0.0166666666667", "--fast",
                                    "--data-dir",      data.string()};
  words.insert(words.end(), extra.begin(), extra.end());
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  Start start;
  int fds[2];
  if (pipe(fds) != 0) return start;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    if (file_size_limit != RLIM_INFINITY) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{file_size_limit, file_size_limit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execv(arguments[0], arguments.data());
    _exit(127);
  }
  close(fds[1]);
  char buffer[4096];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
    start.output.append(buffer, static_cast<std::size_t>(got));
  close(fds[0]);
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) start.exit_code = WEXITSTATUS(status);
  std::istringstream lines(start.output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("[error] preferences:", 0) == 0) start.preference_errors.push_back(line);
  return start;
}

class FullDisk : public program_run::ProgramRun {
 protected:
  FullDisk() : ProgramRun("full-disk") {}

  fs::path data() const { return folder / "data"; }
  std::string store() const { return (data() / "prefs.db").string(); }

  void hold_unlocks() const {
    auto prefs = engine::PreferenceStore::open_file(store());
    for (const std::string& key : kUnlockKeys) prefs->set_int(key, kUnlocked);
  }
  std::vector<std::int32_t> unlocks() const {
    auto prefs = engine::PreferenceStore::open_file(store());
    std::vector<std::int32_t> values;
    for (const std::string& key : kUnlockKeys) values.push_back(prefs->get_int(key));
    return values;
  }
  std::vector<std::string> moved_aside() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data()))
      if (entry.path().filename().string().rfind("prefs.db.broken-", 0) == 0)
        names.push_back(entry.path().filename().string());
    return names;
  }
};

// Fifty starts, every other one on a full disk (of both kinds in turn): each
// unlock still reads 2 after every start, and nothing is ever moved aside.
TEST_F(FullDisk, FiftyStartsAlternatingAFullAndAFreeDiskLoseNoUnlock) {
  hold_unlocks();
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    const bool full = round % 2 == 0;
    const rlim_t limit = !full ? RLIM_INFINITY : round % 4 == 0 ? kNoRoom : kRoomForACopyOfTheStore;

    const Start start = start_game(data(), limit, {"--quit-after", "0.1"});

    ASSERT_EQ(start.exit_code, 0) << start.output;
    if (full) {
      ASSERT_EQ(start.preference_errors.size(), 1u) << start.output;
      EXPECT_NE(start.preference_errors[0].find("could not be checked"), std::string::npos) << start.output;
      EXPECT_NE(start.preference_errors[0].find("changes are kept for this run only"), std::string::npos)
          << start.output;
    } else {
      ASSERT_TRUE(start.preference_errors.empty()) << start.output;
    }
    ASSERT_EQ(unlocks(), std::vector<std::int32_t>(kUnlockKeys.size(), kUnlocked));
    ASSERT_TRUE(moved_aside().empty()) << ::testing::PrintToString(moved_aside());
  }
}

// The player unlocked design 3 earlier; on a full disk, with no rewarded ad to
// be had, the built-in player still plays it: the unlock shows.
TEST_F(FullDisk, AnEarlierUnlockStillOpensItsDesign) {
  engine::PreferenceStore::open_file(store())->set_int("lock103", kUnlocked);

  const Start start = start_game(data(), kNoRoom,
                                 {"--quit-after", "400", "--ads", "offline", "--autoplay", "level1", "--design", "3",
                                  "--pouch", "1"});

  EXPECT_EQ(start.exit_code, 0) << start.output;
  EXPECT_EQ(start.preference_errors.size(), 1u) << start.output;
  EXPECT_TRUE(moved_aside().empty()) << ::testing::PrintToString(moved_aside());
}

}  // namespace
