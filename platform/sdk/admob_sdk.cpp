/*
 * Turns errors, response details, anchors and banner sizes into the texts and pixel counts the SDK
 * reports, keeping no state.
 */
#include "platform/sdk/admob_sdk.h"

namespace sdk {

std::string AdError::text() const { return "Code: " + std::to_string(code) + ", Message: " + message; }

std::string ResponseInfo::text() const {
  return "{ \"Response ID\": \"" + response_id + "\", \"Adapter\": \"" + adapter + "\" }";
}

const char* anchor_name(BannerAnchor anchor) {
  switch (anchor) {
    case BannerAnchor::top: return "top";
    case BannerAnchor::bottom: return "bottom";
    case BannerAnchor::top_left: return "top_left";
    case BannerAnchor::top_right: return "top_right";
    case BannerAnchor::bottom_left: return "bottom_left";
    case BannerAnchor::bottom_right: return "bottom_right";
    case BannerAnchor::center: return "center";
  }
  // Reached only by a value outside the enum; having no default case lets compilers warn when a
  // new anchor lacks a name.
  return "";
}

BannerPixels banner_pixels(BannerSize size) {
  return size == BannerSize::standard ? BannerPixels{320, 50} : BannerPixels{300, 250};
}

}  // namespace sdk
