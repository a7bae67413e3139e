#include "game/LevelKit.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "ads/adsManager.h"
#include "game/BrushEnding.h"
#include "game/GameManager.h"
#include "game/SoundSetting.h"
#include "game/StepController.h"
#include "platform/engine/instance.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/tweens.h"
#include "platform/ui/canvas.h"

namespace level_kit {

namespace {
std::string readable(const char* mangled) {
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = (status == 0 && name) ? name : mangled;
  std::free(name);
  return out;
}
}  // namespace

void throw_missing(const engine::GameObject& object, const char* what) {
  throw std::logic_error("'" + object.path() + "' has no " + readable(what));
}

engine::GameObject& parent_of(const engine::GameObject& object) {
  if (engine::GameObject* parent = object.parent()) return *parent;
  throw std::logic_error("'" + object.path() + "' has no parent");
}

fx::Tweens& tweens_on(const engine::GameObject& object) { return component_on<fx::Tweens>(object); }

void play_tween(engine::GameObject& object, const std::string& id) { tweens_on(object).restart(id); }

int pouch_number(engine::World& world) { return engine::instance_of<GameManager>(world)->PouchNumber; }

int level_number(engine::World& world) { return engine::instance_of<GameManager>(world)->LevelNumber; }

void report_step(engine::World& world, int step) { engine::instance_of<StepController>(world)->report_step(step); }

void StepController::register_as_step_controller() { engine::register_instance(*this); }

void BrushEnding::register_as_level_brush() { engine::register_instance(*this); }

BrushEnding& level_brush(engine::World& world) {
  if (BrushEnding* brush = engine::instance_of<BrushEnding>(world).get()) return *brush;
  throw std::logic_error("no brush has been created in this level");
}

void request_interstitial(engine::World& world) {
  if (adsManager* overlay = engine::instance_of<adsManager>(world).get()) overlay->showInterstitial_Pause(false);
}

void mute_if_sound_off(engine::Component& tool) {
  if (sound_setting::is_off(tool.world())) component_on<fx::AudioSource>(tool.object()).set_mute(true);
}

engine::Vec3 finger_on_canvas_plane(const ui::Canvas& canvas) {
  return canvas.canvas_to_world(canvas.screen_to_canvas(canvas.world().input().finger_position()));
}

void jump_to_finger(engine::GameObject& tool, const ui::Canvas& canvas) {
  const engine::Vec3 point = finger_on_canvas_plane(canvas);
  tool.set_world_position({point.x, point.y, tool.world_position().z});
}

}  // namespace level_kit
