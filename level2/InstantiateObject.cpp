#include "level2/InstantiateObject.h"

#include <array>
#include <string>

#include "game/GameManager.h"
#include "game/LockScheme.h"
#include "game/MyDragScript.h"
#include "level2/ChoiceButtons.h"
#include "level2/FlatTransform.h"
#include "level2/InstantiateOptions.h"
#include "level2/Level2Records.h"
#include "platform/engine/checked.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/play_tween.h"
#include "platform/ui/image.h"

namespace {
// How far a placed object may be dragged, by the name of the tool that placed it.
struct DragBounds {
  const char* tool;
  float x1, x2, y1, y2;
};
constexpr std::array<DragBounds, 2> kDragBounds = {{
    {"Diamonds", -0.8f, 1.0f, -2.2f, 2.2f},
    {"Stickers", -0.5f, 0.8f, -2.2f, 2.2f},
}};
}  // namespace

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
  limit_drag(placed);
  placed.require<InstantiateOptions>().Placer = self<InstantiateObject>();
  placed.set_active(true);
}

void InstantiateObject::limit_drag(engine::GameObject& placed) const {
  for (const DragBounds& bounds : kDragBounds) {
    if (object().name() != bounds.tool) continue;
    auto& drag = placed.require<MyDragScript>();
    drag.X1 = bounds.x1;
    drag.X2 = bounds.x2;
    drag.Y1 = bounds.y1;
    drag.Y2 = bounds.y2;
  }
}

// Destruction waits for the end of the frame, so the children are counted once, all still there.
void InstantiateObject::DestoryAll() {
  level2_records::play_cue(world(), 0);
  const std::vector<engine::GameObject*> waiting = InstantiatePoint->children();
  for (std::size_t k = 0; k + 1 < waiting.size(); ++k) world().destroy(*waiting[k]);
}

void InstantiateObject::DisableAnim() { choice_buttons::clear(Buttons, true); }

engine::GameObject& InstantiateObject::button(int i) const { return *engine::content_at(Buttons, i, "Buttons"); }
