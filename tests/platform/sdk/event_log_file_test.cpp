/*
 * Checks that a logged event goes two ways: as a JSON line into a file in the given folder and as
 * an "analytics" event into the harness trace. The file side is read back from disk while the log
 * is still alive, so lines must be written out without waiting for its destructor. The trace side
 * belongs to the frame thread, so an event logged elsewhere waits for the next step.
 */
#include "platform/sdk/event_log_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "tests/platform/sdk/sdk_world.h"

namespace {

namespace fs = std::filesystem;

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

}  // namespace
