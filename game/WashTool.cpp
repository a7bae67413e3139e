#include "game/WashTool.h"

#include "game/LevelKit.h"
#include "game/MyDragScript.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/play_tween.h"
#include "platform/physics/box_collider.h"

namespace level_kit {

namespace {
constexpr std::int32_t kSpots = 10;
constexpr float kDropScale = 0.3f;
constexpr double kNextSpotAfter = 0.3;
constexpr double kCloseAfter = 0.5;
constexpr double kReportAfter = 1.0;
}  // namespace

void WashTool::on_started() {
  mute_if_sound_off(*this);
  spots().set_active(true);
}

// A contact whose other side is already gone has nothing left to wash.
void WashTool::on_contact_begin(const engine::Contact& contact) {
  engine::GameObject* spot = contact.other.get();
  if (!spot || spot->name() != "Water") return;
  object().require<fx::AudioSource>().play_once(spot_clip());
  spots().child(static_cast<std::size_t>(i)).child(0).set_active(false);
  place_drop(*spot);
  ++i;
  fx::play_tween(object().child(0), "Pump");
  start_routine(EnableImage(), "EnableImage");
  // A washed spot counts once.
  world().destroy(spot->require<physics::BoxCollider>());
}

// The template is kept hidden out of play, so the copy is shown.
void WashTool::place_drop(engine::GameObject& spot) {
  engine::GameObject& drop = world().instantiate(*Drop, &spot);
  drop.set_world_position(spot.world_position());
  drop.set_local_scale({kDropScale, kDropScale, kDropScale});
  drop.set_active(true);
}

// The next spot comes into view a moment after the last contact, so one sweep
// cannot wash two spots and only one routine sees the tenth.
engine::Routine WashTool::EnableImage() {
  co_await engine::wait_seconds(kNextSpotAfter);
  if (i != kSpots) {
    spots().child(static_cast<std::size_t>(i)).set_active(true);
    co_return;
  }
  co_await engine::wait_seconds(kCloseAfter);
  object().require<MyDragScript>().set_enabled(false);
  fx::play_tween(object(), "Close");
  co_await engine::wait_seconds(kReportAfter);
  Tick->set_active(true);
  object().set_active(false);
  report_step(world(), step_when_washed_);
}

engine::GameObject& WashTool::spots() const { return *engine::content_at(Water, pouch_number(world()), "Water"); }

}  // namespace level_kit
