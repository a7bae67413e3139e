// A small test harness: a world with captured log lines and trace events, stepped
// with a fixed time step.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace testing_support {

struct LogLine {
  engine::LogLevel level;
  std::string text;
};

class Harness {
 public:
  static constexpr double kDt = 1.0 / 60.0;

  Harness() {
    world.log().add_sink([this](engine::LogLevel level, const std::string& text) {
      log.push_back({level, text});
    });
    world.trace().subscribe([this](const engine::TraceEvent& e) { trace.push_back(e); });
  }

  void step(int frames = 1, double dt = kDt) {
    for (int i = 0; i < frames; ++i) world.step(dt);
  }
  // Steps until `seconds` of game time have passed (at the fixed step).
  void run_for(double seconds, double dt = kDt) {
    const double end = world.time().game_time + seconds - 1e-9;
    while (world.time().game_time < end) world.step(dt);
  }
  engine::GameObject& object(const std::string& name, engine::GameObject* parent = nullptr) {
    return world.create_object(name, parent);
  }

  int count_log(engine::LogLevel level) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const LogLine& l) { return l.level == level; }));
  }
  // Log lines that read exactly `text`.
  int count_lines(const std::string& text) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const LogLine& l) { return l.text == text; }));
  }
  bool logged(const std::string& fragment) const {
    return std::any_of(log.begin(), log.end(), [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
  }
  std::vector<engine::TraceEvent> events(const std::string& kind) const {
    std::vector<engine::TraceEvent> out;
    for (const auto& e : trace)
      if (e.kind == kind) out.push_back(e);
    return out;
  }

  // Made before the world and gone after it: the world's end may still log and trace.
  std::vector<LogLine> log;
  std::vector<engine::TraceEvent> trace;
  engine::World world;
};

}  // namespace testing_support
