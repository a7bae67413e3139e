// A store the game cannot check or write at start-up (a full disk, a read-only
// folder, a read-only file system, a lock that cannot be taken) still shows the
// player's unlocks: it is opened as it is or read into memory, one error line
// says so, nothing is moved aside, and the next start with room finds it whole.
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/preferences.h"
#include "tests/support/case_name.h"
#include "tests/support/forked_child.h"
#include "tests/support/temp_folder.h"

// Stand-ins for the C library's open calls in this test program, for what root
// cannot be refused by permissions: while a folder is refused, opens inside it
// answer as a read-only folder does (no new names) or as a read-only file system
// does (nothing opened for writing). The store's own opens and SQLite's reach
// these definitions in place of the C library's. Only forked children set them.
namespace {

enum class Refusal { none, new_names, writes };

Refusal refusal = Refusal::none;
char refused_folder[4096] = {};

bool inside_refused_folder(const char* path) {
  const std::size_t length = std::strlen(refused_folder);
  return path && length > 0 && std::strncmp(path, refused_folder, length) == 0 &&
         (path[length] == '/' || path[length] == '\0');
}

// The error a refused open answers with, or 0 when it goes ahead.
int refusal_of(const char* path, int flags) {
  if (refusal == Refusal::none || !inside_refused_folder(path)) return 0;
  const bool writing = (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
  if (refusal == Refusal::writes) return writing ? EROFS : 0;
  return (flags & O_CREAT) != 0 && ::access(path, F_OK) != 0 ? EACCES : 0;
}

mode_t mode_argument(int flags, va_list arguments) {
  const bool has_mode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
  return has_mode ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

int open_in(int folder, const char* path, int flags, mode_t mode) {
  if (path && (path[0] == '/' || folder == AT_FDCWD)) {
    if (const int error = refusal_of(path, flags)) {
      errno = error;
      return -1;
    }
  }
  return static_cast<int>(syscall(SYS_openat, folder, path, flags, mode));
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  return open_in(AT_FDCWD, path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  return open_in(AT_FDCWD, path, flags | O_LARGEFILE, mode);
}

extern "C" int openat(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  return open_in(folder, path, flags, mode);
}

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

const std::vector<std::string> kUnlockKeys = {"lock101", "lock102", "lock203", "lock304"};
constexpr std::int32_t kUnlocked = 2;

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a start saw of its store, told by a forked child line by line: whether it
// kept to the file, the unlocks it read, a write read back, then its error lines.
struct Seen {
  bool in_file = false;
  std::vector<std::int32_t> unlocks;
  std::int32_t written = 0;
  std::vector<std::string> errors;
};

std::string told(const Seen& seen) {
  std::ostringstream out;
  out << seen.in_file << "\n";
  for (std::int32_t value : seen.unlocks) out << value << " ";
  out << "\n" << seen.written << "\n";
  for (const std::string& error : seen.errors) out << error << "\n";
  return out.str();
}

Seen heard(const std::string& text) {
  std::istringstream in(text);
  Seen seen;
  std::string line;
  std::getline(in, line);
  seen.in_file = line == "1";
  std::getline(in, line);
  std::istringstream values(line);
  for (std::int32_t value = 0; values >> value;) seen.unlocks.push_back(value);
  std::getline(in, line);
  seen.written = line.empty() ? 0 : std::stoi(line);
  while (std::getline(in, line)) seen.errors.push_back(line);
  return seen;
}

// One start of the game's store: open it, read the unlocks, write and read back a value.
Seen start(const std::string& path) {
  Seen seen;
  auto store = PreferenceStore::open_file(
      path, {[&seen](const std::string& message) { seen.errors.push_back(message); }, nullptr, nullptr});
  seen.in_file = !store->path().empty();
  for (const std::string& key : kUnlockKeys) seen.unlocks.push_back(store->get_int(key));
  store->set_int("coins", 5);
  seen.written = store->get_int("coins");
  return seen;
}

// A forked child stands in for a run; a file size limit in it, for a full disk.
using testing_support::answer_of_child;
using testing_support::limit_file_size;

void refuse(Refusal kind, const std::string& folder) {
  std::strncpy(refused_folder, folder.c_str(), sizeof refused_folder - 1);
  refusal = kind;
}

// How the store was left by the run before.
enum class Left { closed, killed_with_its_log };

void fill_store(const std::string& path, Left left) {
  const auto filled = answer_of_child([&] {
    auto store = PreferenceStore::open_file(path);
    for (const std::string& key : kUnlockKeys) store->set_int(key, kUnlocked);
    // Leaving without closing keeps the last writes in the log, as a kill does.
    if (left == Left::killed_with_its_log) _exit(0);
    return std::string();
  });
  ASSERT_TRUE(filled.has_value());
}

struct UnwritableCase {
  const char* name;
  Left left;
  // Turns the folder unwritable in the child that starts the store.
  std::function<void(const std::string& folder)> impose;
  // Whether the store takes writes anyway, as it does where its files exist
  // and may be written but no new one made.
  bool writable = false;
  const char* said = "opened it read-only: changes are kept for this run only";
  // Undoes what `impose` left on disk, before the next start.
  std::function<void(const std::string& folder)> lift = [](const std::string&) {};
};
void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

// Room for the store file's copy but not for SQLite's index beside it (32 KiB), nor for the log's copy.
constexpr rlim_t kRoomForTheStoreOnly = 12 * 1024;

const auto kFullDisk = [](const std::string&) { limit_file_size(0); };
const auto kAlmostFullDisk = [](const std::string&) { limit_file_size(kRoomForTheStoreOnly); };
const auto kReadOnlyFolder = [](const std::string& folder) { refuse(Refusal::new_names, folder); };
const auto kReadOnlyFileSystem = [](const std::string& folder) { refuse(Refusal::writes, folder); };
// The lock file the run before left gives way to a folder of that name.
const auto kLockIsAFolder = [](const std::string& folder) {
  fs::remove(folder + "/prefs.db.lock");
  fs::create_directory(folder + "/prefs.db.lock");
};
const auto kLockFolderRemoved = [](const std::string& folder) { fs::remove(folder + "/prefs.db.lock"); };
constexpr const char* kLockSaid = "prefs.db.lock cannot be taken (Is a directory)";

class UnwritableStore : public ::testing::TestWithParam<UnwritableCase> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    fill_store(store_path(), GetParam().left);
  }

  std::string store_path() const { return folder_.file("prefs.db"); }

  std::vector<std::string> broken_names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path()))
      if (entry.path().filename().string().find(".broken-") != std::string::npos)
        names.push_back(entry.path().filename().string());
    return names;
  }

  // A start with the fault imposed, in a child of its own.
  std::optional<Seen> start_unwritable() const {
    const auto text = answer_of_child([&] {
      GetParam().impose(folder_.path());
      return told(start(store_path()));
    });
    if (!text) return std::nullopt;
    return heard(*text);
  }

  TempFolder folder_;
};

TEST_P(UnwritableStore, ShowsTheUnlocksSaysSoOnceAndMovesNothing) {
  const UnwritableCase& c = GetParam();
  const std::string store_before = read_bytes(store_path());
  const std::string log_before = read_bytes(store_path() + "-wal");

  const auto seen = start_unwritable();

  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->unlocks, std::vector<std::int32_t>(kUnlockKeys.size(), kUnlocked));
  EXPECT_EQ(seen->written, 5);
  EXPECT_EQ(seen->in_file, c.writable);
  ASSERT_EQ(seen->errors.size(), 1u) << ::testing::PrintToString(seen->errors);
  EXPECT_NE(seen->errors[0].find(store_path()), std::string::npos) << seen->errors[0];
  EXPECT_NE(seen->errors[0].find(c.said), std::string::npos) << seen->errors[0];
  EXPECT_TRUE(broken_names().empty()) << ::testing::PrintToString(broken_names());
  if (!c.writable) {
    EXPECT_EQ(read_bytes(store_path()), store_before);
    EXPECT_EQ(read_bytes(store_path() + "-wal"), log_before);
  }

  c.lift(folder_.path());
  const Seen later = start(store_path());
  EXPECT_TRUE(later.errors.empty()) << later.errors[0];
  EXPECT_TRUE(later.in_file);
  EXPECT_EQ(later.unlocks, std::vector<std::int32_t>(kUnlockKeys.size(), kUnlocked));
  EXPECT_TRUE(broken_names().empty()) << ::testing::PrintToString(broken_names());
}

INSTANTIATE_TEST_SUITE_P(
    AtStartUp, UnwritableStore,
    ::testing::Values(
        UnwritableCase{"full_disk", Left::closed, kFullDisk},
        UnwritableCase{"full_disk_log_beside_the_store", Left::killed_with_its_log, kFullDisk},
        UnwritableCase{"room_for_a_copy_of_the_store_only", Left::closed, kAlmostFullDisk},
        UnwritableCase{"room_for_a_copy_of_the_store_only_log_beside_it", Left::killed_with_its_log,
                       kAlmostFullDisk},
        UnwritableCase{"read_only_folder", Left::closed, kReadOnlyFolder},
        UnwritableCase{"read_only_folder_log_beside_the_store", Left::killed_with_its_log, kReadOnlyFolder, true,
                       "opened it as it is"},
        UnwritableCase{"read_only_file_system", Left::closed, kReadOnlyFileSystem},
        UnwritableCase{"read_only_file_system_log_beside_the_store", Left::killed_with_its_log,
                       kReadOnlyFileSystem},
        UnwritableCase{"lock_is_a_folder", Left::closed, kLockIsAFolder, false, kLockSaid, kLockFolderRemoved},
        UnwritableCase{"lock_is_a_folder_log_beside_the_store", Left::killed_with_its_log, kLockIsAFolder, false,
                       kLockSaid, kLockFolderRemoved}),
    testing_support::CaseName{});

// A broken store on a full disk cannot be checked on a copy, so it is left where
// it is: the first start with room moves it aside, exactly as it was.
TEST(UnwritableStoreBroken, IsLeftAsItIsUntilAStartWithRoomMovesItAside) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string path = folder.file("prefs.db");
  const std::string garbage(8192, '\x5a');
  folder.write("prefs.db", garbage);

  const auto text = answer_of_child([&] {
    limit_file_size(0);
    return told(start(path));
  });

  ASSERT_TRUE(text.has_value());
  const Seen seen = heard(*text);
  ASSERT_EQ(seen.errors.size(), 1u) << ::testing::PrintToString(seen.errors);
  EXPECT_NE(seen.errors[0].find("left it as it is"), std::string::npos) << seen.errors[0];
  EXPECT_FALSE(seen.in_file);
  EXPECT_EQ(seen.written, 5);
  EXPECT_EQ(read_bytes(path), garbage);
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();

  const Seen later = start(path);
  ASSERT_EQ(later.errors.size(), 1u) << ::testing::PrintToString(later.errors);
  EXPECT_NE(later.errors[0].find("moved it aside"), std::string::npos) << later.errors[0];
  EXPECT_TRUE(later.in_file);
}

}  // namespace
}  // namespace engine
