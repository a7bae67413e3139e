// A few hundred analytics.jsonl contents an earlier run, a kill, a full disk or
// a player may have left, made always the same way: records cut short at every
// byte, binary bytes, NUL bytes, carriage returns, one huge line without an
// end. Whatever the log starts from, it is kept as it was and every record
// written afterwards is a whole JSON line of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/excerpt.h"
#include "tests/platform/sdk/event_log_run.h"

namespace {

using sdk::EventLogFile;
using sdk_testing::record_line;

constexpr std::uintmax_t kLimit = 4096;

// A fixed seed: every run tries the same contents.
class Dice {
 public:
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
  std::string bytes(std::size_t count) {
    std::string out(count, ' ');
    for (char& c : out) c = static_cast<char>(engine_() & 0xff);
    return out;
  }

 private:
  std::mt19937 engine_{20240502};
};

std::vector<std::string> starting_contents() {
  Dice dice;
  std::vector<std::string> out;
  const std::string two = record_line("earlier-0") + record_line("earlier-1");
  for (std::size_t length = 0; length <= two.size(); ++length) out.push_back(two.substr(0, length));
  for (int i = 0; i < 100; ++i) out.push_back(dice.bytes(1 + dice.below(300)));
  for (int i = 0; i < 30; ++i) {
    std::string text = two;
    text.insert(dice.below(text.size() + 1), 1, '\0');
    out.push_back(text);
  }
  for (int i = 0; i < 20; ++i) out.push_back(two + dice.bytes(1 + dice.below(40)));
  for (const char* ending : {"\r", "\r\n", "\n\n", "\n\r", " "})
    out.push_back(record_line("earlier").substr(0, record_line("earlier").size() - 1) + ending);
  // One line longer than the whole limit, without an end.
  for (std::size_t length : {kLimit - 1, kLimit, kLimit + 1, 3 * kLimit}) {
    out.push_back(std::string(length, 'x'));
    out.push_back(dice.bytes(length));
  }
  return out;
}

TEST(EventLogFileFuzz, EveryRecordWrittenAfterAnyStartIsAWholeLine) {
  sdk_testing::ScratchFolder folder;
  testing_support::Harness h;
  sdk::FrameThread frame_thread(h.world);
  const std::string records = record_line("fuzz-0") + record_line("fuzz-1") + record_line("fuzz-2");
  for (const std::string& content : starting_contents()) {
    SCOPED_TRACE(engine::excerpt(content));
    std::filesystem::remove(folder.file(EventLogFile::kFileName));
    std::filesystem::remove(folder.file(EventLogFile::kOlderFileName));
    folder.write(EventLogFile::kFileName, content);
    h.trace.clear();
    {
      EventLogFile log(frame_thread, folder.path(), kLimit, [] { return sdk_testing::kNoon; });
      for (int i = 0; i < 3; ++i) log.log_event("fuzz-" + std::to_string(i));
    }
    // A file that would pass its limit is moved aside whole first.
    const bool moved_aside = content.size() + record_line("fuzz-0").size() > kLimit;
    if (moved_aside) {
      EXPECT_EQ(folder.read(EventLogFile::kOlderFileName), content);
      EXPECT_EQ(folder.read(EventLogFile::kFileName), records);
    } else {
      const bool ends_mid_line = !content.empty() && content.back() != '\n';
      EXPECT_EQ(folder.read(EventLogFile::kFileName), content + (ends_mid_line ? "\n" : "") + records);
      EXPECT_FALSE(std::filesystem::exists(folder.file(EventLogFile::kOlderFileName)));
    }
    EXPECT_EQ(h.events("analytics").size(), 3u);
  }
  EXPECT_TRUE(h.log.empty());
}

}  // namespace
