// The analytics log in the data folder: one JSON line per event with its UTC
// time, in analytics.jsonl. When the file would pass its size limit it becomes
// analytics.1.jsonl (replacing the older one) and a new file is started, so the
// two files together never hold much more than twice the limit.
#pragma once

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>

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
  void write_line(const std::string& line);
  void open();

  const FrameThread& frame_thread_;
  std::string folder_;
  std::uintmax_t limit_;
  Clock clock_;
  std::mutex mutex_;
  std::ofstream file_;
  std::uintmax_t size_ = 0;
};

// "2024-05-01T12:00:00.250Z"
std::string utc_text(std::chrono::system_clock::time_point time);

}  // namespace sdk
