/*
 * Sends each event to the trace and, given a folder, to a JSON-lines file opened at the first
 * event. size_ follows the file's length so that write_line can rotate before the limit is passed.
 * One mutex covers opening, rotating and writing, because events come from several threads.
 */
#include "platform/sdk/event_log_file.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/engine/trace.h"

namespace sdk {

namespace fs = std::filesystem;

std::string utc_text(std::chrono::system_clock::time_point time) {
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(millis % 1000));
  return text;
}

EventLogFile::EventLogFile(const FrameThread& frame_thread, std::string folder, std::uintmax_t limit_bytes, Clock clock)
    : frame_thread_(frame_thread), folder_(std::move(folder)), limit_(limit_bytes), clock_(std::move(clock)) {}

void EventLogFile::log_event(const std::string& name) {
  frame_thread_.trace("analytics", {{"name", name}});
  if (folder_.empty()) return;
  const nlohmann::ordered_json line{{"time", utc_text(clock_())}, {"name", name}};
  // Invalid UTF-8 in a name is replaced; the default handler would throw.
  write_line(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

void EventLogFile::open() {
  std::error_code error;
  fs::create_directories(folder_, error);
  const fs::path path = fs::path(folder_) / kFileName;
  file_.open(path, std::ios::out | std::ios::app | std::ios::binary);
  // A file left by an earlier run is appended to, so its length counts too.
  const auto existing = fs::file_size(path, error);
  size_ = error ? 0 : existing;
}

void EventLogFile::write_line(const std::string& line) {
  std::lock_guard lock(mutex_);
  if (!file_.is_open()) open();
  // An empty file takes a line of any length, as rotating would gain nothing. With a limit of 100,
  // a 20-byte line rotates a file of 90 bytes.
  if (size_ > 0 && size_ + line.size() > limit_) {
    file_.close();
    std::error_code error;
    fs::rename(fs::path(folder_) / kFileName, fs::path(folder_) / kOlderFileName, error);
    open();
  }
  if (!file_) return;
  file_ << line;
  file_.flush();
  size_ += line.size();
}

}  // namespace sdk
