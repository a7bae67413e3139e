// The hierarchy as text for people and tools: every object in hierarchy order
// with its path, active flags, components and screen rectangle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"

namespace desktop {

struct ObjectRecord {
  std::string path;
  bool active = false;       // active in the hierarchy
  bool active_self = false;  // its own flag
  std::vector<std::string> components;  // type names, in the order they were added
  std::optional<ui::Rect> screen_rect;  // for UI elements, in screen pixels
};

std::vector<ObjectRecord> scene_records(const engine::World& world);
// One JSON object: {"path", "active", "active_self", "components", "rect": {"x", "y", "width", "height"}}.
std::string record_json(const ObjectRecord& record);
// Every record as one JSON line each (for --dump-scene).
std::string scene_json_lines(const engine::World& world);
// Every record in one JSON array (for a script's dump command).
std::string scene_json_array(const engine::World& world);

}  // namespace desktop
