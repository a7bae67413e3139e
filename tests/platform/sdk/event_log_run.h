// An analytics log in a scratch data folder of its own, written for a world
// whose log and trace are captured, with a clock that stands still so that
// every record of a name has one known text.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdk/event_log_file.h"
#include "tests/platform/sdk/sdk_world.h"

namespace sdk_testing {

inline const std::chrono::system_clock::time_point kNoon =
    std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + std::chrono::hours{12} + std::chrono::milliseconds{250};

// The whole line the log keeps for an event named `name` at noon.
inline std::string record_line(const std::string& name) {
  return nlohmann::ordered_json{{"time", "2024-05-01T12:00:00.250Z"}, {"name", name}}.dump() + "\n";
}

struct EventLogRun {
  explicit EventLogRun(std::uintmax_t limit = sdk::EventLogFile::kDefaultLimitBytes, std::string data_folder = "")
      : data(data_folder.empty() ? folder.path() : std::move(data_folder)),
        frame_thread(h.world),
        log(frame_thread, data, limit, [] { return kNoon; }) {}

  std::string current_path() const { return data + "/" + sdk::EventLogFile::kFileName; }
  std::string older_path() const { return data + "/" + sdk::EventLogFile::kOlderFileName; }

  ScratchFolder folder;
  std::string data;
  testing_support::Harness h;
  sdk::FrameThread frame_thread;
  sdk::EventLogFile log;
};

}  // namespace sdk_testing
