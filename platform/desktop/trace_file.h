// The trace as a file (--trace): every event of a world's trace bus as one JSON
// line, written as it happens so a crash keeps what came before. Only a regular
// file is written (engine::OutputFile): a FIFO, a device, a socket or a folder
// under the name is refused, never waited on or poured into.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/regular_file.h"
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
  struct Opening {
    std::shared_ptr<const TraceFile> trace;  // null when the file cannot be written
    std::string error;                       // why not, then
  };

  // Subscribes a writer of `path` to `bus` for as long as the bus lives.
  static Opening open(engine::TraceBus& bus, const std::string& path, FailureReport on_failure);

  bool failed() const { return failed_; }

 private:
  TraceFile(const std::string& path, FailureReport on_failure);
  void write(const engine::TraceEvent& event);

  std::string path_;
  engine::OutputFile file_;
  FailureReport on_failure_;
  bool failed_ = false;
};

}  // namespace desktop
