#include "platform/engine/preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {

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

struct OpenAttempt {
  sqlite3* db = nullptr;
  bool in_use = false;
  std::string reason;
};

// The connection chosen for a store, the lock that keeps other copies of the
// game away from it, and the one error line to report with it.
struct Opening {
  sqlite3* db = nullptr;
  std::string path;
  std::string error;
  int lock_fd = -1;
};

// Resets a cached statement when a read or write is done with it, so it never
// holds the database open between calls.
class StatementReset {
 public:
  explicit StatementReset(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementReset() { sqlite3_reset(statement_); }
  StatementReset(const StatementReset&) = delete;
  StatementReset& operator=(const StatementReset&) = delete;

 private:
  sqlite3_stmt* statement_;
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

bool is_lock_conflict(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

OpenAttempt open_database(const std::string& target) {
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code == SQLITE_OK) code = prepare_store(db);
  if (code == SQLITE_OK) return {db, false, {}};
  OpenAttempt failed{nullptr, is_lock_conflict(code), sqlite3_errstr(code)};
  sqlite3_close(db);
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

// Opening a store lets SQLite replay or delete its log and journal, so a store is
// first tried on a copy of its files: if the copy is unreadable, the originals are
// still exactly as they were on disk when they are moved aside.
constexpr const char* kCheckInfix = ".check-";

OpenAttempt try_on_copy(const std::string& path) {
  const std::string trial = path + kCheckInfix + std::to_string(getpid());
  std::error_code ec;
  fs::copy_file(path, trial, fs::copy_options::overwrite_existing, ec);
  if (ec) return {nullptr, false, "cannot be copied for a check: " + ec.message()};
  for (const char* suffix : kCompanionSuffixes) {
    std::error_code missing_is_fine;
    fs::remove(trial + suffix, missing_is_fine);
    if (name_taken(path + suffix)) fs::copy_file(path + suffix, trial + suffix, missing_is_fine);
  }
  OpenAttempt attempt = open_database(trial);
  sqlite3_close(attempt.db);
  attempt.db = nullptr;
  std::error_code missing_is_fine;
  for (const std::string& file : database_files(trial)) fs::remove(file, missing_is_fine);
  return attempt;
}

// SQLite cannot say much about a folder, so that is caught before it sees one. An
// empty store file with a log beside it may hold a first run's writes (they stay
// in the log until the first checkpoint), so it is checked like any other.
OpenAttempt open_store_file(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return {nullptr, false, "a folder is in its place"};
  if (is_unwritten_store(path)) return open_database(path);
  if (name_taken(path)) {
    OpenAttempt check = try_on_copy(path);
    if (!check.reason.empty()) return check;
  }
  return open_database(path);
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

Opening in_memory_opening(std::string error) {
  return {open_database(":memory:").db, {}, std::move(error)};
}

// One copy of the game owns the store at a time: the lock is taken before the
// store is created, checked or recovered, so a second copy started at the same
// moment never mistakes the first one's half-made store for a broken one. The
// kernel lets go of it when the process ends, however it ends.
int take_store_lock(const std::string& path) {
  const int fd = ::open((path + kLockSuffix).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  ::close(fd);
  return -2;
}

Opening move_aside_and_reopen(const std::string& path, const std::string& reason) {
  const std::string moved = free_broken_name(path);
  const std::string head = "preferences: the store at " + path + " was unreadable (" + reason + ")";
  if (std::error_code ec = move_aside(path, moved))
    return in_memory_opening(head + " and cannot be moved aside to " + moved + " (" + ec.message() +
                             "); keeping preferences in memory");
  OpenAttempt fresh = open_store_file(path);
  if (!fresh.db)
    return in_memory_opening(head + "; moved it aside to " + moved + ", but a fresh store cannot be opened (" +
                             fresh.reason + "); keeping preferences in memory");
  return {fresh.db, path, head + "; moved it aside to " + moved + " and started a fresh store"};
}

Opening open_or_recover(const std::string& path) {
  const bool existed = name_taken(path);
  OpenAttempt attempt = open_store_file(path);
  if (attempt.db) return {attempt.db, path, {}};
  if (!existed)
    return in_memory_opening("preferences: cannot create a store at " + path + " (" + attempt.reason +
                             "); keeping preferences in memory");
  if (attempt.in_use)
    return in_memory_opening("preferences: the store at " + path + " is in use by another process (" +
                             attempt.reason + "); keeping preferences in memory");
  return move_aside_and_reopen(path, attempt.reason);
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

Opening open_locked(const std::string& path) {
  make_parent_folders(path);
  const int lock_fd = take_store_lock(path);
  if (lock_fd == -2)
    return in_memory_opening("preferences: the store at " + path +
                             " is in use by another copy of the game; keeping preferences in memory");
  if (lock_fd >= 0) remove_leftover_checks(path);
  Opening opening = open_or_recover(path);
  if (opening.path.empty()) {
    if (lock_fd >= 0) ::close(lock_fd);
  } else {
    opening.lock_fd = lock_fd;
  }
  return opening;
}

int bind_key(sqlite3_stmt* statement, const std::string& key) {
  return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::in_memory(Observer observer) {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(open_database(":memory:").db, {}, std::move(observer)));
}

std::vector<std::string> PreferenceStore::files_of(const std::string& path) {
  std::vector<std::string> files = database_files(path);
  files.push_back(path + kLockSuffix);
  return files;
}

std::unique_ptr<PreferenceStore> PreferenceStore::open_file(const std::string& path, Observer observer) {
  Opening opening = open_locked(path);
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(opening.db, opening.path, std::move(observer)));
  store->lock_fd_ = opening.lock_fd;
  if (!opening.error.empty()) store->report_error(opening.error);
  return store;
}

PreferenceStore::PreferenceStore(sqlite3* db, std::string path, Observer observer)
    : db_(db), path_(std::move(path)), observer_(std::move(observer)) {
  sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &read_statement_, nullptr);
  sqlite3_prepare_v2(db_,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &write_statement_, nullptr);
}

PreferenceStore::~PreferenceStore() {
  sqlite3_finalize(read_statement_);
  sqlite3_finalize(write_statement_);
  sqlite3_close(db_);
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

std::int32_t PreferenceStore::get_int(const std::string& key) const { return lookup(key).value_or(0); }

bool PreferenceStore::has_key(const std::string& key) const { return lookup(key).has_value(); }

void PreferenceStore::set_int(const std::string& key, std::int32_t value) {
  if (!write_row(key, value)) {
    report_first_failure(write_failing_, "preferences: cannot write " + key + " (" + sqlite3_errmsg(db_) +
                                             "); later failures of writes are not reported until one succeeds");
    return;
  }
  write_failing_ = false;
  if (observer_.on_write) observer_.on_write(key, value);
}

void PreferenceStore::save() {
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
    report_first_failure(save_failing_, "preferences: cannot checkpoint " + path_ + " (" + sqlite3_errmsg(db_) +
                                            "); later failures of saves are not reported until one succeeds");
    return;
  }
  save_failing_ = false;
  if (observer_.on_save) observer_.on_save();
}

void PreferenceStore::report_error(const std::string& message) const {
  if (observer_.on_error) observer_.on_error(message);
}

void PreferenceStore::report_first_failure(bool& failing, const std::string& message) const {
  if (!failing) report_error(message);
  failing = true;
}

std::optional<std::int32_t> PreferenceStore::lookup(const std::string& key) const {
  StatementReset reset(read_statement_);
  int code = bind_key(read_statement_, key);
  if (code == SQLITE_OK) code = sqlite3_step(read_statement_);
  if (code != SQLITE_ROW && code != SQLITE_DONE) {
    report_first_failure(read_failing_, "preferences: cannot read " + key + " (" + sqlite3_errmsg(db_) +
                                            "); later failures of reads are not reported until one succeeds");
    return std::nullopt;
  }
  read_failing_ = false;
  if (code == SQLITE_ROW) return sqlite3_column_int(read_statement_, 0);
  return std::nullopt;
}

// A failed bind must stop the write: the statement still holds the previous
// key, and stepping it would put the value under the wrong name.
bool PreferenceStore::write_row(const std::string& key, std::int32_t value) {
  StatementReset reset(write_statement_);
  int code = bind_key(write_statement_, key);
  if (code == SQLITE_OK) code = sqlite3_bind_int(write_statement_, 2, value);
  if (code == SQLITE_OK) code = sqlite3_step(write_statement_);
  return code == SQLITE_DONE;
}

}  // namespace engine
