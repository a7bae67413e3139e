#include "platform/sdk/event_log_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/platform/sdk/event_log_run.h"
#include "tests/support/forked_child.h"
#include "tests/platform/sdk/sdk_world.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using sdk::EventLogFile;
using sdk_testing::EventLogRun;
using sdk_testing::record_line;

// parse throws on a malformed line, so a cut-off or merged line fails the calling test instead of
// being skipped.
std::vector<nlohmann::json> lines_of(const fs::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(EventLogFile, EveryEventIsATraceEventAndALineWithItsUtcTime) {
  sdk_testing::ScratchFolder folder;
  testing_support::Harness h;
  sdk::FrameThread frame_thread(h.world);
  // A fixed clock makes the time text predictable. The 250 milliseconds prove that the fraction is
  // written, as ".250Z".
  const auto noon = std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + std::chrono::hours{12} +
                    std::chrono::milliseconds{250};
  sdk::EventLogFile log(frame_thread, folder.path(), sdk::EventLogFile::kDefaultLimitBytes, [noon] { return noon; });
  log.log_event("Admob_iAd_Loaded_H_Ecpm");
  log.log_event("Interstitial ad paid 12000 \"USD\".");
  const auto lines = lines_of(fs::path(folder.path()) / sdk::EventLogFile::kFileName);
  ASSERT_EQ(lines.size(), 2u);
  // Comparing the whole object also rules out extra fields.
  EXPECT_EQ(lines[0], (nlohmann::json{{"time", "2024-05-01T12:00:00.250Z"}, {"name", "Admob_iAd_Loaded_H_Ecpm"}}));
  EXPECT_EQ(lines[1]["name"], "Interstitial ad paid 12000 \"USD\".");
  const auto traced = h.events("analytics");
  ASSERT_EQ(traced.size(), 2u);
  EXPECT_EQ(traced[0].text("name"), "Admob_iAd_Loaded_H_Ecpm");
}

TEST(EventLogFile, TheFileIsRotatedAtItsLimitKeepingOneOlderFile) {
  sdk_testing::ScratchFolder folder;
  testing_support::Harness h;
  sdk::FrameThread frame_thread(h.world);
  // The limit is small enough to force repeated rotation: 200 time stamps of 24 characters are
  // 4800 bytes before names are counted, more than two files of 1000 can hold.
  constexpr std::uintmax_t kLimit = 1000;
  sdk::EventLogFile log(frame_thread, folder.path(), kLimit);
  for (int i = 0; i < 200; ++i) log.log_event("event-" + std::to_string(i));
  const fs::path current = fs::path(folder.path()) / sdk::EventLogFile::kFileName;
  const fs::path older = fs::path(folder.path()) / sdk::EventLogFile::kOlderFileName;
  EXPECT_LE(fs::file_size(current), kLimit);
  EXPECT_LE(fs::file_size(older), kLimit);
  // Guards against rotating too early: the older file must be over half full.
  EXPECT_GT(fs::file_size(older), kLimit / 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
  const auto newest = lines_of(current);
  ASSERT_FALSE(newest.empty());
  EXPECT_EQ(newest.back()["name"], "event-199");
  // The two files hold the latest events without a gap.
  const auto previous = lines_of(older);
  // substr(6) drops "event-". If the current file starts at "event-190", this gives 190 and the
  // older file must end with "event-189".
  const int first_current = std::stoi(newest.front()["name"].get<std::string>().substr(6));
  EXPECT_EQ(previous.back()["name"], "event-" + std::to_string(first_current - 1));
}

TEST(EventLogFile, AnEventFromAnotherThreadReachesTheTraceAtTheNextFrame) {
  testing_support::Harness h;
  sdk::FrameThread frame_thread(h.world);
  sdk::EventLogFile log(frame_thread, "");
  // join() makes sure log_event has returned before the trace is checked, so an empty trace means
  // the event is waiting, not that the thread was slow.
  std::thread([&] { log.log_event("from afar"); }).join();
  EXPECT_TRUE(h.events("analytics").empty());
  h.step();
  ASSERT_EQ(h.events("analytics").size(), 1u);
  EXPECT_EQ(h.events("analytics")[0].text("name"), "from afar");
}

struct StartCase {
  const char* name;
  std::string content;  // what analytics.jsonl holds when the run starts
  bool ends_mid_line;
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class EventLogFileStart : public ::testing::TestWithParam<StartCase> {};

// What an earlier run left is kept as it is, and the new records are lines of
// their own even after a line cut short by a kill or a full disk.
TEST_P(EventLogFileStart, NewRecordsStartOnALineOfTheirOwn) {
  const StartCase& c = GetParam();
  EventLogRun run;
  run.folder.write(EventLogFile::kFileName, c.content);
  run.log.log_event("first");
  run.log.log_event("second");
  EXPECT_EQ(run.folder.read(EventLogFile::kFileName),
            c.content + (c.ends_mid_line ? "\n" : "") + record_line("first") + record_line("second"));
  EXPECT_TRUE(run.h.log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventLogFileStart,
    ::testing::Values(StartCase{"record cut off by a kill", R"({"time":"2024-05-01T11:59:59.000Z","na)", true},
                      StartCase{"record without its line break", R"({"time":"2024-05-01T11:59:59.000Z","name":"x"})",
                                true},
                      StartCase{"binary bytes", std::string("\x00\xff\x7f\x01", 4), true},
                      StartCase{"whole record", record_line("earlier"), false},
                      StartCase{"empty file", "", false}),
    testing_support::CaseName{});

struct OddLogCase {
  const char* name;
  testing_support::OddFile kind;
  const char* reason;  // the reason the error line gives
};

void PrintTo(const OddLogCase& c, std::ostream* out) { *out << c.name; }

class EventLogFileInOddPlace : public ::testing::TestWithParam<OddLogCase> {};

// Something other than a regular file where the log goes costs the records and
// one error line, said on the frame thread (the world's log is not
// thread-safe), never a hang; the trace hears every event, and the thing is
// left as it was.
TEST_P(EventLogFileInOddPlace, IsSaidOnceOnTheFrameThreadAndLeftAsItWas) {
  const OddLogCase& c = GetParam();
  EventLogRun run;
  const std::string path = run.current_path();
  if (!testing_support::make_odd_file(c.kind, path)) GTEST_SKIP() << "cannot make " << c.name << " here";
  const fs::file_type made = fs::symlink_status(path).type();
  std::thread([&] {
    for (int i = 0; i < 3; ++i) run.log.log_event("from afar " + std::to_string(i));
  }).join();
  EXPECT_TRUE(run.h.log.empty()) << "said before the frame thread ran";
  run.h.step();
  for (int i = 0; i < 3; ++i) run.log.log_event("at home " + std::to_string(i));
  ASSERT_EQ(run.h.log.size(), 1u);
  EXPECT_EQ(run.h.log[0].level, engine::LogLevel::error);
  EXPECT_NE(run.h.log[0].text.find("Analytics cannot be written to " + path), std::string::npos) << run.h.log[0].text;
  EXPECT_NE(run.h.log[0].text.find(c.reason), std::string::npos) << run.h.log[0].text;
  EXPECT_EQ(run.h.events("analytics").size(), 6u);
  EXPECT_EQ(fs::symlink_status(path).type(), made);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventLogFileInOddPlace,
    ::testing::Values(OddLogCase{"fifo", testing_support::OddFile::fifo, "a FIFO"},
                      OddLogCase{"device", testing_support::OddFile::device, "a device"},
                      OddLogCase{"socket", testing_support::OddFile::socket, "a socket"},
                      OddLogCase{"folder", testing_support::OddFile::folder, "a folder"},
                      OddLogCase{"dangling link", testing_support::OddFile::dangling_link, "No such file"}),
    testing_support::CaseName{});

// A data folder that cannot hold files at all is the data folder's error, said
// where it is opened (the preference store's line): the log adds one warning.
TEST(EventLogFile, ADataFolderThatCannotHoldFilesIsOneWarning) {
  sdk_testing::ScratchFolder folder;
  folder.write("data", "a file where the data folder goes");
  EventLogRun run(EventLogFile::kDefaultLimitBytes, folder.file("data"));
  for (int i = 0; i < 3; ++i) run.log.log_event("event-" + std::to_string(i));
  ASSERT_EQ(run.h.log.size(), 1u);
  EXPECT_EQ(run.h.log[0].level, engine::LogLevel::warning);
  EXPECT_NE(run.h.log[0].text.find("Analytics cannot be written to " + run.current_path()), std::string::npos)
      << run.h.log[0].text;
  EXPECT_EQ(folder.read("data"), "a file where the data folder goes");
  EXPECT_EQ(run.h.events("analytics").size(), 3u);
}

// A folder where the older file goes cannot be replaced: the current file
// starts afresh at its limit instead of growing for ever, and says so once.
TEST(EventLogFile, AnOlderFileThatCannotBeReplacedStillKeepsTheLimit) {
  constexpr std::uintmax_t kLimit = 1000;
  EventLogRun run(kLimit);
  fs::create_directory(run.older_path());
  run.folder.write(std::string(EventLogFile::kOlderFileName) + "/kept.txt", "the player's own");
  std::uintmax_t largest = 0;
  for (int i = 0; i < 200; ++i) {
    run.log.log_event("event-" + std::to_string(i));
    largest = std::max(largest, fs::file_size(run.current_path()));
  }
  EXPECT_LE(largest, kLimit);
  const auto newest = lines_of(run.current_path());
  ASSERT_FALSE(newest.empty());
  // The newest records, without a gap.
  const std::size_t first = 200 - newest.size();
  for (std::size_t k = 0; k < newest.size(); ++k) EXPECT_EQ(newest[k]["name"], "event-" + std::to_string(first + k));
  ASSERT_EQ(run.h.log.size(), 1u);
  EXPECT_NE(run.h.log[0].text.find("cannot move"), std::string::npos) << run.h.log[0].text;
  EXPECT_EQ(run.folder.read(std::string(EventLogFile::kOlderFileName) + "/kept.txt"), "the player's own");
  EXPECT_EQ(run.h.events("analytics").size(), 200u);
}

// A full disk (a file size limit in a child process) cuts a record short and
// refuses the next ones: said once, and once there is room again the next
// record starts a line of its own.
TEST(EventLogFile, AFullDiskIsSaidOnceAndTheNextRecordStartsAFreshLine) {
  sdk_testing::ScratchFolder folder;
  const std::size_t record = record_line("before-0").size();
  const std::size_t room = 2 * record + record / 2;
  const auto answer = testing_support::answer_of_child([&] {
    EventLogRun run(EventLogFile::kDefaultLimitBytes, folder.path());
    if (!testing_support::limit_file_size(room)) return std::string("no file size limit");
    for (int i = 0; i < 10; ++i) run.log.log_event("before-" + std::to_string(i));
    testing_support::limit_file_size(std::nullopt);
    for (int i = 0; i < 2; ++i) run.log.log_event("after-" + std::to_string(i));
    std::string said = std::to_string(run.h.events("analytics").size()) + " traced\n";
    for (const auto& line : run.h.log) said += line.text + "\n";
    return said;
  });
  ASSERT_TRUE(answer.has_value()) << "the child died";
  EXPECT_EQ(folder.read(EventLogFile::kFileName), record_line("before-0") + record_line("before-1") +
                                                       record_line("before-2").substr(0, room - 2 * record) + "\n" +
                                                       record_line("after-0") + record_line("after-1"));
  EXPECT_EQ(answer->substr(0, answer->find('\n')), "12 traced");
  const std::string said = answer->substr(answer->find('\n') + 1);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("Analytics records are being lost"), std::string::npos) << said;
  EXPECT_NE(said.find("File too large"), std::string::npos) << said;
}

}  // namespace
