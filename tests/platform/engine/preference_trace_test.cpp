// The trace tells where a preference write or save went: a store kept on disk
// traces them as it always has (`pref` with its key and value, `pref_save` with
// nothing), one kept in memory adds "stored": false to both, so a trace never
// shows a change as kept for good when it lasts only this run.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/preferences.h"
#include "platform/engine/trace.h"
#include "platform/engine/world.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// The preference events a world traced while an unlock was written and saved.
struct PreferenceEvents {
  std::vector<TraceFields> writes;
  std::vector<TraceFields> saves;
};

PreferenceEvents unlock_and_save(World& world) {
  PreferenceEvents seen;
  const int id = world.trace().subscribe([&seen](const TraceEvent& e) {
    if (e.kind == "pref") seen.writes.push_back(e.fields);
    if (e.kind == "pref_save") seen.saves.push_back(e.fields);
  });
  world.preferences().set_int("lock103", 2);
  world.preferences().save();
  world.trace().unsubscribe(id);
  return seen;
}

void open_store(World& world, const std::string& path) {
  world.set_preferences(PreferenceStore::open_file(path, world.preference_reports()));
}

const TraceFields kStoredWrite = {{"key", std::string("lock103")}, {"value", std::int64_t{2}}};
const TraceFields kUnstoredWrite = {
    {"key", std::string("lock103")}, {"value", std::int64_t{2}}, {"stored", false}};
const TraceFields kUnstoredSave = {{"stored", false}};

// The second copy of the game on one data folder keeps its preferences in
// memory; the first copy's trace stays exactly what it was.
TEST(PreferenceTrace, TwoCopiesOnOneDataFolderTraceWhereTheirWritesWent) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  World first;
  open_store(first, folder.file("prefs.db"));
  World second;
  open_store(second, folder.file("prefs.db"));
  ASSERT_FALSE(first.preferences().path().empty());
  ASSERT_TRUE(second.preferences().path().empty());

  const PreferenceEvents on_disk = unlock_and_save(first);
  const PreferenceEvents in_memory = unlock_and_save(second);

  EXPECT_EQ(on_disk.writes, std::vector<TraceFields>{kStoredWrite});
  EXPECT_EQ(on_disk.saves, std::vector<TraceFields>{TraceFields{}});
  EXPECT_EQ(in_memory.writes, std::vector<TraceFields>{kUnstoredWrite});
  EXPECT_EQ(in_memory.saves, std::vector<TraceFields>{kUnstoredSave});
}

struct InMemoryCase {
  const char* name;
  // Gives the world its store, kept in memory for the case's reason.
  std::function<void(World& world, const TempFolder& folder)> give_store;
};
void PrintTo(const InMemoryCase& c, std::ostream* out) { *out << c.name; }

class PreferencesKeptInMemory : public ::testing::TestWithParam<InMemoryCase> {};

TEST_P(PreferencesKeptInMemory, TraceTheirWritesAndSavesAsNotStored) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  World world;
  GetParam().give_store(world, folder);
  ASSERT_TRUE(world.preferences().path().empty());

  const PreferenceEvents seen = unlock_and_save(world);

  EXPECT_EQ(seen.writes, std::vector<TraceFields>{kUnstoredWrite});
  EXPECT_EQ(seen.saves, std::vector<TraceFields>{kUnstoredSave});
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, PreferencesKeptInMemory,
    ::testing::Values(InMemoryCase{"no_data_folder", [](World&, const TempFolder&) {}},
                      InMemoryCase{"lock_is_a_folder",
                                   [](World& world, const TempFolder& folder) {
                                     PreferenceStore::open_file(folder.file("prefs.db"))->set_int("lock101", 2);
                                     fs::remove(folder.file("prefs.db.lock"));
                                     fs::create_directory(folder.file("prefs.db.lock"));
                                     open_store(world, folder.file("prefs.db"));
                                   }},
                      InMemoryCase{"folder_that_cannot_hold_a_store",
                                   [](World& world, const TempFolder& folder) {
                                     folder.write("blocker", "not a folder");
                                     open_store(world, folder.file("blocker/prefs.db"));
                                   }}),
    testing_support::CaseName{});

}  // namespace
}  // namespace engine
