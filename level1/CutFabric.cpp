#include "level1/CutFabric.h"

#include "game/MyDragScript.h"
#include "level1/DragFabric.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/animator.h"
#include "platform/fx/tweens.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace {
constexpr std::int32_t kContactsToCut = 99;
constexpr double kCutterAwayAfter = 1.0;
constexpr double kStepDoneAfter = 2.0;
}  // namespace

void CutFabric::on_started() { object().require<physics::Collider>().set_enabled(false); }

void CutFabric::on_contact_begin(const engine::Contact& contact) {
  engine::GameObject& dot = *contact.other;
  if (dot.name() != "Dot" || i >= kContactsToCut) return;
  dot.set_local_scale({1, 1.9f, 1});
  dot.require<ui::Image>().color = Collor;
  // A dot drawn as a ring round a core shows the cut's colour all through.
  if (dot.child_count() > 0) dot.child(0).set_active(false);
  ++i;
  if (i == kContactsToCut) start_routine(EnableAnimator(), "EnableAnimator");
}

// The cutter stops, closes and can no longer be moved; then the piece finishes the step.
engine::Routine CutFabric::EnableAnimator() {
  co_await engine::wait_seconds(kCutterAwayAfter);
  engine::GameObject& blade = object();
  blade.require_at_or_above<fx::Animator>().set_enabled(false);
  blade.require_at_or_above<fx::Tweens>().restart("Close");
  blade.require_at_or_above<ui::CanvasGroup>().blocks_raycasts = true;
  blade.require_at_or_above<MyDragScript>().set_enabled(false);
  co_await engine::wait_seconds(kStepDoneAfter);
  engine::instance_of<DragFabric>(world())->CloseCutFabric();
  world().log().info("CloseCutFabric()");
}
