/*
 * Checks which output paths a run refuses because writing there would overwrite a file it must
 * keep, and how a refused or failed write marks the run. Each case builds real files and links in
 * a temporary folder, registers the kept path, then asks about the output path. The later tests go
 * through the write itself and look at the returned text, the file's contents and the failed flag.
 */
#include "platform/desktop/run_outputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/world.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// The refusal repeats this text after "is ", so the table test can compare the whole message.
constexpr const char* kStoreFile = "a file of the preference store";

// The kept file is data/prefs.db (or, when `kept` says so, another name in
// data/); `output` is where an output is asked to go, both in the test's folder.
struct NameCase {
  std::string name;
  const char* kept;
  const char* output;
  // Runs once data/ exists and before the kept path is registered, so the links are already in
  // place when paths are compared.
  void (*prepare)(const TempFolder& folder);
  bool refused;
};

// The folder may exist already, which create_directories accepts, so this also works on its own.
void store_made(const TempFolder& f) {
  fs::create_directories(f.file("data"));
  f.write("data/prefs.db", "SQLite format 3");
}

class OutputName : public ::testing::TestWithParam<NameCase> {};

// An empty refusal means the output may be written; asking for it writes nothing.
TEST_P(OutputName, IsRefusedWhenItLeadsToAKeptFile) {
  TempFolder folder;
  fs::create_directories(folder.file("data"));
  GetParam().prepare(folder);
  engine::World world;
  desktop::RunOutputs outputs(world);
  outputs.keep(folder.file(GetParam().kept), kStoreFile);

  EXPECT_EQ(outputs.refusal(folder.file(GetParam().output)),
            GetParam().refused ? std::string("is ") + kStoreFile : std::string());
}

// The refused names reach the kept file by spelling, symbolic link, hard link or linked folder;
// the last three cases only look similar and must stay allowed.
INSTANTIATE_TEST_SUITE_P(
    Names, OutputName,
    ::testing::Values(
        NameCase{"TheSamePath", "data/prefs.db", "data/prefs.db", store_made, true},
        NameCase{"AnotherSpelling", "data/prefs.db", "data/../data/./prefs.db", store_made, true},
        NameCase{"ALink", "data/prefs.db", "shot.png",
                 [](const TempFolder& f) {
                   store_made(f);
                   // A relative link target is resolved from the folder holding the link, here the
                   // test's folder, so it needs no f.file().
                   fs::create_symlink("data/prefs.db", f.file("shot.png"));
                 },
                 true},
        NameCase{"AChainOfLinks", "data/prefs.db", "shot.png",
                 [](const TempFolder& f) {
                   store_made(f);
                   // shot.png leads to middle.png and only then to the store: following a single
                   // link would miss it. The first link is made while its target does not exist
                   // yet, which symbolic links allow.
                   fs::create_symlink("middle.png", f.file("shot.png"));
                   fs::create_symlink("data/prefs.db", f.file("middle.png"));
                 },
                 true},
        NameCase{"AHardLink", "data/prefs.db", "shot.png",
                 [](const TempFolder& f) {
                   store_made(f);
                   // A hard link has no target to follow and its path shares nothing with the kept
                   // one, so only the identity of the file on disk can tell they are the same. The
                   // store must exist before it can be linked.
                   fs::create_hard_link(f.file("data/prefs.db"), f.file("shot.png"));
                 },
                 true},
        NameCase{"ALinkedFolder", "data/prefs.db", "linked/prefs.db",
                 [](const TempFolder& f) {
                   store_made(f);
                   fs::create_directory_symlink("data", f.file("linked"));
                 },
                 true},
        // SQLite makes its log later: an output through the link would have made it first.
        NameCase{"ALinkToAFileNotMadeYet", "data/prefs.db-wal", "shot.png",
                 [](const TempFolder& f) { fs::create_symlink("data/prefs.db-wal", f.file("shot.png")); }, true},
        NameCase{"ALinkedFolderToAFileNotMadeYet", "data/prefs.db-wal", "linked/prefs.db-wal",
                 [](const TempFolder& f) { fs::create_directory_symlink("data", f.file("linked")); }, true},
        NameCase{"AFileBesideIt", "data/prefs.db", "data/prefs.db.old", store_made, false},
        NameCase{"TheSameNameElsewhere", "data/prefs.db", "prefs.db", store_made, false},
        NameCase{"ACopy", "data/prefs.db", "copy.db",
                 [](const TempFolder& f) {
                   store_made(f);
                   // Same bytes but a separate file: equal contents alone must not cause a
                   // refusal.
                   f.write("copy.db", "SQLite format 3");
                 },
                 false}),
    testing_support::CaseName{});

// The kept script must survive byte for byte, since the refusal has to come before the file is
// opened for writing.
TEST(RunOutputs, ARefusedOutputIsNotWrittenAndFailsTheRun) {
  TempFolder folder;
  folder.write("s.jsonl", "{\"quit\": true}\n");
  engine::World world;
  desktop::RunOutputs outputs(world);
  outputs.keep(folder.file("s.jsonl"), "the script of this run");

  EXPECT_EQ(outputs.write_whole(folder.file("s.jsonl"), "[]"), "is the script of this run");

  EXPECT_EQ(folder.read("s.jsonl"), "{\"quit\": true}\n");
  EXPECT_TRUE(outputs.failed());
}

TEST(RunOutputs, AnOutputThatCannotBeWrittenFailsTheRun) {
  TempFolder folder;
  engine::World world;
  desktop::RunOutputs outputs(world);

  // The folder "missing" was never made, so the write itself fails; the exact message is left open
  // and only has to be non-empty.
  EXPECT_NE(outputs.write_whole(folder.file("missing/scene.json"), "[]"), "");

  EXPECT_TRUE(outputs.failed());
}

// Keeping one file must not block its neighbours in the same folder.
TEST(RunOutputs, AnOutputElsewhereIsWrittenWhole) {
  TempFolder folder;
  folder.write("s.jsonl", "{\"quit\": true}\n");
  engine::World world;
  desktop::RunOutputs outputs(world);
  outputs.keep(folder.file("s.jsonl"), "the script of this run");

  EXPECT_EQ(outputs.write_whole(folder.file("scene.json"), "[]"), "");

  EXPECT_EQ(folder.read("scene.json"), "[]");
  EXPECT_FALSE(outputs.failed());
}

}  // namespace
