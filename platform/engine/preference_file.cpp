// The desktop's store file: SQLite rows in the data folder, opened and, when
// it must be, recovered by preference_opening.
#include "platform/engine/preference_opening.h"
#include "platform/engine/preference_sqlite_rows.h"
#include "platform/engine/preferences.h"

namespace engine {

std::unique_ptr<PreferenceStore> PreferenceStore::open_file(const std::string& path, Observer observer) {
  const preference_opening::Opening opening = preference_opening::open_store_file(path);
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(
      sqlite_rows(opening.db, opening.lock_fd, !opening.path.empty()), opening.path, std::move(observer)));
  if (!opening.error.empty()) store->report_error(opening.error);
  return store;
}

std::vector<std::string> PreferenceStore::files_of(const std::string& path) {
  return preference_opening::store_files(path);
}

}  // namespace engine
