#include <string>

#include "content/level1_parts.h"
#include "content/win_show.h"
#include "level1/LeftMenuButtons.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace content::level1_parts {

using engine::GameObject;

namespace {
// The pouch comes to the middle for its photo.
constexpr win_show::Showcase kShowcase{{0, -40}, 0.92f};

// Shown 2 s after Done: a camera flash and click, the photo frame around the
// pouch, and the banner.
GameObject& add_capture(Scene& s) {
  GameObject& capture = element(s, "Capture", *s.show_layer, {0, 0}, ui::Canvas::kReference);
  sound_on_show(s.world, capture, "click.wav");
  win_show::add_flash(s.world, capture);
  win_show::add_photo_frame(s.world, capture, kShowcase);
  win_show::add_banner(s.world, capture, "Your pouch is ready!");
  capture.set_active(false);
  return capture;
}

}  // namespace

void build_done_show(Scene& s) {
  win_show::glide_to_showcase(*s.workbench, kShowcase);
  LeftMenuButtons& menu = *s.controller;
  menu.Capture = add_capture(s).ref();
  GameObject& confetti = element(s, "WinParticles", *s.show_layer, {0, 0}, {0, 0});
  for (fx::ParticleSystem* burst : win_show::add_confetti(s.world, confetti, kShowcase))
    menu.WinParticles.push_back(burst->self<fx::ParticleSystem>());
  // Next leads to the main menu, which then offers the pouch for decorating.
  menu.Next = win_show::add_next(s.world, *s.show_layer, "Level1", "Decorate a pouch").ref();
  menu.Case = s.workbench->ref();
  menu.Back = s.back->ref();
  for (const WorkArea& area : s.areas) menu.Cases.push_back(area.root->ref());
  for (GameObject* tool : s.tools) menu.Tools.push_back(tool->ref());
  menu.Fabric = s.cutting_area->ref();
}

}  // namespace content::level1_parts
