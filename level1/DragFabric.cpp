#include "level1/DragFabric.h"

#include "game/LevelKit.h"
#include "game/MyDragScript.h"
#include "game/SoundManager.h"
#include "level1/Fabrics.h"
#include "level1/LeftMenuButtons.h"
#include "platform/engine/checked.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/image.h"

using level_kit::component_on;

namespace {
constexpr double kCutterAfter = 1.0;
}

void DragFabric::on_created() { engine::register_instance(*this); }

void DragFabric::on_started() { cutter().set_active(false); }

// The piece snaps onto the mat and switches itself off, so it lands only once.
void DragFabric::on_contact_begin(const engine::Contact& contact) {
  engine::GameObject& mat = *contact.other;
  if (mat.name() != "CutFabric") return;
  engine::instance_of<SoundManager>(world())->PlaySound(7);
  component_on<ui::Image>(mat).color = level_kit::white(1);
  component_on<ui::Image>(object()).set_enabled(false);
  component_on<MyDragScript>(object()).set_enabled(false);
  component_on<physics::BoxCollider>(object()).set_enabled(false);
  object().set_local_position({0, 0, 0});
  start_routine(EnableCutter(), "EnableCutter");
}

engine::Routine DragFabric::EnableCutter() {
  co_await engine::wait_seconds(kCutterAfter);
  engine::GameObject& tool = cutter();
  tool.set_active(true);
  level_kit::play_tween(tool, "Open");
}

void DragFabric::CloseCutFabric() {
  ui::Image& piece = component_on<ui::Image>(object());
  piece.sprite = engine::content_at(CutFabric, level_kit::level_number(world()), "CutFabric");
  piece.set_enabled(true);
  level_kit::play_tween(object(), "Close");
  engine::content_at(engine::instance_of<LeftMenuButtons>(world())->Cases, level_kit::pouch_number(world()), "Cases")->child(2).set_active(false);
  engine::instance_of<Fabrics>(world())->ChangePouchFabric();
  Tick->set_active(true);
  level_kit::report_step(world(), 3);
  level_kit::request_interstitial(world());
}

engine::GameObject& DragFabric::cutter() const { return level_kit::parent_of(object()).child(1); }
