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
// loopback is up and has an address, otherwise nothing.
Reachability probe_device_reachability();

class NetworkReachability {
 public:
  explicit NetworkReachability(engine::World&);

  Reachability current() const { return current_.load(); }
  bool reachable() const { return current() != Reachability::not_reachable; }
  void set(Reachability reachability) { current_.store(reachability); }

 private:
  std::atomic<Reachability> current_;
};

}  // namespace net
