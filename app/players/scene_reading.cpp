/*
 * Reads the scene for the players: which objects exist and are shown, what takes a click, how full
 * a bar is and where things lie on screen. Nothing is kept between calls, so a condition polled by
 * a plan sees the scene as it is at that moment. A missing component is an ordinary answer here,
 * while a missing path is an error only in found().
 */
#include "app/players/scene_reading.h"

#include <stdexcept>

#include "platform/desktop/script_player.h"
#include "platform/fx/tweens.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace players {

using engine::GameObject;

GameObject* shown(const engine::World& world, const std::string& path) {
  GameObject* o = world.find(path);
  return o && o->active_in_hierarchy() ? o : nullptr;
}

bool is_shown(const engine::ObjectRef& object) { return object && object->active_in_hierarchy(); }

// Does not test whether the object is active; callers such as glue_targets check that themselves.
GameObject& found(const engine::World& world, const std::string& path) {
  if (GameObject* o = world.find(path)) return *o;
  throw std::logic_error("autoplay: the scene has no object " + path);
}

// Keeps child order, which cutting_marks relies on to follow the dotted line.
std::vector<engine::ObjectRef> children_named(const GameObject& parent, const std::string& name) {
  std::vector<engine::ObjectRef> out;
  for (GameObject* child : parent.children())
    if (child->name() == name) out.push_back(child->ref());
  return out;
}

bool clickable(const GameObject& object) {
  const auto* button = object.get<ui::Button>();
  return object.active_in_hierarchy() && button && button->enabled();
}

const GameObject* only_clickable_child(const GameObject& parent) {
  const GameObject* only = nullptr;
  for (const GameObject* child : parent.children()) {
    if (!clickable(*child)) continue;
    // A second match gives null, so callers can't tell several from none.
    if (only) return nullptr;
    only = child;
  }
  return only;
}

// Without a slider the answer is false, so a hold waiting on it goes on.
bool bar_full(const GameObject& object) {
  const auto* bar = object.get<ui::Slider>();
  return bar && bar->value() >= 1;
}

bool collider_gone(const engine::ObjectRef& object) {
  if (!object) return true;
  const auto* box = object->get<physics::BoxCollider>();
  return !box || !box->enabled();
}

bool tween_playing(const GameObject& object, const std::string& id) {
  const auto* tweens = object.get<fx::Tweens>();
  return tweens && tweens->is_playing(id);
}

// Height alone sets the scale: on a screen half as high as kReference, 80 units make 40 pixels.
float canvas_to_pixels(const engine::World& world, float units) {
  return units * static_cast<float>(world.screen().height) / ui::Canvas::kReference.y;
}

engine::Vec2 centre(const GameObject& object) { return desktop::object_centre(object); }

engine::Vec2 screen_point(const GameObject& object, engine::Vec2 local) {
  return object.world().screen().world_to_screen(object.world_matrix().transform_point({local.x, local.y, 0}).xy());
}

engine::Vec2 hotspot(const GameObject& object) {
  const auto* box = object.get<physics::BoxCollider>();
  return screen_point(object, box ? box->offset() : engine::Vec2{});
}

ui::Rect screen_rect(const GameObject& object) {
  if (const auto* rect = object.get<ui::RectTransform>()) return rect->screen_rect();
  const engine::Vec2 at = centre(object);
  return {at, at};
}

}  // namespace players
