// The analytics log in the data folder: one JSON line per event with its UTC
// time, in analytics.jsonl. When the file would pass its size limit it becomes
// analytics.1.jsonl (replacing the older one) and a new file is started, so the
// two files together never hold much more than twice the limit. A log that
// cannot be kept (something other than a regular file in its place, an older
// file that cannot be replaced, a full disk) costs records, never the game: each
// such trouble is one error line, said once, and the trace still hears every
// event. A data folder that cannot hold files at all is the data folder's error,
// said where the folder is opened; here it is one warning.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/regular_file.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/frame_thread.h"

namespace sdk {

class EventLogFile : public AnalyticsSdk {
 public:
  static constexpr std::uintmax_t kDefaultLimitBytes = 1024 * 1024;
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kOlderFileName = "analytics.1.jsonl";
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // An empty `folder` keeps no file; the trace still hears every event.
  EventLogFile(const FrameThread& frame_thread, std::string folder, std::uintmax_t limit_bytes = kDefaultLimitBytes,
               Clock clock = std::chrono::system_clock::now);

  void log_event(const std::string& name) override;

 private:
  enum class Trouble { cannot_open, cannot_rotate, cannot_write, count };
  struct Note {
    engine::LogLevel level;
    std::string text;
  };
  using Notes = std::vector<Note>;

  // The error lines to say, said once the mutex is let go.
  Notes write_line(const std::string& line);
  void open(engine::OutputFile::Mode mode, Notes& notes);
  void rotate(Notes& notes);
  void write_record(const std::string& line, Notes& notes);
  // `note` the first time `trouble` happens, nothing afterwards.
  void note_once(Trouble trouble, Note note, Notes& notes);

  const FrameThread& frame_thread_;
  std::string folder_;
  std::string path_;
  std::string older_path_;
  std::uintmax_t limit_;
  Clock clock_;
  std::mutex mutex_;
  engine::OutputFile file_;
  bool at_line_start_ = true;  // the file is empty or ends with a whole line
  std::array<bool, static_cast<std::size_t>(Trouble::count)> said_{};
};

// "2024-05-01T12:00:00.250Z"
std::string utc_text(std::chrono::system_clock::time_point time);

}  // namespace sdk
