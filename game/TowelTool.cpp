#include "game/TowelTool.h"

#include "game/LevelKit.h"
#include "game/MyDragScript.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"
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
  fx::AudioSource& sound = component_on<fx::AudioSource>(object());
  if (!sound.is_playing()) sound.play_once(Clip);
  wipe(*drop);
  if (i == kDrops) {
    world().destroy(dust());
    start_routine(EnableImage(), "EnableImage");
  }
}

// In float arithmetic an opaque drop fades to just under 0.1 in nine contacts
// and goes at the tenth.
void TowelTool::wipe(engine::GameObject& drop) {
  ui::Image& water = component_on<ui::Image>(drop);
  if (water.color.a > kWipe) {
    water.color = white(water.color.a - kWipe);
    return;
  }
  ++i;
  ui::Image& dirt = component_on<ui::Image>(dust());
  dirt.color = white(dirt.color.a - kWipe);
  world().destroy(parent_of(drop));
}

engine::Routine TowelTool::EnableImage() {
  co_await engine::wait_seconds(kCloseAfter);
  component_on<MyDragScript>(object()).set_enabled(false);
  play_tween(object(), "Close");
  play_tween(*BottomBar, "Close");
  Tick->set_active(true);
  co_await engine::wait_seconds(kReportAfter);
  object().set_active(false);
  report_step(world(), step_when_dry_);
  on_step_reported();
}

engine::GameObject& TowelTool::dust() const { return *engine::content_at(Dust, pouch_number(world()), "Dust"); }

}  // namespace level_kit
