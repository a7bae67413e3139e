#include "platform/engine/preferences.h"

#include <sqlite3.h>
#include <unistd.h>

#include "platform/engine/excerpt.h"
#include "platform/engine/preference_opening.h"

namespace engine {

namespace {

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

int bind_key(sqlite3_stmt* statement, const std::string& key) {
  return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::in_memory(Observer observer) {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(preference_opening::open_memory_store(), {}, std::move(observer)));
}

std::vector<std::string> PreferenceStore::files_of(const std::string& path) {
  return preference_opening::store_files(path);
}

std::unique_ptr<PreferenceStore> PreferenceStore::open_file(const std::string& path, Observer observer) {
  const preference_opening::Opening opening = preference_opening::open_store_file(path);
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
    report_first_failure(write_failing_, "preferences: cannot write " + excerpt(key) + " (" + sqlite3_errmsg(db_) +
                                             "); later failures of writes are not reported until one succeeds");
    return;
  }
  write_failing_ = false;
  if (observer_.on_write) observer_.on_write(key, value, kept());
}

void PreferenceStore::save() {
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
    report_first_failure(save_failing_, "preferences: cannot checkpoint " + excerpt(path_) + " (" +
                                            sqlite3_errmsg(db_) +
                                            "); later failures of saves are not reported until one succeeds");
    return;
  }
  save_failing_ = false;
  if (observer_.on_save) observer_.on_save(kept());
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
    report_first_failure(read_failing_, "preferences: cannot read " + excerpt(key) + " (" + sqlite3_errmsg(db_) +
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
