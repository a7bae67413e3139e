#include "platform/sdk/event_log_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/platform/sdk/event_log_run.h"
#include "tests/support/temp_folder.h"

namespace {

using sdk::EventLogFile;

constexpr int kThreads = 4;
constexpr int kEventsEach = 100;

void log_from_threads(sdk::EventLogFile& log) {
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&log, t] {
      for (int i = 0; i < kEventsEach; ++i) log.log_event("thread-" + std::to_string(t) + "-" + std::to_string(i));
    });
  for (std::thread& thread : threads) thread.join();
}

// Events from several threads at once, into a log an earlier run left half a
// line in, rotated while they come: the half line stays as it was, and every
// record is a whole line, none lost and none twice.
TEST(EventLogFileThreads, RecordsFromManyThreadsAreWholeLinesAfterAHalfOne) {
  constexpr std::uintmax_t kLimit = 16 * 1024;  // one rotation in the run
  sdk_testing::EventLogRun run(kLimit);
  const std::string half = R"({"time":"2024-05-01T11:59:59.000Z","na)";
  run.folder.write(EventLogFile::kFileName, half);
  log_from_threads(run.log);
  std::istringstream both(run.folder.read(EventLogFile::kOlderFileName) + run.folder.read(EventLogFile::kFileName));
  std::string line;
  ASSERT_TRUE(std::getline(both, line));
  EXPECT_EQ(line, half);
  std::set<std::string> names;
  while (std::getline(both, line)) {
    const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(record.is_object() && record.contains("name")) << line;
    EXPECT_TRUE(names.insert(record["name"].get<std::string>()).second) << line;
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kThreads * kEventsEach));
  run.h.step();
  EXPECT_EQ(run.h.events("analytics").size(), static_cast<std::size_t>(kThreads * kEventsEach));
  EXPECT_TRUE(run.h.log.empty());
}

// A log that cannot be written is said once however many threads find it so.
TEST(EventLogFileThreads, AnUnwritableLogIsSaidOnceAcrossThreads) {
  sdk_testing::EventLogRun run;
  ASSERT_TRUE(testing_support::make_odd_file(testing_support::OddFile::folder, run.current_path()));
  log_from_threads(run.log);
  run.h.step();
  EXPECT_EQ(run.h.count_log(engine::LogLevel::error), 1);
  EXPECT_EQ(run.h.events("analytics").size(), static_cast<std::size_t>(kThreads * kEventsEach));
}

}  // namespace
