// The hierarchy as text for people and tools: every object in hierarchy order
// with its path, active flags, components and screen rectangle, then the ad
// views shown at that moment (banners, the medium rectangle, a full-screen ad,
// the consent form) with theirs. Every rectangle is in device pixels, the
// screenshot's: an object's includes the offset of the game's area
// (game_area.h), so a check can see what an ad covers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/frame/ad_screen_layout.h"
#include "platform/ui/rect_transform.h"

namespace desktop {

struct ObjectRecord {
  std::string path;
  bool active = false;       // active in the hierarchy
  bool active_self = false;  // its own flag
  std::vector<std::string> components;  // type names, in the order they were added
  std::optional<ui::Rect> screen_rect;  // for UI elements, in device pixels
};

// An ad view on the device screen: a banner, or the full-screen ad or consent form over all of it.
struct AdViewRecord {
  std::string view;     // "banner", "full_screen_ad" or "consent_form"
  std::string network;  // empty for the consent form
  std::string format;   // "banner", "interstitial", "rewarded", ...
  std::string unit;
  std::string size;     // a banner's: "standard" or "medium_rectangle"
  std::string anchor;   // a banner's anchor: "bottom_left", ...
  frame::ScreenRect rect;      // in device pixels
};

std::vector<ObjectRecord> scene_records(const engine::World& world);
// The ad views shown now, bottom first: the banners, then a full-screen ad or the consent form.
std::vector<AdViewRecord> ad_view_records(const engine::World& world);
// One JSON object: {"path", "active", "active_self", "components", "rect": {"x", "y", "width", "height"}}.
std::string record_json(const ObjectRecord& record);
// One JSON object: {"ad_view", "network", "format", "unit", "size", "anchor", "rect"}, the banner's fields only on banners.
std::string record_json(const AdViewRecord& record);
// Every record as one JSON line each, the objects' then the ad views' (for --dump-scene).
std::string scene_json_lines(const engine::World& world);
// Every record in one JSON array, the objects' then the ad views' (for a script's dump command).
std::string scene_json_array(const engine::World& world);

}  // namespace desktop
