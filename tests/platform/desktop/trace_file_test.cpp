/*
 * Checks the trace of a run, kept as a file with one JSON object a line. The text of single events
 * is compared through trace_line, without a file. The other tests attach a file to a world's trace
 * with TraceFile::open and publish events, which then reach the file with no further call, or try
 * paths that have to be refused. The last one lets the writing fail in a child process and reads
 * the outcome from its exit code.
 */
#include "platform/desktop/trace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace {

struct LineCase {
  const char* name;
  engine::TraceEvent event;
  std::string line;
};

class TraceLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(TraceLine, IsWrittenByteForByte) {
  EXPECT_EQ(desktop::trace_line(GetParam().event), GetParam().line);
  // The comparison above would accept a broken line if the expected text were broken in the same
  // way, so a JSON parser has its say too.
  EXPECT_TRUE(nlohmann::json::accept(desktop::trace_line(GetParam().event))) << "one JSON object";
}

// Lets GoogleTest print a case by its name in messages; it is found because it stands in the
// namespace of LineCase.
std::ostream& operator<<(std::ostream& out, const LineCase& c) { return out << c.name; }

// The time has four fixed places, so 3.01666667 becomes 3.0167, while other numbers keep six
// significant digits: 960.123456789 becomes 960.123 and 0.5 stays as it is. Infinity becomes null
// because JSON has no word for it. The last row is an ordinary string and not a raw one, because
// its replacement character is spelled out as the bytes ef bf bd.
INSTANTIATE_TEST_SUITE_P(
    Events, TraceLine,
    ::testing::Values(
        LineCase{"NoFields", {0, 0, "pref_save", {}}, R"({"t":0.0000,"frame":0,"kind":"pref_save"})"},
        LineCase{"TimeToFourPlaces",
                 {3.01666667, 181, "scene", {{"name", std::string("SplashBar")}, {"index", std::int64_t{1}}}},
                 R"({"t":3.0167,"frame":181,"kind":"scene","name":"SplashBar","index":1})"},
        LineCase{"NumbersToSixDigits",
                 {1, 60, "input", {{"type", std::string("move")}, {"x", 960.123456789}, {"y", 0.5}}},
                 R"({"t":1.0000,"frame":60,"kind":"input","type":"move","x":960.123,"y":0.5})"},
        LineCase{"NumberNotFinite",
                 {1, 60, "input", {{"x", std::numeric_limits<double>::infinity()}}},
                 R"({"t":1.0000,"frame":60,"kind":"input","x":null})"},
        LineCase{"Booleans",
                 {2, 120, "url", {{"url", std::string("https://example.org/")}, {"opened", false}}},
                 R"({"t":2.0000,"frame":120,"kind":"url","url":"https://example.org/","opened":false})"},
        LineCase{"QuotesBackslashesAndLineBreaks",
                 {0, 1, "log", {{"level", std::string("error")}, {"text", std::string("a \"b\"\\c\nd\te\r")}}},
                 R"({"t":0.0000,"frame":1,"kind":"log","level":"error","text":"a \"b\"\\c\nd\te\r"})"},
        LineCase{"OtherControlCharacters",
                 {0, 1, "log", {{"text", std::string("\x01|\x1f")}}},
                 R"({"t":0.0000,"frame":1,"kind":"log","text":"\u0001|\u001f"})"},
        LineCase{"UnicodeAsIs",
                 {0, 1, "log", {{"text", std::string("Pochette brodée ✂")}}},
                 R"({"t":0.0000,"frame":1,"kind":"log","text":"Pochette brodée ✂"})"},
        LineCase{"BrokenUtf8IsReplaced",
                 {0, 1, "log", {{"text", std::string("bad \xff byte")}}},
                 "{\"t\":0.0000,\"frame\":1,\"kind\":\"log\",\"text\":\"bad \xef\xbf\xbd byte\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TraceFile, EveryEventOfTheWorldBecomesOneLine) {
  // The process id keeps test processes that run at the same time out of each other's file.
  const auto path = std::filesystem::temp_directory_path() / ("trace-file-" + std::to_string(::getpid()) + ".jsonl");
  {
    // The harness lives in a block of its own, so the world and what it holds are gone before the
    // file is read.
    testing_support::Harness h;
    // The returned trace is checked but not kept, and the lines are still expected below: the
    // writing goes on with the world, not with this result.
    ASSERT_TRUE(desktop::TraceFile::open(h.world.trace(), path.string(), {}).trace);
    // One step of a sixtieth of a second gives the 0.0167 and the frame 1 of the expected lines.
    h.step();
    h.world.log().warning("Glue is low");
    h.world.trace().publish("sound", {{"cue", std::string("Click")}});
  }
  std::ifstream in(path);
  std::string first, second, rest;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, R"({"t":0.0167,"frame":1,"kind":"log","level":"warning","text":"Glue is low"})");
  EXPECT_EQ(second, R"({"t":0.0167,"frame":1,"kind":"sound","cue":"Click"})");
  EXPECT_FALSE(std::getline(in, rest)) << "nothing else: " << rest;
  std::filesystem::remove(path);
}

TEST(TraceFile, AFileThatCannotBeOpenedIsRefused) {
  testing_support::Harness h;
  const desktop::TraceFile::Opening opening =
      desktop::TraceFile::open(h.world.trace(), "/nonexistent-folder/trace.jsonl", {});
  EXPECT_FALSE(opening.trace);
  EXPECT_NE(opening.error, "");
}

class OddTraceFile : public ::testing::TestWithParam<testing_support::OddFile> {};

// A FIFO would hold the run until someone read it; a device would swallow the
// trace or, like a full disk, refuse it; a socket or a folder cannot take it.
TEST_P(OddTraceFile, IsRefusedAndLeftAsItWas) {
  testing_support::TempFolder folder;
  const std::string path = folder.file("trace.jsonl");
  // Some nodes, such as devices, need rights that an ordinary user lacks, so the case is skipped
  // rather than failed.
  if (!testing_support::make_odd_file(GetParam(), path)) GTEST_SKIP() << "this user cannot make one";
  struct stat before {};
  // lstat looks at the node without opening it, so a FIFO cannot block the test here.
  ASSERT_EQ(::lstat(path.c_str(), &before), 0);
  testing_support::Harness h;
  const desktop::TraceFile::Opening opening = desktop::TraceFile::open(h.world.trace(), path, {});
  EXPECT_FALSE(opening.trace);
  EXPECT_NE(opening.error.find("not a regular file"), std::string::npos) << opening.error;
  struct stat after {};
  ASSERT_EQ(::lstat(path.c_str(), &after), 0);
  // The mode holds the file type as well as the permissions, and the inode number would differ if
  // the node had been removed and made anew.
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_ino, before.st_ino);
}

INSTANTIATE_TEST_SUITE_P(Nodes, OddTraceFile,
                         ::testing::Values(testing_support::OddFile::fifo, testing_support::OddFile::device,
                                           testing_support::OddFile::socket, testing_support::OddFile::folder),
                         [](const auto& info) { return std::string(testing_support::odd_file_name(info.param)); });

// A disk that fills up while the trace is written, made by a file size limit in
// a child process (it holds whoever runs the test): the first line that does not
// go is told once, naming the file, and nothing more is written.
TEST(TraceFile, AWriteThatFailsIsToldOnceAndEndsTheTrace) {
  testing_support::TempFolder folder;
  const std::string path = folder.file("trace.jsonl");
  constexpr rlim_t kRoom = 4096;
  const pid_t child = fork();
  // The child leaves by _exit on each path, so it neither returns into the test runner nor flushes
  // output buffers copied from the parent. Its exit codes take the place of assertions, whose
  // failures the parent would not see.
  if (child == 0) {
    // Going past the file size limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write returns an error instead, as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kRoom, kRoom};
    setrlimit(RLIMIT_FSIZE, &limit);
    testing_support::Harness h;
    // Declared before the trace, because the callback holds a reference to it and may be called
    // while the trace lives.
    std::vector<std::string> reports;
    const auto trace = desktop::TraceFile::open(h.world.trace(), path,
                                                [&](const std::string& message) { reports.push_back(message); })
                           .trace;
    if (!trace) _exit(10);
    // The texts alone come to 200 x 100 = 20000 bytes, well past the 4096 allowed, so the failure
    // comes with many events still to follow. Those must add no second report.
    for (int i = 0; i < 200; ++i) h.world.trace().publish("log", {{"text", std::string(100, 'a' + i % 26)}});
    if (!trace->failed()) _exit(11);
    if (reports.size() != 1) _exit(12);
    if (reports[0].find(path + " cannot be written any more") == std::string::npos) _exit(13);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit code to compare, so that is ruled out first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: not opened, 11: not failed, 12: not told once, 13: not named";
  const std::string written = folder.read("trace.jsonl");
  EXPECT_LE(written.size(), kRoom);
  EXPECT_GT(written.size(), 0u) << "what fitted before the disk filled up stays";
}

}  // namespace
