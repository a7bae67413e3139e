// The trace as a file (--trace): every event of a world's trace bus as one JSON
// line, written and flushed as it happens so a crash keeps what came before.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/trace.h"

namespace desktop {

// {"t":game seconds to 4 places,"frame":N,"kind":"...", then the event's fields
// in order}; numbers other than t to 6 significant digits, null when not finite.
std::string trace_line(const engine::TraceEvent& event);

// A trace being written to its file. The first line that cannot be written (a
// full disk, a file that has gone) is told once and ends the writing, so a run
// never reports success with a trace that stops short.
class TraceFile {
 public:
  using FailureReport = std::function<void(const std::string& message)>;

  // Subscribes a writer of `path` to `bus` for as long as the bus lives; null
  // when the file cannot be opened.
  static std::shared_ptr<const TraceFile> open(engine::TraceBus& bus, const std::string& path,
                                               FailureReport on_failure);

  bool failed() const { return failed_; }

 private:
  TraceFile(const std::string& path, FailureReport on_failure);
  void write(const engine::TraceEvent& event);

  std::string path_;
  std::ofstream file_;
  FailureReport on_failure_;
  bool failed_ = false;
};

}  // namespace desktop
