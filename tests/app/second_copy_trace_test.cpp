// A second copy of the game on one data folder keeps its preferences in memory
// (the first copy holds the store's lock), and its trace says so: its `pref` and
// `pref_save` events carry "stored": false. A copy that owns the store traces
// them exactly as it always has.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/app/program_run.h"

namespace {

using program_run::json;
using program_run::PlayRun;

class SecondCopy : public program_run::ProgramRun {
 protected:
  SecondCopy() : ProgramRun("second-copy") {}
};

std::set<std::string> field_names(const json& event) {
  std::set<std::string> names;
  for (const auto& [name, value] : event.items()) names.insert(name);
  return names;
}

TEST_F(SecondCopy, TracesItsPreferenceWritesAsNotStored) {
  // What the first copy holds while it runs.
  const int first_copy = ::open((folder / "data" / "prefs.db.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(first_copy, 0);
  ASSERT_EQ(flock(first_copy, LOCK_EX | LOCK_NB), 0);
  const PlayRun second = run("--quit-after 0.1");
  ::close(first_copy);
  const PlayRun alone = run("--quit-after 0.1");

  ASSERT_EQ(second.exit_code, 0) << second.errors;
  EXPECT_NE(second.errors.find("in use by another copy of the game"), std::string::npos) << second.errors;
  ASSERT_FALSE(second.of_kind("pref").empty());
  ASSERT_FALSE(second.of_kind("pref_save").empty());
  for (const std::string kind : {"pref", "pref_save"})
    for (const json& e : second.of_kind(kind)) EXPECT_EQ(e.value("stored", true), false) << e.dump();

  ASSERT_EQ(alone.exit_code, 0) << alone.errors;
  const std::set<std::string> write_fields = {"t", "frame", "kind", "key", "value"};
  const std::set<std::string> save_fields = {"t", "frame", "kind"};
  ASSERT_EQ(alone.of_kind("pref").size(), second.of_kind("pref").size());
  ASSERT_EQ(alone.of_kind("pref_save").size(), second.of_kind("pref_save").size());
  for (const json& e : alone.of_kind("pref")) EXPECT_EQ(field_names(e), write_fields) << e.dump();
  for (const json& e : alone.of_kind("pref_save")) EXPECT_EQ(field_names(e), save_fields) << e.dump();
}

}  // namespace
