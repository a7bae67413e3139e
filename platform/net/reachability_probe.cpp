/*
 * Asks the system for its network interfaces and stops at the first that counts as a connection.
 */
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/net/reachability.h"

namespace net {

Reachability probe_device_reachability() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::not_reachable;
  bool found = false;
  for (const ifaddrs* i = interfaces; i && !found; i = i->ifa_next) {
    const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
    // ifa_addr is null for an entry without an address, which does not count.
    found = up && !(i->ifa_flags & IFF_LOOPBACK) && i->ifa_addr;
  }
  freeifaddrs(interfaces);
  return found ? Reachability::local_area_network : Reachability::not_reachable;
}

}  // namespace net
