/*
 * Wears drops away contact by contact. Each contact lowers one drop's alpha; only a drop too faint
 * to fade further raises i and thins the current pouch's dust. When i reaches kDrops, the overlay
 * is destroyed and EnableImage runs on over later frames, closing the page and then reporting the
 * step.
 */
#include "level2/Level2Towel.h"

#include "game/LevelKit.h"
#include "game/MyDragScript.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"
#include "platform/ui/image.h"

using level_kit::component_on;
using level_kit::white;

namespace {
constexpr std::int32_t kDrops = 10;
constexpr float kWipe = 0.1f;
constexpr double kCloseAfter = 0.3;
constexpr double kReportAfter = 1.0;
constexpr int kBrushStep = 2;
}  // namespace

void Level2Towel::on_started() { level_kit::mute_if_sound_off(*this); }

// Drops are told by their tag, not their name.
void Level2Towel::on_contact_begin(const engine::Contact& contact) {
  engine::GameObject* drop = contact.other.get();
  if (!drop || drop->tag() != "WaterDrop") return;
  fx::AudioSource& sound = component_on<fx::AudioSource>(object());
  // A sound that is still playing is left to finish, so quick contacts do not restart it.
  if (!sound.is_playing()) sound.play_once(Clip);
  wipe(*drop);
  if (i == kDrops) {
    world().destroy(dust());
    start_routine(EnableImage(), "EnableImage");
  }
}

// In float arithmetic an opaque drop fades to just under 0.1 in nine contacts
// and goes at the tenth.
void Level2Towel::wipe(engine::GameObject& drop) {
  ui::Image& water = component_on<ui::Image>(drop);
  if (water.color.a > kWipe) {
    water.color = white(water.color.a - kWipe);
    return;
  }
  ++i;
  ui::Image& dirt = component_on<ui::Image>(dust());
  // Ten drops take 0.1 each, so an opaque overlay is all but invisible when the tenth goes.
  dirt.color = white(dirt.color.a - kWipe);
  world().destroy(level_kit::parent_of(drop));
}

engine::Routine Level2Towel::EnableImage() {
  co_await engine::wait_seconds(kCloseAfter);
  component_on<MyDragScript>(object()).set_enabled(false);
  level_kit::play_tween(object(), "Close");
  level_kit::play_tween(*BottomBar, "Close");
  Tick->set_active(true);
  co_await engine::wait_seconds(kReportAfter);
  // No wait follows, so the two calls below still run in this same resumption, after the object is
  // switched off.
  object().set_active(false);
  level_kit::report_step(world(), kBrushStep);
  level_kit::request_interstitial(world());
}

engine::GameObject& Level2Towel::dust() const {
  return *engine::content_at(Dust, level_kit::pouch_number(world()), "Dust");
}
