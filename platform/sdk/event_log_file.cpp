#include "platform/sdk/event_log_file.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/engine/excerpt.h"

namespace sdk {

namespace fs = std::filesystem;

using Mode = engine::OutputFile::Mode;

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
    : frame_thread_(frame_thread),
      folder_(std::move(folder)),
      path_((fs::path(folder_) / kFileName).string()),
      older_path_((fs::path(folder_) / kOlderFileName).string()),
      limit_(limit_bytes),
      clock_(std::move(clock)) {}

void EventLogFile::log_event(const std::string& name) {
  frame_thread_.trace("analytics", {{"name", name}});
  if (folder_.empty()) return;
  const nlohmann::ordered_json line{{"time", utc_text(clock_())}, {"name", name}};
  // Said through the frame thread: the world's log is not thread-safe, and
  // events come from the ad SDK's callback thread too.
  for (Note& note : write_line(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n'))
    frame_thread_.log(note.level, std::move(note.text));
}

void EventLogFile::note_once(Trouble trouble, Note note, Notes& notes) {
  bool& said = said_[static_cast<std::size_t>(trouble)];
  if (!said) notes.push_back(std::move(note));
  said = true;
}

// Tried again at every event while it fails: a folder moved out of the way
// lets the records flow again.
void EventLogFile::open(Mode mode, Notes& notes) {
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
  if (const std::string refusal = file_.open(path_, mode); !refusal.empty()) {
    // Nothing in the way: the data folder itself cannot hold files, which
    // the preference store, opened there first, has said as an error.
    const bool folders_fault = engine::nothing_at(path_);
    note_once(Trouble::cannot_open,
              {folders_fault ? engine::LogLevel::warning : engine::LogLevel::error,
               "Analytics cannot be written to " + engine::excerpt(path_) + " (" + refusal + ")"},
              notes);
    return;
  }
  // A kill or a full disk may have left half a line: the next record starts
  // a line of its own instead of spoiling that one's neighbour.
  at_line_start_ = file_.last_byte_at_open() < 0 || file_.last_byte_at_open() == '\n';
}

void EventLogFile::rotate(Notes& notes) {
  file_.close();
  std::error_code error;
  fs::rename(path_, older_path_, error);
  if (!error) {
    open(Mode::append, notes);
    return;
  }
  // The older file cannot be replaced (a folder stands there): starting the
  // current file afresh keeps both within their bound and loses the records
  // of one file, where stopping would lose every later one.
  note_once(Trouble::cannot_rotate,
            {engine::LogLevel::error, "Analytics cannot move " + engine::excerpt(path_) + " aside to " +
                                          engine::excerpt(older_path_) + " (" + error.message() +
                                          "); it starts afresh at its limit instead"},
            notes);
  open(Mode::truncate, notes);
}

void EventLogFile::write_record(const std::string& line, Notes& notes) {
  const std::string record = at_line_start_ ? line : '\n' + line;
  const std::uintmax_t before = file_.size();
  const std::string error = file_.write(record);
  // Part of the record may have gone before the disk filled up.
  const std::uintmax_t written = file_.size() - before;
  if (written > 0) at_line_start_ = record[static_cast<std::size_t>(written) - 1] == '\n';
  if (!error.empty())
    note_once(Trouble::cannot_write,
              {engine::LogLevel::error,
               "Analytics records are being lost: writing " + engine::excerpt(path_) + " failed (" + error + ")"},
              notes);
}

EventLogFile::Notes EventLogFile::write_line(const std::string& line) {
  std::lock_guard lock(mutex_);
  Notes notes;
  if (!file_.is_open()) open(Mode::append, notes);
  if (file_.is_open() && file_.size() > 0 && file_.size() + line.size() > limit_) rotate(notes);
  if (file_.is_open()) write_record(line, notes);
  return notes;
}

}  // namespace sdk
