/*
 * Turns a running world into records, and the records into JSON text. Objects are walked from the
 * world's roots and ad views are laid out from what the ad service shows; both are given in device
 * pixels, so their rectangles can be compared directly. The line form and the array form share the
 * same to_json conversions and differ only in framing. Nothing is kept between calls, so each dump
 * reads the world afresh.
 */
#include "platform/desktop/scene_dump.h"

#include <nlohmann/json.hpp>

#include "platform/engine/object.h"
#include "platform/frame/game_area.h"
#include "platform/sdk/ad_sdks.h"

namespace desktop {

namespace {
// Records an object before its children, inactive ones included. The offset goes down unchanged
// because it is the game area's place on the device, not the parent's.
void collect(const engine::GameObject& object, engine::Vec2 offset, std::vector<ObjectRecord>& out) {
  ObjectRecord r;
  r.path = object.path();
  r.active = object.active_in_hierarchy();
  r.active_self = object.active_self();
  for (const engine::Component* c : object.components()) r.components.push_back(c->type_name());
  if (const auto* rect = object.get<ui::RectTransform>()) {
    ui::Rect on_device = rect->screen_rect();
    // Both corners shift alike, so the size holds: with the area at (0, 100), (10, 20)-(60, 50)
    // becomes (10, 120)-(60, 150).
    on_device.min = on_device.min + offset;
    on_device.max = on_device.max + offset;
    r.screen_rect = on_device;
  }
  out.push_back(std::move(r));
  for (const engine::GameObject* child : object.children()) collect(*child, offset, out);
}

nlohmann::json to_json(const ObjectRecord& r) {
  nlohmann::json j{{"path", r.path}, {"active", r.active}, {"active_self", r.active_self}, {"components", r.components}};
  // An object without a RectTransform gets no "rect" key at all, rather than a null one.
  if (r.screen_rect) {
    const engine::Vec2 size = r.screen_rect->size();
    j["rect"] = {{"x", r.screen_rect->min.x}, {"y", r.screen_rect->min.y}, {"width", size.x}, {"height", size.y}};
  }
  return j;
}

nlohmann::json to_json(const AdViewRecord& r) {
  nlohmann::json j{{"ad_view", r.view}, {"network", r.network}, {"format", r.format}, {"unit", r.unit}};
  if (r.view == "banner") {
    j["size"] = r.size;
    j["anchor"] = r.anchor;
  }
  j["rect"] = {{"x", r.rect.x}, {"y", r.rect.y}, {"width", r.rect.width}, {"height", r.rect.height}};
  return j;
}

const char* size_name(sdk::BannerSize size) {
  return size == sdk::BannerSize::medium_rectangle ? "medium_rectangle" : "standard";
}
}  // namespace

std::vector<ObjectRecord> scene_records(const engine::World& world) {
  const frame::Viewport area = frame::screen_placement(world).area;
  const engine::Vec2 offset{static_cast<float>(area.x), static_cast<float>(area.y)};
  std::vector<ObjectRecord> out;
  for (const engine::GameObject* root : world.roots()) collect(*root, offset, out);
  return out;
}

std::vector<AdViewRecord> ad_view_records(const engine::World& world) {
  const auto* sdks = world.find_service<sdk::AdSdks>();
  if (!sdks) return {};
  const frame::ScreenPlacement device = frame::screen_placement(world);
  std::vector<AdViewRecord> out;
  // Banners are placed on the whole device screen, so unlike objects they need no offset.
  for (const frame::PlacedBanner& p : frame::place_banners(device.width, device.height, sdks->visible_banners()))
    out.push_back({"banner", std::string(sdk::kAdmobNetwork), "banner", p.banner.unit, size_name(p.banner.size),
                   sdk::anchor_name(p.banner.anchor), p.rect});
  if (const std::optional<sdk::ShownAdView> shown = sdks->shown_ad()) {
    const frame::ScreenRect whole{0, 0, static_cast<float>(device.width), static_cast<float>(device.height)};
    if (frame::is_consent_form(*shown))
      out.push_back({"consent_form", "", "consent_form", "", "", "", whole});
    else
      out.push_back({"full_screen_ad", shown->network, shown->format, shown->unit, "", "", whole});
  }
  return out;
}

std::string record_json(const ObjectRecord& record) { return to_json(record).dump(); }
std::string record_json(const AdViewRecord& record) { return to_json(record).dump(); }

// An unindented dump holds no raw line break, since JSON escapes those inside strings; that keeps
// one record to a line.
std::string scene_json_lines(const engine::World& world) {
  std::string out;
  for (const ObjectRecord& r : scene_records(world)) out += record_json(r) + "\n";
  for (const AdViewRecord& r : ad_view_records(world)) out += record_json(r) + "\n";
  return out;
}

std::string scene_json_array(const engine::World& world) {
  // Made an array explicitly: a default json value is null, and a world without records would then
  // dump as null instead of [].
  nlohmann::json all = nlohmann::json::array();
  for (const ObjectRecord& r : scene_records(world)) all.push_back(to_json(r));
  for (const AdViewRecord& r : ad_view_records(world)) all.push_back(to_json(r));
  return all.dump(1) + "\n";
}

}  // namespace desktop
