// How the game asks for an interstitial. At once: `request_now`, the interstitial
// behind the ad overlay. The next time a menu opens: a button in one scene writes
// one of two preference keys, "showAds" for menus with links, "showAds2" for the
// level selection, which drops its key back once served.
#pragma once

namespace engine {
class World;
}

namespace interstitial_requests {
inline constexpr const char* kMenuKey = "showAds";
inline constexpr const char* kLevelSelectionKey = "showAds2";
inline constexpr int kAsk = 5;
inline constexpr int kServed = 1;

// The interstitial behind the overlay, when the overlay exists.
void request_now(engine::World& world);
}  // namespace interstitial_requests
