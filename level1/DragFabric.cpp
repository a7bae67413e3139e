/*
 * Takes the fabric piece from landing on the mat to being put away. A contact with the mat hides
 * the piece and freezes it, and a second later the cutter comes out. CloseCutFabric() then shows
 * the same object again with the cut sprite, hands the new look to Fabrics and reports step 3.
 * Both delays run as routines on this component.
 */
#include "level1/DragFabric.h"

#include "ads/adsManager.h"
#include "game/LevelKit.h"
#include "game/MyDragScript.h"
#include "game/SoundManager.h"
#include "level1/Fabrics.h"
#include "level1/LeftMenuButtons.h"
#include "platform/engine/checked.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/colours.h"
#include "platform/fx/play_tween.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/image.h"

namespace {
constexpr double kCutterAfter = 1.0;
constexpr double kFadedAfter = 1.0;  // the piece's fade onto the pouch
}

void DragFabric::on_created() { engine::register_instance(*this); }

void DragFabric::on_started() { cutter().set_active(false); }

// The piece snaps onto the mat and switches itself off, so it lands only once.
void DragFabric::on_contact_begin(const engine::Contact& contact) {
  engine::GameObject& mat = *contact.other;
  if (mat.name() != "CutFabric") return;
  engine::instance_of<SoundManager>(world())->PlaySound(7);
  mat.require<ui::Image>().color = fx::white(1);
  object().require<ui::Image>().set_enabled(false);
  object().require<MyDragScript>().set_enabled(false);
  object().require<physics::BoxCollider>().set_enabled(false);
  // The reset happens while the image is off; CloseCutFabric() later shows the cut piece from this
  // spot.
  object().set_local_position({0, 0, 0});
  start_routine(EnableCutter(), "EnableCutter");
}

engine::Routine DragFabric::EnableCutter() {
  co_await engine::wait_seconds(kCutterAfter);
  engine::GameObject& tool = cutter();
  tool.set_active(true);
  fx::play_tween(tool, "Open");
}

void DragFabric::CloseCutFabric() {
  ui::Image& piece = object().require<ui::Image>();
  piece.sprite = engine::content_at(CutFabric, level_kit::level_number(world()), "CutFabric");
  piece.set_enabled(true);
  fx::play_tween(object(), "Close");
  // Child 2 of the pouch's work area is the panel that the first glue pass opened.
  engine::content_at(engine::instance_of<LeftMenuButtons>(world())->Cases, level_kit::pouch_number(world()), "Cases")->child(2).set_active(false);
  engine::instance_of<Fabrics>(world())->ChangePouchFabric();
  Tick->set_active(true);
  level_kit::report_step(world(), 3);
  request_interstitial(world());
  start_routine(PutAway(), "PutAway");
}

// The piece and the cutter (the cut tool's children) go with their step, and
// their instruction lines with them.
engine::Routine DragFabric::PutAway() {
  // The wait covers the closing tween; hiding the parent at once would cut the fade short.
  co_await engine::wait_seconds(kFadedAfter);
  object().require_parent().set_active(false);
}

engine::GameObject& DragFabric::cutter() const { return object().require_parent().child(1); }
