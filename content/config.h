// Who the game is and where its links point: the application's package identifier
// and version, the app store's address, the menu links and the promotion server.
#pragma once

namespace content::config {

// The game's name, as the player sees it on the window and in the consent form.
inline constexpr const char* kTitle = "Pouch Atelier";
inline constexpr const char* kPackageIdentifier = "com.pouchatelier.craft";
// The version the build gives the game (the project's version in CMakeLists.txt).
inline constexpr const char* kVersion = ATELIER_VERSION;
inline constexpr const char* kStoreAddress = "https://play.google.com";
inline constexpr const char* kPrivacyPolicyLink = "https://www.pouchatelier.com/privacy-policy";
inline constexpr const char* kMoreGamesLink = "https://play.google.com/store/apps/developer?id=Pouch+Atelier+Studio";

// The studio's AdMob unit of the app-open ad shown over the splash bar.
inline constexpr const char* kAppOpenUnit = "ca-app-pub-6250932794431807/2083716459";

// Where the promoted games' pictures and links, and the ad status texts, are
// served (see content/promotion.h). The studio's server is not online yet, so
// there is none: the promotion panel has no tiles and nothing is downloaded,
// unless `--promo-base` names a server (the README says how to serve the sample
// folder content/promo).
inline constexpr const char* kPromotionBase = "";

}  // namespace content::config
