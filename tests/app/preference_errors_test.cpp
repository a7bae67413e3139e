// A preference store that cannot be used at start-up costs the player the saved
// settings of this run, and the program says so: exactly one error line, on
// standard error and in the trace, whether the store file is broken, held locked
// by another copy of the game, in a folder that cannot hold it, or has a folder
// in the place of its lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/preferences.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAtelier = "app/atelier";  // relative to the build folder, the tests' working folder

// A forked process that holds a write lock over the whole store file, as a second
// copy of the game writing to it would, until it is killed.
class LockHolder {
 public:
  explicit LockHolder(const fs::path& store) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int fd = ::open(store.c_str(), O_RDWR);
      struct flock lock{};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      const char word = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 'l' : 'f';
      if (write(fds[1], &word, 1) != 1) _exit(2);
      for (;;) pause();
    }
    close(fds[1]);
    char word = 0;
    locked_ = pid_ > 0 && read(fds[0], &word, 1) == 1 && word == 'l';
    close(fds[0]);
  }
  ~LockHolder() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  bool locked() const { return locked_; }

 private:
  pid_t pid_ = -1;
  bool locked_ = false;
};

struct StartUp {
  std::vector<std::string> stderr_errors;  // "[error] ..." lines
  std::vector<std::string> trace_errors;   // the text of error lines in the trace
};

struct StoreCase {
  const char* name;
  // Leaves the folder as the case needs it and gives the data folder to run with.
  std::function<fs::path(const fs::path& folder)> data_dir;
  const char* said;  // in the one error line
  bool locked = false;
};
void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }

class UnusableStore : public ::testing::TestWithParam<StoreCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kAtelier)) << "the executable is not built: " << kAtelier;
    folder = fs::temp_directory_path() / ("atelier-prefs-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  StartUp run(const fs::path& data_dir) const {
    const std::string command = kAtelier.string() + " --headless --fast --fixed-dt 0.0166666666667 --quit-after 1" +
                                " --data-dir '" + data_dir.string() + "' --trace '" + (folder / "t.jsonl").string() +
                                "' > /dev/null 2> '" + (folder / "err.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    StartUp r;
    std::ifstream err(folder / "err.txt");
    for (std::string line; std::getline(err, line);)
      if (line.rfind("[error]", 0) == 0) r.stderr_errors.push_back(line);
    std::ifstream trace(folder / "t.jsonl");
    for (std::string line; std::getline(trace, line);) {
      if (line.empty()) continue;
      const json e = json::parse(line);
      if (e.value("kind", "") == "log" && e.value("level", "") == "error") r.trace_errors.push_back(e["text"]);
    }
    return r;
  }
  fs::path folder;
};

TEST_P(UnusableStore, PrintsExactlyOneErrorLine) {
  const StoreCase& c = GetParam();
  const fs::path data_dir = c.data_dir(folder);
  std::unique_ptr<LockHolder> holder;
  if (c.locked) {
    holder = std::make_unique<LockHolder>(data_dir / "prefs.db");
    ASSERT_TRUE(holder->locked());
  }
  const StartUp r = run(data_dir);
  ASSERT_EQ(r.stderr_errors.size(), 1u) << ::testing::PrintToString(r.stderr_errors);
  EXPECT_NE(r.stderr_errors[0].find(c.said), std::string::npos) << r.stderr_errors[0];
  ASSERT_EQ(r.trace_errors.size(), 1u) << ::testing::PrintToString(r.trace_errors);
  EXPECT_EQ("[error] " + r.trace_errors[0], r.stderr_errors[0]);
}

fs::path with_store(const fs::path& folder, const std::string& bytes) {
  const fs::path data = folder / "data";
  fs::create_directories(data);
  std::ofstream(data / "prefs.db", std::ios::binary) << bytes;
  return data;
}

fs::path with_saved_settings(const fs::path& folder) {
  const fs::path data = folder / "data";
  fs::create_directories(data);
  engine::PreferenceStore::open_file((data / "prefs.db").string())->set_int("Volume", 1);
  return data;
}

// The saved settings, with a folder where the store's lock file belongs.
fs::path with_a_folder_for_its_lock(const fs::path& folder) {
  const fs::path data = with_saved_settings(folder);
  fs::remove(data / "prefs.db.lock");
  fs::create_directory(data / "prefs.db.lock");
  return data;
}

INSTANTIATE_TEST_SUITE_P(
    AtStartUp, UnusableStore,
    ::testing::Values(
        StoreCase{"broken", [](const fs::path& f) { return with_store(f, std::string(4096, '\x5a')); },
                  "was unreadable"},
        StoreCase{"locked", with_saved_settings, "is in use by another process", true},
        // Nothing can make a file in /proc, not even root.
        StoreCase{"folder_that_cannot_hold_it", [](const fs::path&) { return fs::path("/proc/self"); },
                  "cannot create a store"},
        StoreCase{"folder_under_a_file", [](const fs::path& f) { return with_store(f, "settings") / "prefs.db"; },
                  "Cannot use the data folder"},
        StoreCase{"lock_is_a_folder", with_a_folder_for_its_lock,
                  "prefs.db.lock cannot be taken (Is a directory), so the store at"}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

}  // namespace
