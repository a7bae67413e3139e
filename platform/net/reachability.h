// Whether the device can reach the internet, and how: the ad networks load
// nothing without it. The world's NetworkReachability holds the current answer;
// it may be read from any thread (the ad SDK's callback thread asks too).
#pragma once

#include <atomic>
#include <optional>
#include <string_view>


namespace engine {
class World;
}

namespace net {

enum class Reachability { not_reachable, carrier_data, local_area_network };

const char* reachability_name(Reachability reachability);  // "none", "carrier", "lan"
std::optional<Reachability> reachability_from_name(std::string_view name);

// What this machine has: a local area network when an interface other than the
// loopback is up and has an address (in the browser: when it is online),
// otherwise nothing.
Reachability probe_device_reachability();

class NetworkReachability {
 public:
  explicit NetworkReachability(engine::World&) {}

  // What was set, or else what the device has, asked at the first read.
  Reachability current() const;
  bool reachable() const { return current() != Reachability::not_reachable; }
  void set(Reachability reachability) { current_.store(static_cast<int>(reachability)); }

 private:
  // Asking the device goes to the kernel, and a run's ads profile sets an answer
  // of its own before anything reads it: so the device is asked only when needed.
  static constexpr int kNotAsked = -1;
  mutable std::atomic<int> current_{kNotAsked};
};

}  // namespace net
