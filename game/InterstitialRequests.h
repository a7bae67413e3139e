// How the game asks for an interstitial the next time a menu opens (at once, it
// is ads/adsManager.h's request_interstitial): a button in one scene writes one
// of two preference keys, "showAds" for menus with links, "showAds2" for the
// level selection, which drops its key back once served.
#pragma once

namespace interstitial_requests {
inline constexpr const char* kMenuKey = "showAds";
inline constexpr const char* kLevelSelectionKey = "showAds2";
inline constexpr int kAsk = 5;
inline constexpr int kServed = 1;
}  // namespace interstitial_requests
