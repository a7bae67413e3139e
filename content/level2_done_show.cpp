#include "content/level2_parts.h"
#include "content/win_show.h"
#include "level2/LeftMenuLevel2.h"
#include "level2/Level2Load.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace content::level2_parts {

using engine::GameObject;

namespace {
// The pouch comes to the middle for its photo, at the size the photo frame holds.
constexpr win_show::Showcase kShowcase{{0, -20}, 0.9f / kPouchGrowth};
constexpr int kPhotoChime = 7;  // the cue of a piece that reached its place

// Shown 2 s after Done: a camera flash and click, the photo frame round the
// decorated pouch (a tap on the photo chimes), and the banner.
GameObject& add_capture(Scene& s, Level2Load& loader) {
  GameObject& capture = element(s, "Capture", *s.show_layer, {0, 0}, ui::Canvas::kReference);
  sound_on_show(s.world, capture, "click.wav");
  win_show::add_flash(s.world, capture);
  ui::Image& frame = win_show::add_photo_frame(s.world, capture, kShowcase);
  frame.raycast_target = true;
  frame.object().add<ui::Button>().add_action("Level2Load.Sound",
                                              [l = loader.self<Level2Load>()] { l->Sound(kPhotoChime); });
  win_show::add_banner(s.world, capture, "What a beautiful pouch!");
  capture.set_active(false);
  return capture;
}

}  // namespace

void build_done_show(Scene& s) {
  win_show::glide_to_showcase(*s.workbench, kShowcase);
  LeftMenuLevel2& menu = *s.controller;
  auto& loader = s.canvas->add<Level2Load>();
  menu.Capture = add_capture(s, loader).ref();
  GameObject& confetti = element(s, "WinParticles", *s.show_layer, {0, 0}, {0, 0});
  for (fx::ParticleSystem* burst : win_show::add_confetti(s.world, confetti, kShowcase))
    menu.WinParticles.push_back(burst->self<fx::ParticleSystem>());
  // Next leads to the main menu, where another pouch can be made.
  menu.Next = win_show::add_next(s.world, *s.show_layer, "Level2", "Make another pouch").ref();
  menu.Case = s.workbench->ref();
  menu.Back = s.back->ref();
  menu.BottomMenu = s.bar_object->ref();
  for (const Case& c : s.cases) {
    menu.Cases.push_back(c.root->ref());
    loader.Cases.push_back(c.root->ref());
  }
}

}  // namespace content::level2_parts
