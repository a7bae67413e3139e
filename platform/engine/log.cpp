/*
 * Passes each log line to the sinks on the caller's thread, in the order they were added, and
 * supplies the sink for standard error.
 */
#include "platform/engine/log.h"

#include <cstdio>

namespace engine {

const char* level_name(LogLevel level) {
  switch (level) {
    case LogLevel::info: return "info";
    case LogLevel::warning: return "warning";
    case LogLevel::error: return "error";
  }
  // Reached only by a value outside the enumerators.
  return "info";
}

void Log::write(LogLevel level, const std::string& text) {
  for (auto& sink : sinks_) sink(level, text);
}

Log::Sink stderr_sink() {
  return [](LogLevel level, const std::string& text) {
    std::fprintf(stderr, "[%s] %s\n", level_name(level), text.c_str());
  };
}

}  // namespace engine
