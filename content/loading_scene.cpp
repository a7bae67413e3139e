#include "content/menu_kit.h"
#include "content/scene_builders.h"
#include "game/Loading.h"
#include "game/Rotate.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

namespace content {

// Between any two scenes: a 5 s bar while the medium banner shows. The medium
// rectangle is shown in the middle of the phone's screen, over the game, with
// the small banners below: on every phone shape it leaves the game's top band
// clear (the top 140 reference pixels of a portrait phone's game, the top 190 of
// a landscape one's), so the title and the bar share that band, and the turning
// spool sits at the right, beside the rectangle on a landscape screen.
void build_loading_scene(engine::World& world) {
  engine::GameObject& screen = menu_kit::canvas(world, "Canvas");
  menu_kit::picture(world, "Background", screen, {0, 0}, ui::Canvas::kReference, "loading/background.svg");
  menu_kit::caption(world, "Heading", screen, {0, 499}, {1600, 70}, "Getting your workbench ready", 56).bold = true;
  menu_kit::picture(world, "Spool", screen, {740, 0}, {180, 180}, "loading/spool.svg").object().add<Rotate>();
  ui::Image& back = menu_kit::picture(world, "Progress", screen, {0, 432}, {1000, 40}, "splash/bar_back.svg");
  ui::Image& fill = menu_kit::picture(world, "Fill", back.object(), {0, 0}, {980, 26}, "splash/bar_fill.svg");
  fill.type = ui::ImageType::filled;
  fill.fill_method = ui::FillMethod::horizontal;
  auto& slider = back.object().add<ui::Slider>();
  slider.fill = fill.self<ui::Image>();
  auto& driver = screen.add<Loading>();
  driver.Progress = slider.self<ui::Slider>();
  driver.mine = true;
}

}  // namespace content
