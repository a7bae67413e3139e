#include "platform/net/reachability.h"

#include <array>
#include <utility>

namespace net {

namespace {
constexpr std::array<std::pair<Reachability, const char*>, 3> kNames{{
    {Reachability::not_reachable, "none"},
    {Reachability::carrier_data, "carrier"},
    {Reachability::local_area_network, "lan"},
}};
}  // namespace

const char* reachability_name(Reachability reachability) {
  for (const auto& [value, name] : kNames)
    if (value == reachability) return name;
  return "none";
}

// Matches exactly, case included; an unknown name gives nullopt, which a caller can tell from
// "none".
std::optional<Reachability> reachability_from_name(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (name == text) return value;
  return std::nullopt;
}

// A fresh world takes what the device has; the ads sandbox sets its profile's answer.
Reachability NetworkReachability::current() const {
  int known = current_.load();
  if (known == kNotAsked) {
    const int probed = static_cast<int>(probe_device_reachability());
    // A set() that came meanwhile wins; `known` then holds its answer.
    known = current_.compare_exchange_strong(known, probed) ? probed : known;
  }
  return static_cast<Reachability>(known);
}

}  // namespace net
