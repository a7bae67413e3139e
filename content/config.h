// Who the game is and where its links point: the application's package identifier
// and version, the app store's address, and the menu links.
#pragma once

namespace content::config {

inline constexpr const char* kPackageIdentifier = "com.pouchatelier.craft";
inline constexpr const char* kVersion = "1.0";
inline constexpr const char* kStoreAddress = "https://play.google.com";
inline constexpr const char* kPrivacyPolicyLink = "https://www.pouchatelier.com/privacy-policy";
inline constexpr const char* kMoreGamesLink = "https://play.google.com/store/apps/developer?id=Pouch+Atelier+Studio";

}  // namespace content::config
