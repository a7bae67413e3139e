// The trace bus: every observable event of the game (scene loads, log lines,
// sounds, clicks, preference writes, ads, ...) is published here to listeners:
// the desktop's trace file (JSON Lines, platform/desktop/trace_file.h) and the
// captures of tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct Time;

using TraceValue = std::variant<std::string, double, std::int64_t, bool>;
using TraceFields = std::vector<std::pair<std::string, TraceValue>>;

struct TraceEvent {
  double t = 0;
  std::uint64_t frame = 0;
  std::string kind;
  TraceFields fields;

  const TraceValue* field(const std::string& name) const;
  std::string text(const std::string& name) const;  // empty when absent or not text
  double number(const std::string& name) const;     // 0 when absent or not a number
};

class TraceBus {
 public:
  using Listener = std::function<void(const TraceEvent&)>;

  void set_clock(const Time* time) { clock_ = time; }
  int subscribe(Listener listener);
  void unsubscribe(int id);
  bool has_listeners() const { return !listeners_.empty(); }
  void publish(std::string kind, TraceFields fields);

 private:
  const Time* clock_ = nullptr;
  std::vector<std::pair<int, Listener>> listeners_;
  int next_id_ = 1;
};

}  // namespace engine
