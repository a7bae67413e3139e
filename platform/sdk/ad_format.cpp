/*
 * Maps ad formats to names and back through one table, so the two directions agree while every
 * format has exactly one row.
 */
#include "platform/sdk/ad_format.h"

#include <array>
#include <utility>

namespace sdk {

namespace {
constexpr std::array<std::pair<AdFormat, const char*>, 5> kNames{{
    {AdFormat::interstitial, "interstitial"},
    {AdFormat::rewarded, "rewarded"},
    {AdFormat::rewarded_interstitial, "rewarded_interstitial"},
    {AdFormat::app_open, "app_open"},
    {AdFormat::banner, "banner"},
}};
}  // namespace

const char* format_name(AdFormat format) {
  for (const auto& [value, name] : kNames)
    if (value == format) return name;
  return "";
}

// The match is exact, case included: "banner" gives a format, "Banner" gives nullopt.
std::optional<AdFormat> format_from_name(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (name == text) return value;
  return std::nullopt;
}

}  // namespace sdk
