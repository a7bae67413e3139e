// The trace as a file (--trace): every event of a world's trace bus as one JSON
// line, written and flushed as it happens so a crash keeps what came before.
#pragma once

#include <string>

#include "platform/engine/trace.h"

namespace desktop {

// {"t":game seconds to 4 places,"frame":N,"kind":"...", then the event's fields
// in order}; numbers other than t to 6 significant digits, null when not finite.
std::string trace_line(const engine::TraceEvent& event);

// Subscribes a writer of `path` to `bus` for as long as the bus lives; false
// when the file cannot be opened.
bool write_trace_to_file(engine::TraceBus& bus, const std::string& path);

}  // namespace desktop
