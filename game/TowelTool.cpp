#include "game/TowelTool.h"

#include "game/LevelKit.h"
#include "game/MyDragScript.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/colours.h"
#include "platform/fx/play_tween.h"
#include "platform/ui/image.h"

namespace level_kit {

namespace {
constexpr std::int32_t kDrops = 10;
constexpr float kWipe = 0.1f;
constexpr double kCloseAfter = 0.3;
constexpr double kReportAfter = 1.0;
}  // namespace

void TowelTool::on_started() {
  mute_if_sound_off(*this);
  on_towel_out();
}

// Drops are told by their tag, not their name; a contact whose other side is
// already gone has nothing left to wipe.
void TowelTool::on_contact_begin(const engine::Contact& contact) {
  engine::GameObject* drop = contact.other.get();
  if (!drop || drop->tag() != "WaterDrop") return;
  fx::AudioSource& sound = object().require<fx::AudioSource>();
  if (!sound.is_playing()) sound.play_once(Clip);
  wipe(*drop);
  if (i == kDrops) {
    leave_the_rest_of_the_dirt();
    start_routine(EnableImage(), "EnableImage");
  }
}

// In float arithmetic an opaque drop fades to just under 0.1 in nine contacts
// and goes at the tenth.
void TowelTool::wipe(engine::GameObject& drop) {
  ui::Image& water = drop.require<ui::Image>();
  if (water.color.a > kWipe) {
    water.color = fx::white(water.color.a - kWipe);
    return;
  }
  ++i;
  ui::Image& dirt = dust().require<ui::Image>();
  dirt.color = fx::white(dirt.color.a - DirtTaken / kDrops);
  world().destroy(drop.require_parent());
}

// Set exactly, not left to ten float steps, so the brush's dirt starts just as
// faint as the towel leaves it.
void TowelTool::leave_the_rest_of_the_dirt() {
  if (DirtTaken >= 1) {
    world().destroy(dust());
    return;
  }
  dust().require<ui::Image>().color = fx::white(1 - DirtTaken);
}

engine::Routine TowelTool::EnableImage() {
  co_await engine::wait_seconds(kCloseAfter);
  object().require<MyDragScript>().set_enabled(false);
  fx::play_tween(object(), "Close");
  fx::play_tween(*BottomBar, "Close");
  Tick->set_active(true);
  co_await engine::wait_seconds(kReportAfter);
  object().set_active(false);
  report_step(world(), step_when_dry_);
  on_step_reported();
}

engine::GameObject& TowelTool::dust() const { return *engine::content_at(Dust, pouch_number(world()), "Dust"); }

}  // namespace level_kit
