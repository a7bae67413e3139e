// The kinds of ad the networks serve, and their names in the trace and in
// ads profiles.
#pragma once

#include <optional>
#include <string_view>

namespace sdk {

enum class AdFormat { interstitial, rewarded, rewarded_interstitial, app_open, banner };

const char* format_name(AdFormat format);  // "interstitial", "rewarded", ...
std::optional<AdFormat> format_from_name(std::string_view name);

// The two networks and the consent service, as the trace names them.
inline constexpr const char* kAdmobNetwork = "admob";
inline constexpr const char* kVexaNetwork = "vexa";
inline constexpr const char* kConsentService = "consent";

}  // namespace sdk
