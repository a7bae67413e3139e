#include "platform/engine/preference_opening.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/engine/excerpt.h"

namespace engine::preference_opening {

namespace {

namespace fs = std::filesystem;

// How long a read or write waits for another process that holds the store
// (a tool, or a copy of the game from an older build) before it gives up: well
// inside one frame, so the game never stalls on a busy store.
constexpr int kBusyTimeoutMs = 10;

// Files SQLite keeps next to the store; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};
constexpr const char* kLockSuffix = ".lock";

// The database at `path` and the files SQLite keeps beside it.
std::vector<std::string> database_files(const std::string& path) {
  std::vector<std::string> files{path};
  for (const char* suffix : kCompanionSuffixes) files.push_back(path + suffix);
  return files;
}

// What an attempt to open, check or read a store came to. Only `broken` says
// anything about the store itself; `unusable` is the disk, the folder or the
// system saying no (no space, read-only, no permission, an I/O error).
enum class Outcome { opened, in_use, broken, unusable };

struct OpenAttempt {
  sqlite3* db = nullptr;
  Outcome outcome = Outcome::opened;
  std::string reason;
};

int run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int check_integrity(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  if (code == SQLITE_ROW) {
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    code = verdict && std::string(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
  }
  sqlite3_finalize(statement);
  return code;
}

// Durable writes: each autocommit write is synced to the write-ahead log
// before set_int returns, so a kill right after loses nothing.
int prepare_store(sqlite3* db) {
  int code = sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (code == SQLITE_OK) code = run(db, "PRAGMA journal_mode=WAL");
  if (code == SQLITE_OK) code = run(db, "PRAGMA synchronous=FULL");
  if (code == SQLITE_OK) code = check_integrity(db);
  if (code == SQLITE_OK)
    code = run(db,
               "CREATE TABLE IF NOT EXISTS prefs("
               "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID");
  if (code == SQLITE_OK) code = run(db, "SELECT key, value FROM prefs LIMIT 1");
  return code;
}

// SQLite answers "not a database", "corrupt" or a failed integrity check only
// after it has read the file; a plain error is a database that holds no
// preference table of ours. Everything else is about the disk, not the store.
Outcome outcome_of(int code) {
  switch (code & 0xff) {
    case SQLITE_OK: return Outcome::opened;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Outcome::in_use;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR: return Outcome::broken;
    default: return Outcome::unusable;
  }
}

// A connection that is not kept is closed without a checkpoint, so a store that
// could not be used stays on disk exactly as it was found.
void close_untouched(sqlite3* db) {
  if (!db) return;
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
}

OpenAttempt open_database(const std::string& target) {
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code == SQLITE_OK) code = prepare_store(db);
  if (code == SQLITE_OK) return {db, Outcome::opened, {}};
  OpenAttempt failed{nullptr, outcome_of(code), sqlite3_errstr(code)};
  close_untouched(db);
  return failed;
}

bool is_empty_file(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0;
}

bool name_taken(const std::string& name) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(name, ec));
}

// A store file of no bytes with no log or journal beside it is what a kill
// during the very first start leaves: it holds nothing, so it is a new store.
bool is_unwritten_store(const std::string& path) {
  if (!is_empty_file(path)) return false;
  for (const char* suffix : kCompanionSuffixes)
    if (name_taken(path + suffix) && !is_empty_file(path + suffix)) return false;
  return true;
}

// --- reading a store that cannot be written --------------------------------------

// A path as an SQLite URI: every byte but the plainest written as %XX, so that
// '?', '#' and '%' in a folder's name stay part of the path.
std::string uri_of(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xf];
    }
  }
  return uri;
}

// Whether a log or journal with something in it lies beside the store: then
// the store file alone is not all the store holds.
bool has_pending_log(const std::string& path) {
  for (const char* suffix : {"-wal", "-journal"})
    if (name_taken(path + suffix) && !is_empty_file(path + suffix)) return true;
  return false;
}

// One way of opening a store read-only. SQLite's usual way needs its shared
// memory file beside the store, which a full disk or a read-only folder may not
// let it make; with exclusive locking and no locks at all it keeps that index in
// its own memory instead; a store with no log beside it can be read as a plain
// file that nothing else changes.
struct ReadWay {
  std::string name;
  const char* vfs = nullptr;
  const char* first = nullptr;  // run before the first read
};

std::vector<ReadWay> read_ways(const std::string& path) {
  std::vector<ReadWay> ways{{path, nullptr, nullptr}, {path, "unix-none", "PRAGMA locking_mode=EXCLUSIVE"}};
  if (!has_pending_log(path)) ways.push_back({uri_of(path) + "?immutable=1", nullptr, nullptr});
  return ways;
}

int copy_database(sqlite3* from, sqlite3* to) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (!backup) return sqlite3_errcode(to);
  const int stepped = sqlite3_backup_step(backup, -1);
  const int finished = sqlite3_backup_finish(backup);
  return stepped == SQLITE_DONE ? finished : stepped;
}

// The store copied into a database in memory, checked there like any store.
OpenAttempt read_one_way(const ReadWay& way) {
  sqlite3* source = nullptr;
  if (const int code = sqlite3_open_v2(way.name.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, way.vfs);
      code != SQLITE_OK) {
    close_untouched(source);
    return {nullptr, Outcome::unusable, sqlite3_errstr(code)};
  }
  sqlite3* memory = nullptr;
  int code = sqlite3_open(":memory:", &memory);
  if (code == SQLITE_OK && way.first) code = run(source, way.first);
  if (code == SQLITE_OK) code = copy_database(source, memory);
  close_untouched(source);
  if (code == SQLITE_OK) code = prepare_store(memory);
  if (code == SQLITE_OK) return {memory, Outcome::opened, {}};
  sqlite3_close(memory);
  return {nullptr, outcome_of(code), sqlite3_errstr(code)};
}

// The first way that reads the store; a store found broken is not tried again.
OpenAttempt read_into_memory(const std::string& path) {
  OpenAttempt attempt{nullptr, Outcome::unusable, "it is not there"};
  for (const ReadWay& way : read_ways(path)) {
    attempt = read_one_way(way);
    if (attempt.db || attempt.outcome == Outcome::broken) break;
  }
  return attempt;
}

Opening in_memory_opening(std::string error) {
  return {open_database(":memory:").db, {}, std::move(error)};
}

// `head` says why the store is not written; the rest of the line what the run does instead.
Opening read_only_opening(const std::string& path, const std::string& head) {
  OpenAttempt read = read_into_memory(path);
  if (read.db) return {read.db, {}, head + "; opened it read-only: changes are kept for this run only"};
  return in_memory_opening(head + "; it cannot be read either (" + read.reason +
                           "); left it as it is and keeping preferences in memory");
}

// --- checking and recovering a store ---------------------------------------------

// Opening a store lets SQLite replay or delete its log and journal, so a store is
// first tried on a copy of its files: if the copy is unreadable, the originals are
// still exactly as they were on disk when they are moved aside.
constexpr const char* kCheckInfix = ".check-";

// Why the files could not all be copied for a check; empty when they were.
std::string copy_for_check(const std::string& path, const std::string& trial) {
  std::error_code ec;
  fs::copy_file(path, trial, fs::copy_options::overwrite_existing, ec);
  if (ec) return "cannot be copied for a check: " + ec.message();
  for (const char* suffix : kCompanionSuffixes) {
    std::error_code missing_is_fine;
    fs::remove(trial + suffix, missing_is_fine);
    if (!name_taken(path + suffix)) continue;
    fs::copy_file(path + suffix, trial + suffix, ec);
    if (ec) return std::string("its ") + suffix + " file cannot be copied for a check: " + ec.message();
  }
  return {};
}

// The verdict of a check on a copy: opened (the store is sound), broken, or
// unusable when the copy could not be made or read.
OpenAttempt try_on_copy(const std::string& path) {
  const std::string trial = path + kCheckInfix + std::to_string(getpid());
  const std::string copy_failure = copy_for_check(path, trial);
  OpenAttempt check = copy_failure.empty() ? open_database(trial) : OpenAttempt{nullptr, Outcome::unusable, copy_failure};
  sqlite3_close(check.db);
  check.db = nullptr;
  if (check.outcome == Outcome::in_use) check.outcome = Outcome::unusable;
  std::error_code missing_is_fine;
  for (const std::string& file : database_files(trial)) fs::remove(file, missing_is_fine);
  return check;
}

bool name_and_companions_taken(const std::string& name) {
  const std::vector<std::string> files = database_files(name);
  return std::any_of(files.begin(), files.end(), name_taken);
}

std::string local_timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::string free_broken_name(const std::string& path) {
  const std::string base = path + ".broken-" + local_timestamp();
  std::string name = base;
  for (int n = 1; name_and_companions_taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// Whatever log or journal is left beside the broken file goes along with it:
// the fresh store starts clean and nothing the player had is thrown away.
std::error_code move_aside(const std::string& path, const std::string& target) {
  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) return ec;
  for (const char* suffix : kCompanionSuffixes) {
    std::error_code missing_is_fine;
    fs::rename(path + suffix, target + suffix, missing_is_fine);
  }
  return {};
}

void make_parent_folders(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  std::error_code ec;
  if (!parent.empty()) fs::create_directories(parent, ec);
}

Opening move_aside_and_reopen(const std::string& path, const std::string& reason) {
  const std::string moved = free_broken_name(path);
  const std::string head = "preferences: the store at " + excerpt(path) + " was unreadable (" + reason + ")";
  if (std::error_code ec = move_aside(path, moved))
    return in_memory_opening(head + " and cannot be moved aside to " + excerpt(moved) + " (" + ec.message() +
                             "); keeping preferences in memory");
  OpenAttempt fresh = open_database(path);
  if (!fresh.db)
    return in_memory_opening(head + "; moved it aside to " + excerpt(moved) + ", but a fresh store cannot be opened (" +
                             fresh.reason + "); keeping preferences in memory");
  return {fresh.db, path, head + "; moved it aside to " + excerpt(moved) + " and started a fresh store"};
}

// Whether a write reaches the store now: one that could not be checked may sit
// on a full disk, where it opens but every write would fail for the rest of the
// run. Writing the header's user version back as it was changes nothing.
int try_a_write(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  const int version = code == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
  sqlite3_finalize(statement);
  if (code != SQLITE_ROW) return code;
  return run(db, ("PRAGMA user_version = " + std::to_string(version)).c_str());
}

// A store whose check could not be made is taken as it is and never moved:
// a full disk or a read-only folder says nothing about what the store holds.
Opening open_unchecked(const std::string& path, const std::string& reason) {
  const std::string head = "preferences: the store at " + excerpt(path) + " could not be checked (" + reason + ")";
  OpenAttempt direct = open_database(path);
  if (direct.db) {
    const int written = try_a_write(direct.db);
    if (written == SQLITE_OK) return {direct.db, path, head + "; opened it as it is"};
    close_untouched(direct.db);
    direct = {nullptr, outcome_of(written), sqlite3_errstr(written)};
  }
  if (direct.outcome == Outcome::in_use)
    return in_memory_opening(head + " and is in use by another process (" + direct.reason +
                             "); keeping preferences in memory");
  return read_only_opening(path, head + " and cannot be written (" + direct.reason + ")");
}

// A store that passed its check, or that is new.
Opening open_checked(const std::string& path, bool existed) {
  OpenAttempt attempt = open_database(path);
  if (attempt.db) return {attempt.db, path, {}};
  if (!existed)
    return in_memory_opening("preferences: cannot create a store at " + excerpt(path) + " (" + attempt.reason +
                             "); keeping preferences in memory");
  switch (attempt.outcome) {
    case Outcome::in_use:
      return in_memory_opening("preferences: the store at " + excerpt(path) + " is in use by another process (" +
                               attempt.reason + "); keeping preferences in memory");
    case Outcome::broken: return move_aside_and_reopen(path, attempt.reason);
    default:
      return read_only_opening(path, "preferences: the store at " + excerpt(path) +
                                         " cannot be opened for writing (" + attempt.reason + ")");
  }
}

// SQLite cannot say much about a folder, so that is caught before it sees one. An
// empty store file with a log beside it may hold a first run's writes (they stay
// in the log until the first checkpoint), so it is checked like any other.
Opening open_or_recover(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return move_aside_and_reopen(path, "a folder is in its place");
  const bool existed = name_taken(path);
  if (existed && !is_unwritten_store(path)) {
    const OpenAttempt check = try_on_copy(path);
    if (check.outcome == Outcome::broken) return move_aside_and_reopen(path, check.reason);
    if (check.outcome == Outcome::unusable) return open_unchecked(path, check.reason);
  }
  return open_checked(path, existed);
}

// A copy made for a check by a run that was killed meanwhile is of no use to anyone.
void remove_leftover_checks(const std::string& path) {
  const fs::path store(path);
  const std::string prefix = store.filename().string() + kCheckInfix;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(store.parent_path().empty() ? "." : store.parent_path(), ec)) {
    std::error_code missing_is_fine;
    if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path(), missing_is_fine);
  }
}

// One copy of the game owns the store at a time: the lock is taken before the
// store is created, checked or recovered, so a second copy started at the same
// moment never mistakes the first one's half-made store for a broken one. The
// kernel lets go of it when the process ends, however it ends.
struct StoreLock {
  int fd = -1;
  bool held_elsewhere = false;
  std::string failure;  // why the lock cannot be taken at all
};

StoreLock take_store_lock(const std::string& path) {
  const int fd = ::open((path + kLockSuffix).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return {-1, false, std::generic_category().message(errno)};
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return {fd, false, {}};
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return {-1, true, {}};
  return {-1, false, std::generic_category().message(error)};
}

// Without the lock nothing tells this copy of the game that it is the only one
// writing, so it writes nothing: what the store holds is read into memory.
Opening open_unlocked(const std::string& path, const std::string& failure) {
  const std::string lock = excerpt(path + kLockSuffix);
  if (!name_taken(path))
    return in_memory_opening("preferences: cannot create a store at " + excerpt(path) + " (its lock " + lock +
                             " cannot be taken: " + failure + "); keeping preferences in memory");
  return read_only_opening(path, "preferences: the lock " + lock + " cannot be taken (" + failure +
                                     "), so the store at " + excerpt(path) + " is not opened for writing");
}

Opening open_locked(const std::string& path) {
  make_parent_folders(path);
  const StoreLock lock = take_store_lock(path);
  if (lock.held_elsewhere)
    return in_memory_opening("preferences: the store at " + excerpt(path) +
                             " is in use by another copy of the game; keeping preferences in memory");
  if (lock.fd < 0) return open_unlocked(path, lock.failure);
  remove_leftover_checks(path);
  Opening opening = open_or_recover(path);
  if (opening.path.empty()) {
    ::close(lock.fd);
  } else {
    opening.lock_fd = lock.fd;
  }
  return opening;
}

}  // namespace

Opening open_store_file(const std::string& path) { return open_locked(path); }

std::vector<std::string> store_files(const std::string& path) {
  std::vector<std::string> files = database_files(path);
  files.push_back(path + kLockSuffix);
  return files;
}

}  // namespace engine::preference_opening
