// The debug log: lines with a level, sent to every sink (standard error in the
// executable, the trace, a capture in tests).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { info, warning, error };
const char* level_name(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  void add_sink(Sink sink) { sinks_.push_back(std::move(sink)); }
  void write(LogLevel level, const std::string& text);
  void info(const std::string& text) { write(LogLevel::info, text); }
  void warning(const std::string& text) { write(LogLevel::warning, text); }
  void error(const std::string& text) { write(LogLevel::error, text); }

 private:
  std::vector<Sink> sinks_;
};

// A sink that prints "[level] text" to standard error.
Log::Sink stderr_sink();

}  // namespace engine
