// What both levels' finishing shows are made of: the pouch gliding to the middle
// for its photo, the camera flash, the photo frame and the banner that come with
// the photo, the mixed confetti with a burst of stars, and the Next button.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"

namespace content::win_show {

// Where the pouch comes for its photo (on the canvas) and its size there.
struct Showcase {
  engine::Vec2 at;
  float scale;
};

// The workbench's "Done" tweens, gliding the pouch to the showcase.
void glide_to_showcase(engine::GameObject& workbench, Showcase showcase);
// A white sheet over the screen that fades at once, each time `capture` is shown.
void add_flash(engine::World& world, engine::GameObject& capture);
// The frame round the photo of the showcased pouch; it settles with a snap.
ui::Image& add_photo_frame(engine::World& world, engine::GameObject& capture, Showcase showcase);
// The banner with `text`, growing in with the level-finished sound after the photo.
void add_banner(engine::World& world, engine::GameObject& capture, const std::string& text);
// Strips, dots, squares and stars thrown from the top corners and the middle, and
// stars bursting out of the showcased pouch: the particle systems the show starts.
std::vector<fx::ParticleSystem*> add_confetti(engine::World& world, engine::GameObject& parent, Showcase showcase);
// The button that ends the show, hidden until then: on to the main menu (the
// button's name tells the menu where the player comes from); a non-empty `label`
// under it says what waits there.
engine::GameObject& add_next(engine::World& world, engine::GameObject& show_layer, const std::string& name,
                             const std::string& label);

}  // namespace content::win_show
