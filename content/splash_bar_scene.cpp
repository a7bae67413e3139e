/*
 * Lays out a static title screen and hands one moving part, the bar's fill picture, to the
 * SplashScreen component on the canvas.
 */
#include "content/config.h"
#include "content/menu_kit.h"
#include "content/scene_builders.h"
#include "game/SplashScreen.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas.h"

namespace content {

// The title screen whose bar fills in 5 s before the main menu opens.
void build_splash_bar(engine::World& world) {
  engine::GameObject& screen = menu_kit::canvas(world, "Canvas");
  menu_kit::picture(world, "Background", screen, {0, 0}, ui::Canvas::kReference, "menu/background.svg");
  menu_kit::picture(world, "Title", screen, {0, 180}, {1100, 300}, "menu/title.svg");
  menu_kit::caption(world, "TitleText", screen, {0, 196}, {980, 140}, config::kTitle, 110, menu_kit::kWhite).bold = true;
  menu_kit::picture(world, "Pouch", screen, {0, -110}, {300, 260}, "splash/pouch.svg");
  menu_kit::picture(world, "BarBack", screen, {0, -340}, {900, 64}, "splash/bar_back.svg");
  // Shares its centre with BarBack but is 20 units smaller each way, leaving a rim of 10 units all
  // round.
  ui::Image& fill = menu_kit::picture(world, "BarFill", screen, {0, -340}, {880, 44}, "splash/bar_fill.svg");
  // As a filled image the bar is revealed by a horizontal fraction, so its picture is not squeezed
  // as it grows.
  fill.type = ui::ImageType::filled;
  fill.fill_method = ui::FillMethod::horizontal;
  menu_kit::caption(world, "Hint", screen, {0, -430}, {900, 70}, "Threading the needle...", 42);
  screen.add<SplashScreen>().fillBar = fill.self<ui::Image>();
}

}  // namespace content
