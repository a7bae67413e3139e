/*
 * Checks the text of single trace lines and the life of a trace file. The line tests turn one
 * event into JSON and compare it with the exact text expected. The file tests attach a TraceFile
 * to a world's trace, publish events through the world, and look at what reached the disk or at
 * how a failure is reported. Field order and number formats count as part of the result, since
 * lines are compared as text.
 */
#include "platform/desktop/trace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/support/harness.h"

namespace {

// `name` becomes part of the test's name, so it must be unique and hold letters and digits only.
struct LineCase {
  const char* name;
  engine::TraceEvent event;
  std::string line;
};

class TraceLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(TraceLine, IsWrittenByteForByte) {
  EXPECT_EQ(desktop::trace_line(GetParam().event), GetParam().line);
  // The comparison above would pass if the expected text were itself malformed, so a JSON parser
  // has to accept the line as well.
  EXPECT_TRUE(nlohmann::json::accept(desktop::trace_line(GetParam().event))) << "one JSON object";
}

// gtest finds this when it prints a parameter, so a failing case shows its name rather than a dump
// of its bytes.
std::ostream& operator<<(std::ostream& out, const LineCase& c) { return out << c.name; }

// Times have four decimals, 3.01666667 becoming 3.0167, while other floating-point numbers have
// six significant digits and no padding: 960.123456789 becomes 960.123 and 0.5 stays 0.5. Infinity
// becomes null because JSON has no way to write it. The broken UTF-8 case expects the byte to be
// replaced by U+FFFD, the three bytes ef bf bd, so that the line stays valid.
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
  // The process id keeps test runs going on at the same time from writing to one file.
  const auto path = std::filesystem::temp_directory_path() / ("trace-file-" + std::to_string(::getpid()) + ".jsonl");
  {
    testing_support::Harness h;
    // The result of open() is not kept, yet the events below are expected in the file, so a trace
    // has to go on without its caller holding it. The block ends the world before the file is
    // read.
    ASSERT_TRUE(desktop::TraceFile::open(h.world.trace(), path.string(), {}));
    h.step();
    h.world.log().warning("Glue is low");
    h.world.trace().publish("sound", {{"cue", std::string("Click")}});
  }
  std::ifstream in(path);
  std::string first, second, rest;
  std::getline(in, first);
  std::getline(in, second);
  // The time is that of the one step taken, a sixtieth of a second: 0.01667 becomes 0.0167. The
  // warning was only logged, so log messages must reach the trace as events too.
  EXPECT_EQ(first, R"({"t":0.0167,"frame":1,"kind":"log","level":"warning","text":"Glue is low"})");
  EXPECT_EQ(second, R"({"t":0.0167,"frame":1,"kind":"sound","cue":"Click"})");
  // The step itself may not add a line; only the warning and the sound are expected.
  EXPECT_FALSE(std::getline(in, rest)) << "nothing else: " << rest;
  std::filesystem::remove(path);
}

TEST(TraceFile, AFileThatCannotBeOpenedIsRefused) {
  testing_support::Harness h;
  EXPECT_FALSE(desktop::TraceFile::open(h.world.trace(), "/nonexistent-folder/trace.jsonl", {}));
}

// /dev/full opens, but every write finds the disk full.
TEST(TraceFile, AWriteThatFailsIsToldOnceAndEndsTheTrace) {
  testing_support::Harness h;
  std::vector<std::string> reports;
  // The callback refers to `reports`, which is declared before the trace and so outlives it.
  const auto trace = desktop::TraceFile::open(h.world.trace(), "/dev/full",
                                              [&](const std::string& message) { reports.push_back(message); });
  ASSERT_TRUE(trace);
  EXPECT_FALSE(trace->failed());
  h.world.trace().publish("sound", {{"cue", std::string("Click")}});
  h.world.trace().publish("sound", {{"cue", std::string("Pop")}});
  // Asked while the trace is still open, so the failure has to show by the time events are
  // published and not just when the file is closed.
  EXPECT_TRUE(trace->failed());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("/dev/full"), std::string::npos) << reports[0];
}

}  // namespace
