// Where the ad layer's debug lines and analytics events go: the world's ad SDKs
// and the switch that silences the debug lines (`Logs`: false until the network
// manager copies its DisableDebugLogs into it at creation; true silences them).
// Reach it with of() on the frame thread; the reference may then be used from
// the ad network's callback thread too, which is why the switch is atomic and
// the lines and events go through thread-safe parts.
#pragma once

#include <atomic>
#include <string>

namespace engine {
class World;
}
namespace sdk {
class AdSdks;
}

class AdEventLog {
 public:
  static AdEventLog& of(engine::World& world);

  std::atomic<bool> Logs{false};

  // Written to the platform debug log, whichever thread asks.
  void debug_line(const std::string& text) const;
  void analytics_event(const std::string& name) const;

 private:
  sdk::AdSdks* sdks_ = nullptr;
};
