#include "platform/engine/preferences.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/key_value_preferences.h"
#include "tests/platform/engine/fake_key_value_store.h"

// While set, every rename in this test program fails as it does in a folder the
// game may not change, whoever runs the tests (root ignores folder permissions).
// The store's own renames reach this definition in place of the C library's.
static bool failing_renames = false;

// The ordinary path makes the system call itself, because calling rename here would only enter
// this function again. With flags 0, renameat2 replaces an existing target just as rename does.
extern "C" int rename(const char* from, const char* to) {
  if (failing_renames) {
    errno = EACCES;
    return -1;
  }
  return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A folder of its own for each test, removed with everything in it afterwards.
class TempFolder {
 public:
  // mkdtemp replaces the six X characters in place and creates the folder. When it fails, path_
  // stays empty, which the fixtures check in SetUp before a test touches the disk.
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "atelier-prefs-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  // The error_code overload keeps a failed removal from throwing out of a destructor, and the
  // empty check skips a folder that was never made.
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  // A copy would hold the same path, and whichever object died first would remove the folder under
  // the other.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Collects what a store reports. Writes and saves also share one list of where they were kept, so
// their relative order can be checked.
struct Recorder {
  std::vector<std::string> errors;
  std::vector<std::pair<std::string, std::int32_t>> writes;
  int saves = 0;
  // Where each write and save was kept, in the order they came.
  std::vector<PreferenceStore::Kept> kept;

  // The three functions hold a pointer to this recorder, so it must stay in place and alive for as
  // long as a store may still report through them.
  PreferenceStore::Observer observer() {
    return {[this](const std::string& message) { errors.push_back(message); },
            [this](const std::string& key, std::int32_t value, PreferenceStore::Kept where) {
              writes.emplace_back(key, value);
              kept.push_back(where);
            },
            [this](PreferenceStore::Kept where) {
              ++saves;
              kept.push_back(where);
            }};
  }
};

// Replaces whatever the file held. The stream closes on return, so the bytes are in the file
// before a store opens it.
void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of a file, or the names and bytes of what a folder holds.
std::string snapshot(const std::string& path) {
  // The listing goes one level deep and in whatever order the file system gives. The folder case
  // holds a single file, so its text before and after a move can be compared directly.
  if (!fs::is_directory(path)) return read_file(path);
  std::string text = "folder:";
  for (const auto& entry : fs::directory_iterator(path))
    text += entry.path().filename().string() + "=" + read_file(entry.path().string()) + ";";
  return text;
}

// The start value is fixed, so the same size gives the same bytes on each call; tests call it
// again to compare a moved file with what they wrote. The top eight bits of the state are taken
// because the low bits of such a generator repeat after short cycles.
std::string garbage_bytes(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t state = 0x2545F491u;
  for (char& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

// Index 7 gives "sewing.thread.color.7". The recovery tests ask for that key to show that nothing
// of the old store was carried into the fresh one.
std::string thread_key(int index) { return "sewing.thread.color." + std::to_string(index); }

// A real store, big enough to span many database pages, closed cleanly.
void fill_real_store(const std::string& path, int count) {
  // The store is closed when this function returns, so callers may damage the file straight away
  // without a live connection on it.
  auto store = PreferenceStore::open_file(path);
  for (int index = 0; index < count; ++index) store->set_int(thread_key(index), index);
}

// Writes the time in the form the recovery puts after ".broken-": eight digits, a dash and six
// digits. Those 15 characters and the closing null fit well within the buffer.
std::string local_timestamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// pause returns once a signal handler has run, so the loop is what keeps the process here until
// SIGKILL. Never returning also means the caller's store is never closed cleanly.
[[noreturn]] void wait_to_be_killed() {
  for (;;) pause();
}

// A forked process that runs `body`, which tells the parent one byte through a
// pipe when it reaches the moment under test and then waits to be killed.
class Child {
 public:
  using TellParent = std::function<void(char)>;

  // When pipe or fork fails, pid_ is not positive, so wait_for_word answers 0 and kill_now answers
  // false; the tests see a failure and do not hang.
  explicit Child(const std::function<void(const TellParent&)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      body([fd = fds[1]](char byte) {
        if (write(fd, &byte, 1) != 1) _exit(2);
      });
      // _exit skips the destructors of objects copied from the parent, so the child does not
      // remove the parent's temporary folder or go on running tests.
      _exit(0);
    }
    // The parent must give up its copy of the write end, or a child that died without a word would
    // leave read waiting for ever instead of meeting the end of the pipe.
    close(fds[1]);
    read_fd_ = fds[0];
  }

  // Kills and reaps the child even when a failed assertion leaves the test early, so no process
  // stays behind holding a lock on the store.
  ~Child() {
    kill_now();
    if (read_fd_ >= 0) close(read_fd_);
  }

  // Two objects with one pid would both try to kill and reap it, and would close the same
  // descriptor twice. This also rules out moving, which is why tests pass children around in a
  // unique_ptr.
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // The byte the child sent, or 0 if it ended without sending one.
  char wait_for_word() {
    char byte = 0;
    return pid_ > 0 && read(read_fd_, &byte, 1) == 1 ? byte : 0;
  }

  // True when the child was still running and SIGKILL is what ended it.
  bool kill_now() {
    // This guard matters beyond tidiness: kill with pid -1 signals every process the user may
    // signal. Setting pid_ to -1 after the wait makes a second call, such as the destructor's, do
    // nothing and return false.
    if (pid_ <= 0) return false;
    kill(pid_, SIGKILL);
    int status = 0;
    // A child that had already exited is still waiting to be reaped, so the signal changes nothing
    // and its status shows a normal exit; the answer is then false.
    const bool reaped = waitpid(pid_, &status, 0) == pid_;
    pid_ = -1;
    return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_ = -1;
  int read_fd_ = -1;
};

class PreferenceFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }

  std::string store_path() const { return folder_.path() + "/prefs.db"; }
  // Each call reports to the same recorder_, so error counts add up over the several opens of one
  // test.
  std::unique_ptr<PreferenceStore> open() { return PreferenceStore::open_file(store_path(), recorder_.observer()); }

  std::vector<std::string> broken_names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      // rfind from position 0 tests for a prefix. A log or journal moved aside beside its store
      // has the same prefix and is counted too.
      if (name.rfind("prefs.db.broken-", 0) == 0) names.push_back(name);
    }
    return names;
  }

  TempFolder folder_;
  Recorder recorder_;
};

enum class Backing { memory, file, browser };

class PreferenceBasicsTest : public ::testing::TestWithParam<Backing> {
 protected:
  void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }

  // The file backing finds its old values when opened again within a test, while the memory and
  // browser ones start from a new store on each call. Tests over the three backings therefore open
  // only once.
  std::unique_ptr<PreferenceStore> open() {
    if (GetParam() == Backing::memory) return PreferenceStore::in_memory(recorder_.observer());
    if (GetParam() == Backing::browser) return open_in_browser();
    return PreferenceStore::open_file(folder_.path() + "/prefs.db", recorder_.observer());
  }

  // The page's store, over a stand-in for the browser's local storage.
  std::unique_ptr<PreferenceStore> open_in_browser() {
    // The browser backing is built in two layers, and both need the observer: the key-value layer
    // reports errors through its settings, and the store on top reports writes and saves.
    const PreferenceStore::Observer observer = recorder_.observer();
    KeyValuePreferenceSettings settings;
    settings.owner = "page";
    // A clock that stands still keeps anything that depends on the time the same from run to run.
    settings.now_ms = [] { return std::int64_t{1'767'225'600'000}; };
    settings.on_error = observer.on_error;
    return PreferenceStore::over_rows(
        key_value_rows(KeyValuePreferences::open(std::make_shared<FakeKeyValueStore>(), settings)), observer);
  }

  TempFolder folder_;
  Recorder recorder_;
};

INSTANTIATE_TEST_SUITE_P(Backings, PreferenceBasicsTest,
                         ::testing::Values(Backing::memory, Backing::file, Backing::browser),
                         [](const ::testing::TestParamInfo<Backing>& info) {
                           if (info.param == Backing::browser) return "browser"s;
                           return info.param == Backing::memory ? "memory"s : "file"s;
                         });

TEST_P(PreferenceBasicsTest, AbsentKeyReadsZeroAndIsMissing) {
  auto store = open();
  // Another key is written first, so the absent one is looked up in a store that is not empty.
  store->set_int("unlock.felt_fox", 3);
  EXPECT_EQ(store->get_int("unlock.felt_owl"), 0);
  EXPECT_FALSE(store->has_key("unlock.felt_owl"));
  EXPECT_TRUE(recorder_.errors.empty());
}

TEST_P(PreferenceBasicsTest, WriteReadAndOverwrite) {
  auto store = open();
  store->set_int("coins", 120);
  EXPECT_EQ(store->get_int("coins"), 120);
  store->set_int("coins", 75);
  EXPECT_EQ(store->get_int("coins"), 75);
  EXPECT_TRUE(store->has_key("coins"));
}

// get_int answers 0 for both a stored zero and a missing key, so has_key is the only way to tell
// them apart.
TEST_P(PreferenceBasicsTest, ZeroValueStillCountsAsPresent) {
  auto store = open();
  store->set_int("tutorial.step", 0);
  EXPECT_TRUE(store->has_key("tutorial.step"));
  EXPECT_EQ(store->get_int("tutorial.step"), 0);
}

TEST_P(PreferenceBasicsTest, ValuesRoundTripAcrossTheWholeRange) {
  // The values sit at the ends of the 32-bit range and just past 16 bits, where a narrower column
  // or a cast would show: cut to 16 bits, 65536 would read back as 0 and -65537 as -1.
  const std::vector<std::int32_t> values = {std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::min() + 1,
                                            -65537,
                                            -1,
                                            0,
                                            1,
                                            65536,
                                            std::numeric_limits<std::int32_t>::max() - 1,
                                            std::numeric_limits<std::int32_t>::max()};
  auto store = open();
  for (std::size_t i = 0; i < values.size(); ++i) store->set_int("value." + std::to_string(i), values[i]);
  for (std::size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(values[i]);
    EXPECT_EQ(store->get_int("value." + std::to_string(i)), values[i]);
  }
}

TEST_P(PreferenceBasicsTest, AwkwardKeysStaySeparateAndRoundTrip) {
  // The keys differ only by case, spaces or a line break, or carry SQL text, wildcards and bytes
  // beyond ASCII. The s suffix keeps the null inside "a\0b"; a store that cut keys at a null would
  // merge it with "a" and read 17 where 16 was written.
  const std::vector<std::string> keys = {"",
                                         "plain",
                                         "Plain",
                                         "plain ",
                                         " plain",
                                         "plain\n",
                                         "it's",
                                         "\"quoted\"",
                                         "semi;colon",
                                         "x'); DROP TABLE prefs;--",
                                         "'; DELETE FROM prefs; --",
                                         "?1",
                                         "%",
                                         "_",
                                         "back\\slash",
                                         "a\0b"s,
                                         "a",
                                         "пуговица",
                                         "刺繍",
                                         "\xF0\x9F\xA7\xB5 thread"};
  auto store = open();
  // Written before the awkward keys and read after them, this value shows whether any SQL text
  // among them was run against the table.
  store->set_int("sentinel", -7);
  // Numbering from 1 keeps an expected value from being 0, which a missing key would also give.
  // The writes finish before the reading starts, so a key that overwrote another is noticed.
  for (std::size_t i = 0; i < keys.size(); ++i) store->set_int(keys[i], static_cast<std::int32_t>(i) + 1);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE("key #" + std::to_string(i));
    EXPECT_TRUE(store->has_key(keys[i]));
    EXPECT_EQ(store->get_int(keys[i]), static_cast<std::int32_t>(i) + 1);
  }
  EXPECT_EQ(store->get_int("sentinel"), -7);
  EXPECT_TRUE(recorder_.errors.empty());
}

TEST_P(PreferenceBasicsTest, ObserverSeesEachWriteAndSave) {
  auto store = open();
  store->set_int("coins", 5);
  store->set_int("unlock.felt_fox", 1);
  store->save();
  store->set_int("coins", -2);
  store->save();
  const std::vector<std::pair<std::string, std::int32_t>> expected = {
      {"coins", 5}, {"unlock.felt_fox", 1}, {"coins", -2}};
  EXPECT_EQ(recorder_.writes, expected);
  EXPECT_EQ(recorder_.saves, 2);
  // The browser backing counts as kept in a file, because its rows outlast the store object. The
  // five entries are three writes and two saves.
  const auto where = GetParam() == Backing::memory ? PreferenceStore::Kept::in_memory : PreferenceStore::Kept::in_file;
  EXPECT_EQ(recorder_.kept, std::vector<PreferenceStore::Kept>(5, where));
  EXPECT_TRUE(recorder_.errors.empty());
}

TEST_P(PreferenceBasicsTest, SetObserverSendsLaterReportsToTheNewObserver) {
  auto store = open();
  store->set_int("coins", 1);
  Recorder later;
  store->set_observer(later.observer());
  store->set_int("coins", 2);
  store->save();
  const std::vector<std::pair<std::string, std::int32_t>> first_writes = {{"coins", 1}};
  const std::vector<std::pair<std::string, std::int32_t>> later_writes = {{"coins", 2}};
  EXPECT_EQ(recorder_.writes, first_writes);
  EXPECT_EQ(recorder_.saves, 0);
  EXPECT_EQ(later.writes, later_writes);
  EXPECT_EQ(later.saves, 1);
}

TEST_P(PreferenceBasicsTest, StoreWithoutObserverStillWorks) {
  auto store = open();
  // An empty std::function throws std::bad_function_call when called, so the no-throw checks would
  // catch a store that reported without looking first.
  store->set_observer({});
  EXPECT_NO_THROW(store->set_int("coins", 9));
  EXPECT_NO_THROW(store->save());
  EXPECT_EQ(store->get_int("coins"), 9);
}

TEST_F(PreferenceFileTest, PathNamesTheFileAndIsEmptyInMemory) {
  EXPECT_EQ(open()->path(), store_path());
  EXPECT_EQ(PreferenceStore::in_memory()->path(), "");
}

TEST_F(PreferenceFileTest, ValuesSurviveCloseAndReopen) {
  // The temporary store closes at the end of this statement, and the next one at the end of its
  // block, so each open finds the file free.
  open()->set_int("unlock.felt_fox", 1);
  {
    auto store = open();
    store->set_int("coins", 340);
    store->set_int("x'); DROP TABLE prefs;--", -12);
    store->set_int("unlock.felt_fox", 2);
  }
  auto reopened = open();
  EXPECT_EQ(reopened->get_int("coins"), 340);
  EXPECT_EQ(reopened->get_int("x'); DROP TABLE prefs;--"), -12);
  EXPECT_EQ(reopened->get_int("unlock.felt_fox"), 2);
  EXPECT_FALSE(reopened->has_key("unlock.felt_owl"));
  EXPECT_TRUE(recorder_.errors.empty());
}

TEST_F(PreferenceFileTest, CreatesMissingParentFolders) {
  const std::string path = folder_.path() + "/saves/profile 1/prefs.db";
  PreferenceStore::open_file(path, recorder_.observer())->set_int("coins", 8);
  auto reopened = PreferenceStore::open_file(path, recorder_.observer());
  EXPECT_EQ(reopened->path(), path);
  EXPECT_EQ(reopened->get_int("coins"), 8);
  EXPECT_TRUE(recorder_.errors.empty());
}

// Only the main file is copied, without the log beside it and while the store is still open. The
// values can be in the copy only if save has already merged the log into the main file.
TEST_F(PreferenceFileTest, SaveLeavesEveryValueInTheMainFile) {
  auto store = open();
  store->set_int("coins", 77);
  store->set_int("unlock.felt_fox", 1);
  store->save();
  const std::string copy = folder_.path() + "/copy.db";
  fs::copy_file(store_path(), copy);
  auto copied = PreferenceStore::open_file(copy, recorder_.observer());
  EXPECT_EQ(copied->get_int("coins"), 77);
  EXPECT_EQ(copied->get_int("unlock.felt_fox"), 1);
  EXPECT_TRUE(recorder_.errors.empty());
}

TEST_F(PreferenceFileTest, WriteSurvivesKillRightAfterSetIntReturns) {
  const std::vector<std::pair<std::string, std::int32_t>> writes = {
      {"unlock.felt_fox", 1}, {"coins", 4096}, {"tutorial.done", 0}, {"x'); DROP TABLE prefs;--", -31}};
  // Each round kills a new writer after one more write and then checks that write and the earlier
  // ones, so a reopen that lost older values would fail too. The stored 0 is proved by has_key
  // alone.
  for (std::size_t done = 0; done < writes.size(); ++done) {
    const auto& [key, value] = writes[done];
    SCOPED_TRACE(key);
    Child writer([&](const Child::TellParent& tell_parent) {
      auto store = PreferenceStore::open_file(store_path());
      store->set_int(key, value);
      // The byte goes out only after set_int has returned, and no save is made. It says 'm' when
      // the store fell back to memory, since a kill would then prove nothing about the disk.
      tell_parent(store->path().empty() ? 'm' : 'w');
      wait_to_be_killed();
    });
    ASSERT_EQ(writer.wait_for_word(), 'w');
    ASSERT_TRUE(writer.kill_now());
    auto reopened = open();
    for (std::size_t i = 0; i <= done; ++i) {
      EXPECT_TRUE(reopened->has_key(writes[i].first));
      EXPECT_EQ(reopened->get_int(writes[i].first), writes[i].second);
    }
  }
  EXPECT_TRUE(recorder_.errors.empty());
}

struct BrokenStoreCase {
  const char* name;
  std::function<void(const std::string& path)> break_store;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const BrokenStoreCase& broken, std::ostream* out) { *out << broken.name; }

// The file fixture already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class PreferenceRecoveryTest : public PreferenceFileTest,
                               public ::testing::WithParamInterface<BrokenStoreCase> {};

INSTANTIATE_TEST_SUITE_P(
    BrokenStores, PreferenceRecoveryTest,
    ::testing::Values(
        BrokenStoreCase{"garbage_bytes", [](const std::string& path) { write_file(path, garbage_bytes(8192)); }},
        BrokenStoreCase{"short_text_file", [](const std::string& path) { write_file(path, "coins=120\n"); }},
        BrokenStoreCase{"database_truncated_to_half",
                        [](const std::string& path) {
                          fill_real_store(path, 2000);
                          fs::resize_file(path, fs::file_size(path) / 2);
                        }},
        BrokenStoreCase{"database_truncated_inside_header",
                        [](const std::string& path) {
                          fill_real_store(path, 2000);
                          // SQLite's file header is 100 bytes long, so 60 bytes end inside it.
                          fs::resize_file(path, 60);
                        }},
        BrokenStoreCase{"database_with_a_scrambled_page",
                        [](const std::string& path) {
                          fill_real_store(path, 2000);
                          std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
                          // Offset 12288 is the start of the fourth page at SQLite's default page
                          // size. The header stays readable, so the damage shows only when the
                          // contents are checked.
                          file.seekp(3 * 4096);
                          file << garbage_bytes(4096);
                        }},
        BrokenStoreCase{"folder_in_its_place",
                        [](const std::string& path) {
                          fs::create_directory(path);
                          write_file(path + "/keepsake.txt", "button box");
                        }}),
    [](const ::testing::TestParamInfo<BrokenStoreCase>& info) { return std::string(info.param.name); });

TEST_P(PreferenceRecoveryTest, MovesTheStoreAsideReportsOnceAndStartsFresh) {
  GetParam().break_store(store_path());
  // Taken before the open, since the open is what moves the store away. The moved copy must equal
  // this exactly.
  const std::string before = snapshot(store_path());

  auto store = open();

  ASSERT_EQ(recorder_.errors.size(), 1u);
  const std::vector<std::string> moved = broken_names();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_TRUE(std::regex_match(moved[0], std::regex(R"(prefs\.db\.broken-\d{8}-\d{6})"))) << moved[0];
  const std::string moved_path = folder_.path() + "/" + moved[0];
  EXPECT_NE(recorder_.errors[0].find(store_path()), std::string::npos) << recorder_.errors[0];
  EXPECT_NE(recorder_.errors[0].find(moved_path), std::string::npos) << recorder_.errors[0];
  EXPECT_EQ(snapshot(moved_path), before);

  EXPECT_EQ(store->path(), store_path());
  EXPECT_FALSE(store->has_key(thread_key(7)));
  store->set_int("coins", 42);
  // Closed first, so the reopen gets the file and not a store in memory. A separate recorder keeps
  // the recovery's own error line out of the second count.
  store.reset();
  Recorder reopen_recorder;
  auto reopened = PreferenceStore::open_file(store_path(), reopen_recorder.observer());
  EXPECT_EQ(reopened->get_int("coins"), 42);
  EXPECT_TRUE(reopen_recorder.errors.empty());
}

// Whatever log and journal lie beside a broken store go aside with it, as they were.
TEST_F(PreferenceFileTest, LeftoverJournalFilesMoveWithTheBrokenStore) {
  write_file(store_path(), garbage_bytes(4096));
  write_file(store_path() + "-wal", "stale log");
  write_file(store_path() + "-journal", "stale journal");

  auto store = open();

  ASSERT_EQ(recorder_.errors.size(), 1u);
  std::vector<std::string> moved = broken_names();
  // The store's new name is the beginning of the other two, so sorting puts it first, then
  // "-journal", then "-wal".
  std::sort(moved.begin(), moved.end());
  ASSERT_EQ(moved.size(), 3u);
  const std::string moved_path = folder_.path() + "/" + moved[0];
  EXPECT_EQ(read_file(moved_path), garbage_bytes(4096));
  EXPECT_EQ(read_file(moved_path + "-journal"), "stale journal");
  EXPECT_EQ(read_file(moved_path + "-wal"), "stale log");
  store->set_int("coins", 3);
  EXPECT_EQ(store->get_int("coins"), 3);
}

// Every name the recovery could pick in the next half minute is already taken,
// so it has to add a number instead of overwriting an earlier broken store.
TEST_F(PreferenceFileTest, EarlierBrokenStoresAreNeverOverwritten) {
  const std::time_t now = std::time(nullptr);
  std::vector<std::string> taken;
  // The range covers 33 seconds, from two before now to thirty after, so the name is taken even if
  // the open comes somewhat later than the clock reading.
  for (std::time_t when = now - 2; when <= now + 30; ++when) {
    taken.push_back(store_path() + ".broken-" + local_timestamp(when));
    write_file(taken.back(), "earlier " + taken.back());
  }
  write_file(store_path(), garbage_bytes(4096));

  open();

  ASSERT_EQ(recorder_.errors.size(), 1u);
  for (const std::string& name : taken) EXPECT_EQ(read_file(name), "earlier " + name);
  const std::vector<std::string> moved = broken_names();
  ASSERT_EQ(moved.size(), taken.size() + 1);
  std::vector<std::string> fresh_names;
  for (const std::string& name : moved)
    if (std::find(taken.begin(), taken.end(), folder_.path() + "/" + name) == taken.end()) fresh_names.push_back(name);
  // One name is new among the 34 found. The pattern allows a trailing number, as the plain time
  // stamps are used up.
  ASSERT_EQ(fresh_names.size(), 1u);
  EXPECT_TRUE(std::regex_match(fresh_names[0], std::regex(R"(prefs\.db\.broken-\d{8}-\d{6}(-\d+)?)")))
      << fresh_names[0];
  EXPECT_EQ(read_file(folder_.path() + "/" + fresh_names[0]), garbage_bytes(4096));
}

// A data folder's name is outside text: the error line quotes it on one line,
// with its line break written as an escape.
TEST_F(PreferenceFileTest, ErrorLineStaysOneLineWhateverTheFolderIsCalled) {
  const std::string folder = folder_.path() + "/saves\nof the winter";
  fs::create_directory(folder);
  write_file(folder + "/prefs.db", garbage_bytes(4096));

  PreferenceStore::open_file(folder + "/prefs.db", recorder_.observer());

  ASSERT_EQ(recorder_.errors.size(), 1u);
  EXPECT_EQ(recorder_.errors[0].find('\n'), std::string::npos) << recorder_.errors[0];
  // The expected text holds a backslash and the letter n, two characters in place of the line
  // break.
  EXPECT_NE(recorder_.errors[0].find("saves\\nof the winter/prefs.db"), std::string::npos) << recorder_.errors[0];
}

TEST_F(PreferenceFileTest, UnusableFolderFallsBackToMemory) {
  // A regular file stands where the parent folder should be, so the folder cannot be created,
  // whoever runs the test.
  const std::string blocker = folder_.path() + "/blocker";
  write_file(blocker, "not a folder");
  const std::string path = blocker + "/prefs.db";

  auto store = PreferenceStore::open_file(path, recorder_.observer());

  ASSERT_EQ(recorder_.errors.size(), 1u);
  EXPECT_NE(recorder_.errors[0].find(path), std::string::npos) << recorder_.errors[0];
  EXPECT_EQ(store->path(), "");
  store->set_int("coins", 6);
  EXPECT_EQ(store->get_int("coins"), 6);
  EXPECT_EQ(read_file(blocker), "not a folder");
}

TEST_F(PreferenceFileTest, BrokenStoreThatCannotBeMovedFallsBackToMemory) {
  write_file(store_path(), garbage_bytes(4096));
  failing_renames = true;

  auto store = open();

  // Switched back before the first assertion: a failing ASSERT leaves the test at once, and the
  // flag would then break renames in the tests that follow.
  failing_renames = false;
  ASSERT_EQ(recorder_.errors.size(), 1u);
  EXPECT_NE(recorder_.errors[0].find(store_path()), std::string::npos) << recorder_.errors[0];
  EXPECT_NE(recorder_.errors[0].find("cannot be moved aside"), std::string::npos) << recorder_.errors[0];
  EXPECT_EQ(store->path(), "");
  EXPECT_EQ(read_file(store_path()), garbage_bytes(4096));
  store->set_int("coins", 6);
  EXPECT_EQ(store->get_int("coins"), 6);
}

// A second copy of the game holding the store locked must not get its store
// moved aside; this session keeps its preferences in memory instead.
TEST_F(PreferenceFileTest, StoreLockedByAnotherProcessIsLeftAlone) {
  open()->set_int("coins", 250);
  const std::string before = read_file(store_path());
  Child holder([&](const Child::TellParent& tell_parent) {
    // The leading colons pick the C library's open; the fixture's own open() would hide it here.
    // The lock has to come from another process, because fcntl locks never conflict within one.
    const int fd = ::open(store_path().c_str(), O_RDWR);
    // Zeroed start and length, together with SEEK_SET, lock the file from its first byte to its
    // end, which covers the ranges SQLite locks for itself.
    struct flock lock{};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    tell_parent(fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 'l' : 'f');
    wait_to_be_killed();
  });
  ASSERT_EQ(holder.wait_for_word(), 'l');

  auto store = open();

  ASSERT_EQ(recorder_.errors.size(), 1u);
  EXPECT_NE(recorder_.errors[0].find(store_path()), std::string::npos) << recorder_.errors[0];
  EXPECT_EQ(store->path(), "");
  EXPECT_TRUE(broken_names().empty());
  EXPECT_EQ(read_file(store_path()), before);
  ASSERT_TRUE(holder.kill_now());
  // The kill released the lock, so the same store opens with its value intact, and the count below
  // shows that this open added no error line.
  EXPECT_EQ(open()->get_int("coins"), 250);
  EXPECT_EQ(recorder_.errors.size(), 1u);
}

// What a kill during the very first start leaves: an empty store file. It holds
// nothing, so it is simply the new store: no warning, nothing moved aside.
TEST_F(PreferenceFileTest, EmptyStoreFileIsANewStore) {
  write_file(store_path(), "");

  auto store = open();

  EXPECT_TRUE(recorder_.errors.empty()) << recorder_.errors[0];
  EXPECT_TRUE(broken_names().empty());
  EXPECT_EQ(store->path(), store_path());
  store->set_int("coins", 12);
  store.reset();
  EXPECT_EQ(open()->get_int("coins"), 12);
  EXPECT_TRUE(recorder_.errors.empty());
}

// A store killed with its last writes still in the log, and then damaged: what is
// moved aside is exactly what was on disk, log included, not what SQLite would
// have made of it by replaying or merging the log first.
TEST_F(PreferenceFileTest, BrokenStoreIsMovedAsideWithItsLogAsTheyWereOnDisk) {
  fill_real_store(store_path(), 2000);
  Child writer([&](const Child::TellParent& tell_parent) {
    auto store = PreferenceStore::open_file(store_path());
    for (int i = 0; i < 20; ++i) store->set_int("zz.late." + std::to_string(i), i);
    tell_parent(store->path().empty() ? 'm' : 'w');
    wait_to_be_killed();
  });
  ASSERT_EQ(writer.wait_for_word(), 'w');
  ASSERT_TRUE(writer.kill_now());
  // Without something in the log, the test would say nothing about whether the log is moved
  // unchanged.
  ASSERT_GT(fs::file_size(store_path() + "-wal"), 0u);
  {
    std::fstream file(store_path(), std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(3 * 4096);
    file << garbage_bytes(4096);
  }
  // Both files are read after the damage and before the open, because SQLite could replay or reset
  // the log as soon as it opens the store.
  const std::string main_before = read_file(store_path());
  const std::string log_before = read_file(store_path() + "-wal");

  auto store = open();

  ASSERT_EQ(recorder_.errors.size(), 1u);
  std::vector<std::string> moved = broken_names();
  std::sort(moved.begin(), moved.end());
  ASSERT_FALSE(moved.empty());
  const std::string moved_path = folder_.path() + "/" + moved[0];
  EXPECT_EQ(read_file(moved_path), main_before);
  EXPECT_EQ(read_file(moved_path + "-wal"), log_before);
  EXPECT_FALSE(store->has_key(thread_key(7)));
}

// Two copies of the game started together on a fresh data folder, both running
// until the check: one owns the store, the other keeps its preferences in memory
// and says so once; nothing is moved aside and what the owner wrote is on disk.
TEST_F(PreferenceFileTest, TwoCopiesStartedTogetherNeverMoveEachOthersStoreAside) {
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    const std::string folder = folder_.path() + "/round" + std::to_string(round);
    const std::string path = folder + "/prefs.db";
    // Both children block reading this pipe until the parent writes two bytes, one for each, so
    // they open the store at nearly the same moment. The round's folder does not exist yet, so
    // they also compete to create it.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    auto copy = [&](int number) {
      return std::make_unique<Child>([&, number](const Child::TellParent& tell_parent) {
        char byte = 0;
        if (read(go[0], &byte, 1) != 1) _exit(3);
        Recorder seen;
        auto store = PreferenceStore::open_file(path, seen.observer());
        store->set_int("copy" + std::to_string(number), round + 1);
        const bool on_disk = !store->path().empty();
        const bool said_once = seen.errors.size() == (on_disk ? 0u : 1u);
        // 'x' marks a copy with the wrong number of error lines: the owner must have none and the
        // copy in memory one. A round passes only with one 'w' and one 'm'.
        tell_parent(!said_once ? 'x' : on_disk ? 'w' : 'm');
        wait_to_be_killed();
      });
    };
    auto first = copy(1);
    auto second = copy(2);
    close(go[0]);
    ASSERT_EQ(write(go[1], "gg", 2), 2);
    close(go[1]);
    // Both answers are awaited before either child is killed. Killing the owner earlier would free
    // the store, and the other copy could then take it as well.
    const char words[2] = {first->wait_for_word(), second->wait_for_word()};
    first->kill_now();
    second->kill_now();
    EXPECT_EQ(std::count(words, words + 2, 'w'), 1) << words[0] << words[1];
    EXPECT_EQ(std::count(words, words + 2, 'm'), 1) << words[0] << words[1];
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos) << entry.path();
    Recorder reopen;
    auto store = PreferenceStore::open_file(path, reopen.observer());
    EXPECT_TRUE(reopen.errors.empty());
    for (int number : {1, 2}) {
      // Only the owner's value can be on disk; what the other copy wrote was lost with its
      // process.
      if (words[number - 1] == 'w') {
        EXPECT_EQ(store->get_int("copy" + std::to_string(number)), round + 1);
      }
    }
  }
}

// Kills at random moments of a run that writes: every fourth run starts on a
// fresh folder and is killed within its first milliseconds, while it creates the
// store. Every value a run reported written is there afterwards, and no kill
// leaves a store that looks broken.
TEST_F(PreferenceFileTest, KillsAtRandomMomentsLoseNoReportedWrite) {
  // The fixed seed gives the same series of delays on each run, though the point each kill hits
  // still depends on timing. The shift drops the weak low bits before the remainder is taken.
  std::uint32_t seed = 0x5EED5u;
  auto next_random = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  std::string path;
  std::int32_t last_written = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    const bool creating = round % 4 == 0;
    if (creating) {
      path = folder_.path() + "/run" + std::to_string(round) + "/prefs.db";
      last_written = 0;
    }
    const std::int32_t from = last_written;
    // A second pipe carries the written values, since the child's own pipe is read for just one
    // byte.
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    Child writer([&](const Child::TellParent& tell_parent) {
      close(reports[0]);
      // Sent before the store is opened, so the delay starts here and the kill can land while the
      // store is being created or opened.
      tell_parent('s');
      auto store = PreferenceStore::open_file(path);
      if (store->path().empty()) _exit(4);
      for (std::int32_t value = from + 1;; ++value) {
        store->set_int("stitches", value);
        if (write(reports[1], &value, sizeof value) != sizeof value) _exit(5);
      }
    });
    // With the parent's write end closed, the reading loop below ends once the child is dead and
    // the pipe is empty.
    close(reports[1]);
    ASSERT_EQ(writer.wait_for_word(), 's');
    usleep(next_random() % (creating ? 3000 : 20000));
    writer.kill_now();
    // What the child reported stays in the pipe after its death, and the last complete value is
    // the one that counts. If the child reported nothing, last_written keeps its value from before
    // this round.
    std::int32_t value = 0;
    while (read(reports[0], &value, sizeof value) == sizeof value) last_written = value;
    close(reports[0]);
    Recorder reopen;
    auto store = PreferenceStore::open_file(path, reopen.observer());
    ASSERT_TRUE(reopen.errors.empty()) << reopen.errors[0];
    // The store may be one ahead of the reports, because the kill can fall between set_int and the
    // report: 41 was reported, say, and 42 is stored. A lower value would be a lost write.
    ASSERT_GE(store->get_int("stitches"), last_written);
    // The next run on this store counts on from what is really there, so the values keep rising
    // and a later loss would show.
    last_written = store->get_int("stitches");
  }
}

// Another process holds the store while the game writes: each write gives up
// within the busy time-out, and a run of failures is one error line, said again
// only after a write has gone through in between.
TEST_F(PreferenceFileTest, WritesToABusyStoreFailOnceAndRecover) {
  auto store = open();
  store->set_int("coins", 1);
  // A tool's connection that has begun writing and keeps the write lock.
  auto hold = [&] {
    return std::make_unique<Child>([&](const Child::TellParent& tell_parent) {
      sqlite3* tool = nullptr;
      // BEGIN IMMEDIATE takes SQLite's write lock at once, where a plain BEGIN would wait for the
      // first write. The transaction is never finished, so the lock lasts until the child is
      // killed.
      const bool held = sqlite3_open(store_path().c_str(), &tool) == SQLITE_OK &&
                        sqlite3_exec(tool, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
      tell_parent(held ? 'l' : 'f');
      wait_to_be_killed();
    });
  };
  auto holder = hold();
  ASSERT_EQ(holder->wait_for_word(), 'l');
  // A hundred failed writes in a row still count as one run of failures, hence a single error
  // line.
  for (int i = 0; i < 100; ++i) store->set_int("coins", 100 + i);
  EXPECT_EQ(recorder_.errors.size(), 1u);
  ASSERT_TRUE(holder->kill_now());

  // This write goes through and ends the run of failures without a report of its own. The next
  // failure, under a new holder, is therefore the second error line.
  store->set_int("coins", 7);
  EXPECT_EQ(store->get_int("coins"), 7);
  EXPECT_EQ(recorder_.errors.size(), 1u);
  holder = hold();
  ASSERT_EQ(holder->wait_for_word(), 'l');
  store->set_int("coins", 8);
  EXPECT_EQ(recorder_.errors.size(), 2u);
}

}  // namespace
}  // namespace engine
