// The desktop's preference rows: one table in an SQLite database, written
// durably row by row (preference_opening.h finds the database a run can use).
#pragma once

#include <memory>

#include "platform/engine/preference_rows.h"

struct sqlite3;

namespace engine {

// Rows over `db`, which they close; `lock_fd` (-1 for none) is the lock that
// keeps other copies of the game away, held until then. `lasting` is false for
// a database in memory.
std::unique_ptr<PreferenceRows> sqlite_rows(sqlite3* db, int lock_fd, bool lasting);

}  // namespace engine
