#include <emscripten.h>

#include "platform/net/reachability.h"

namespace net {

namespace {
// What the browser knows: whether it is online at all, not how; a page that is
// online counts as on a local network, as a desktop with an interface up does.
EM_JS(bool, browser_online, (), { return navigator.onLine; });
}  // namespace

Reachability probe_device_reachability() {
  return browser_online() ? Reachability::local_area_network : Reachability::not_reachable;
}

}  // namespace net
