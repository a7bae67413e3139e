#include "content/menu_kit.h"
#include "content/scene_builders.h"
#include "game/Loading.h"
#include "game/Rotate.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

namespace content {

// Between any two scenes: a 5 s bar while the medium banner shows.
void build_loading_scene(engine::World& world) {
  engine::GameObject& screen = menu_kit::canvas(world, "Canvas");
  menu_kit::picture(world, "Background", screen, {0, 0}, ui::Canvas::kReference, "loading/background.svg");
  menu_kit::caption(world, "Heading", screen, {0, 400}, {1600, 120}, "Getting your workbench ready", 72).bold = true;
  menu_kit::picture(world, "Spool", screen, {0, 190}, {180, 180}, "loading/spool.svg").object().add<Rotate>();
  ui::Image& back = menu_kit::picture(world, "Progress", screen, {0, -380}, {1000, 64}, "splash/bar_back.svg");
  ui::Image& fill = menu_kit::picture(world, "Fill", back.object(), {0, 0}, {980, 44}, "splash/bar_fill.svg");
  fill.type = ui::ImageType::filled;
  fill.fill_method = ui::FillMethod::horizontal;
  auto& slider = back.object().add<ui::Slider>();
  slider.fill = fill.self<ui::Image>();
  auto& driver = screen.add<Loading>();
  driver.Progress = slider.self<ui::Slider>();
  driver.mine = true;
}

}  // namespace content
