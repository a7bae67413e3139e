// Building blocks for tests of the levels' tools: tween components whose tweens a
// test can see played, audio sources with a clip, and menu buttons built the way
// both levels' menus build them (child 0 the marker, child 1 a pulsing highlight).
#pragma once

#include <initializer_list>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/animator.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace testing_support {

// A tween component whose tweens with these ids run for `seconds` and leave the
// object as it is, so a test can see which were played.
inline fx::Tweens& add_tweens(engine::GameObject& object, std::initializer_list<const char*> ids,
                              float seconds = 0.5f) {
  auto& tweens = object.add<fx::Tweens>();
  const engine::Vec3 scale = object.local_scale();
  for (const char* id : ids) tweens.add(fx::Tween::scale(id, scale, scale, seconds));
  return tweens;
}

inline bool playing(const engine::GameObject& object, const std::string& id) {
  const auto* tweens = object.get<fx::Tweens>();
  return tweens && tweens->is_playing(id);
}

inline fx::AudioSource& add_audio(engine::GameObject& object, const std::string& clip, bool loop = false) {
  auto& source = object.add<fx::AudioSource>();
  source.clip = {clip, 1.0};
  source.loop = loop;
  return source;
}

inline engine::GameObject& add_step_button(engine::World& world, const std::string& name,
                                           engine::GameObject& parent) {
  engine::GameObject& button = world.create_object(name, &parent);
  button.add<ui::Image>();
  button.add<ui::Button>();
  world.create_object("Marker", &button).set_active(false);
  engine::GameObject& hint = world.create_object("Hint", &button);
  hint.add<fx::Animator>().add_state({"pulse", fx::ClipKind::pulse, 0.1f, 1, {}, true});
  return button;
}

}  // namespace testing_support
