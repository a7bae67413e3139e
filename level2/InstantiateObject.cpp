#include "level2/InstantiateObject.h"

#include <string>

#include "game/GameManager.h"
#include "game/LevelKit.h"
#include "game/LockScheme.h"
#include "game/MyDragScript.h"
#include "level2/ChoiceButtons.h"
#include "level2/FlatTransform.h"
#include "level2/InstantiateOptions.h"
#include "level2/Level2Records.h"
#include "level2/PlacingBounds.h"
#include "platform/engine/checked.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/play_tween.h"
#include "platform/ui/image.h"

void InstantiateObject::on_created() {
  engine::register_instance(*this);
  Done = true;
}

void InstantiateObject::KeyChains(int i) {
  if (lock_scheme::is_free(button(i))) {
    place(i);
    return;
  }
  lock_scheme::ask_for_reward(world(), i, BtnID,
                              RewardUserDelegate::bind(*this, &InstantiateObject::getReward, "getReward"));
}

void InstantiateObject::getReward() {
  lock_scheme::grant(button(BtnID));
  place(BtnID);
}

// A new object, being the point's last child, replaces the one that waits.
void InstantiateObject::place(int i) {
  if (Done) {
    Done = false;
    DestoryAll();
    InstantiateItem(i);
  } else {
    InstantiateItem(i);
    DestoryAll();
  }
}

void InstantiateObject::InstantiateItem(int i) {
  engine::GameObject& point = *InstantiatePoint;
  point.set_active(true);
  bring_to_top(point);
  DisableAnim();
  level2_records::count_first_use(world(), a);
  level2_records::play_cue(world(), 0);
  choice_buttons::select(button(i));
  GameManager& state = level2_records::game_state(world());
  world().log().info(state.LeftDone ? "True" : "False");
  if (state.LeftDone) {
    state.LeftDone = false;
    fx::play_tween(*LeftMenu, "Close");
  }
  // The copy starts hidden like its template; it is shown once it waits at the point.
  engine::GameObject& placed = world().instantiate(*InstantiateObj, nullptr);
  placed.set_local_euler(flat_transform::world_euler(object()));
  auto& picture = placed.child(0).require<ui::Image>();
  picture.sprite = engine::content_at(ObjSprites, i, "ObjSprites");
  picture.set_native_size();
  placed.set_parent(&point, false);
  placed.set_local_position({0, 0, 0});
  placed.require<MyDragScript>().canvas = canvas;
  place_in_view(placed);
  placed.require<InstantiateOptions>().Placer = self<InstantiateObject>();
  placed.set_active(true);
}

// Pictures stack in the order they were placed: a new one's point goes over every
// other tool's point, as a confirmed picture goes over those confirmed before it.
void InstantiateObject::bring_to_top(engine::GameObject& point) {
  if (engine::GameObject* layer = point.parent()) point.set_parent(layer, true);
}

// The picture stays on the pouch and its buttons on the free screen at every zoom
// it may yet take, so neither can be dragged where the player loses them.
ui::Rect InstantiateObject::drag_bounds(const engine::GameObject& placed, const engine::GameObject& area) const {
  const engine::Vec2 at = placed.world_position().xy();
  const float growth = InstantiateOptions::kLargestScale;
  ui::Rect bounds = placing_bounds::positions_inside(placing_bounds::world_box(area),
                                                     placing_bounds::reach_around({&placed.child(0)}, at), growth);
  const engine::GameObject* screen = ControlsArea.get();
  const engine::GameObject* frame = placed.require<InstantiateOptions>().Border.get();
  if (screen && frame) {
    const std::vector<const engine::GameObject*> buttons(frame->children().begin(), frame->children().end());
    bounds = placing_bounds::both(bounds, placing_bounds::positions_inside(placing_bounds::world_box(*screen),
                                                                           placing_bounds::reach_around(buttons, at),
                                                                           growth));
  }
  return bounds;
}

// A new picture comes out as near the pouch's middle as it can without covering
// one placed before it, so the player sees it and need not drag it off the last.
void InstantiateObject::place_in_view(engine::GameObject& placed) const {
  if (PlacingArea.empty()) return;
  const int pouch = level_kit::pouch_number(world());
  const ui::Rect bounds = drag_bounds(placed, *engine::content_at(PlacingArea, pouch, "PlacingArea"));
  auto& drag = placed.require<MyDragScript>();
  drag.X1 = bounds.min.x;
  drag.X2 = bounds.max.x;
  drag.Y1 = bounds.min.y;
  drag.Y2 = bounds.max.y;
  std::vector<ui::Rect> taken;
  if (const engine::GameObject* earlier = engine::content_at(FinalParent, pouch, "FinalParent").get())
    for (const engine::GameObject* picture : earlier->children())
      if (picture->child_count() > 0) taken.push_back(placing_bounds::world_box(picture->child(0)));
  const engine::Vec3 at = placed.world_position();
  const engine::Vec2 spot = placing_bounds::clear_spot(
      bounds, placing_bounds::reach_around({&placed.child(0)}, at.xy()), taken, at.xy());
  placed.set_world_position({spot.x, spot.y, at.z});
}

// Destruction waits for the end of the frame, so the children are counted once, all still there.
void InstantiateObject::DestoryAll() {
  level2_records::play_cue(world(), 0);
  const std::vector<engine::GameObject*> waiting = InstantiatePoint->children();
  for (std::size_t k = 0; k + 1 < waiting.size(); ++k) world().destroy(*waiting[k]);
}

void InstantiateObject::DisableAnim() { choice_buttons::clear(Buttons, true); }

engine::GameObject& InstantiateObject::button(int i) const { return *engine::content_at(Buttons, i, "Buttons"); }
