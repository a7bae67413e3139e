/*
 * Walks the world's objects depth first into flat ObjectRecords, then writes those as JSON. Both
 * text forms go through scene_records and to_json, so they hold the same objects, in the same
 * order and with the same fields; they differ only in layout.
 */
#include "platform/desktop/scene_dump.h"

#include <nlohmann/json.hpp>

#include "platform/engine/object.h"

namespace desktop {

namespace {
void collect(const engine::GameObject& object, std::vector<ObjectRecord>& out) {
  ObjectRecord r;
  r.path = object.path();
  r.active = object.active_in_hierarchy();
  r.active_self = object.active_self();
  for (const engine::Component* c : object.components()) r.components.push_back(c->type_name());
  if (const auto* rect = object.get<ui::RectTransform>()) r.screen_rect = rect->screen_rect();
  // Recorded before the children are visited, so a parent stands ahead of its whole subtree.
  out.push_back(std::move(r));
  for (const engine::GameObject* child : object.children()) collect(*child, out);
}

nlohmann::json to_json(const ObjectRecord& r) {
  nlohmann::json j{{"path", r.path}, {"active", r.active}, {"active_self", r.active_self}, {"components", r.components}};
  // An object without a RectTransform gets no "rect" key at all, rather than an empty one.
  if (r.screen_rect) {
    const engine::Vec2 size = r.screen_rect->size();
    j["rect"] = {{"x", r.screen_rect->min.x}, {"y", r.screen_rect->min.y}, {"width", size.x}, {"height", size.y}};
  }
  return j;
}
}  // namespace

std::vector<ObjectRecord> scene_records(const engine::World& world) {
  std::vector<ObjectRecord> out;
  for (const engine::GameObject* root : world.roots()) collect(*root, out);
  return out;
}

// Without an indent, dump writes no line breaks, which keeps one record to one line.
std::string record_json(const ObjectRecord& record) { return to_json(record).dump(); }

std::string scene_json_lines(const engine::World& world) {
  std::string out;
  for (const ObjectRecord& r : scene_records(world)) out += record_json(r) + "\n";
  return out;
}

std::string scene_json_array(const engine::World& world) {
  nlohmann::json all = nlohmann::json::array();
  for (const ObjectRecord& r : scene_records(world)) all.push_back(to_json(r));
  return all.dump(1) + "\n";
}

}  // namespace desktop
