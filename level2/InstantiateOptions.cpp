#include "level2/InstantiateOptions.h"

#include "game/GameManager.h"
#include "game/LevelKit.h"
#include "game/MyDragScript.h"
#include "level2/FlatTransform.h"
#include "level2/InstantiateObject.h"
#include "level2/Level2Records.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/colours.h"
#include "platform/fx/glide.h"
#include "platform/fx/play_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {
constexpr float kZoomSeconds = 0.2f;
constexpr float kOkDimmed = 0.5f;
constexpr std::size_t kOkButton = 1;
}  // namespace

// The target is taken from the scale of this moment, so a press during a zoom adds
// to the size reached so far.
void InstantiateOptions::zoom_by(float step) {
  level2_records::play_cue(world(), 0);
  const engine::Vec3 s = object().local_scale();
  fx::scale_to(object(), {s.x + step, s.y + step, s.z + step}, kZoomSeconds);
}

void InstantiateOptions::ZoomIn() {
  if (i >= kMostSteps) return;
  zoom_by(kZoomStep);
  ++i;
}

void InstantiateOptions::ZoomOut() {
  if (i <= -kMostSteps) return;
  zoom_by(-kZoomStep);
  --i;
}

// The tool that placed this object, not whichever was created last: with stickers
// and diamonds in one scene, each object frees its own tool.
InstantiateObject* InstantiateOptions::placer(const char* action) {
  InstantiateObject* tool = Placer.get();
  if (!tool)
    world().log().warning(std::string(action) + " of '" + object().path() + "' skipped: the tool that placed it is gone");
  return tool;
}

void InstantiateOptions::free_placer(InstantiateObject& tool) {
  level2_records::play_cue(world(), 0);
  fx::play_tween(*tool.LeftMenu, "Open");
  tool.Done = true;
}

void InstantiateOptions::Remove() {
  InstantiateObject* tool = placer("Remove");
  if (!tool) return;
  free_placer(*tool);
  world().destroy(object());
  level2_records::game_state(world()).LeftDone = true;
  tool->InstantiatePoint->set_active(false);
}

void InstantiateOptions::Ok() {
  InstantiateObject* tool = placer("Ok");
  if (!tool) return;
  free_placer(*tool);
  engine::GameObject& placed = object();
  flat_transform::reparent_in_place(placed, *engine::content_at(tool->FinalParent, level_kit::pouch_number(world()), "FinalParent"));
  level2_records::game_state(world()).LeftDone = true;
  placed.child(0).require<ui::Image>().raycast_target = false;
  world().destroy(placed.require<MyDragScript>());
  world().destroy(*Border);
  tool->InstantiatePoint->set_active(false);
}

void InstantiateOptions::on_contact_begin(const engine::Contact& contact) { set_ok_available(contact, true); }

void InstantiateOptions::on_contact_end(const engine::Contact& contact) { set_ok_available(contact, false); }

// Only while the frame exists: a confirmed object has lost it.
void InstantiateOptions::set_ok_available(const engine::Contact& contact, bool available) {
  const engine::GameObject* other = contact.other.get();
  if (!other || other->name() != "InstantiatePoint" || object().child_count() < 2) return;
  engine::GameObject& ok = Border->child(kOkButton);
  ok.require<ui::Image>().color = fx::white(available ? 1 : kOkDimmed);
  ok.require<ui::Button>().set_enabled(available);
}
