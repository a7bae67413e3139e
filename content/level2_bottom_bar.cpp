/*
 * Builds the bar that slides in along the bottom of the screen and, inside it, one page for each
 * row of a small table. The pages are filed by tool number both in the scene and in the bar's own
 * script, so the builders that fill them later look them up by tool. Bar and pages start hidden.
 */
#include <string>

#include "content/level2_art.h"
#include "content/level2_parts.h"
#include "level2/BotomBarLevel2.h"
#include "platform/fx/tweens.h"
#include "platform/ui/scroll_view.h"

namespace content::level2_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
// Shares its x with kBarAt, so the bar slides straight up and down.
constexpr Vec2 kBarAway{kBarAt.x, -720};
constexpr float kPageHeight = 170;

struct Page {
  int tool;
  const char* name;
};
// The placement pages carry their tool, which is told by its object's name.
constexpr Page kPages[] = {
    {kTowel, "TowelPage"}, {kPaint, "PaintPage"}, {kGlitter, "GlitterPage"}, {kPatterns, "PatternPage"},
    {kStickers, "Stickers"}, {kDiamonds, "Diamonds"}, {kSpray, "SprayPage"},
};
}  // namespace

void build_bottom_bar(Scene& s) {
  GameObject& bar = element(s, "BottomBar", *s.menu_layer, kBarAt, kBarSize);
  slide_to(bar, "Open", kBarAt, 0.4f, fx::Ease::out_back);
  slide_to(bar, "Close", kBarAway, 0.35f, fx::Ease::in_back);
  bar.add<ui::ScrollView>();
  s.bar = &bar.add<BotomBarLevel2>();
  s.bar_object = &bar;
  decor(s.world, "Panel", bar, {0, 0}, level2_sprite("bottom_bar.svg"));
  s.menus = &element(s, "Menus", bar, {0, 0}, {0, 0});
  // Sized before the loop, which writes by tool number rather than in table order; a tool with no
  // row in kPages keeps its default entry.
  s.bar->BottomMenu.resize(kTools);
  for (const Page& page : kPages) {
    // Its buttons give the page its width.
    GameObject& o = element(s, page.name, bar, {0, 0}, {0, kPageHeight});
    o.set_active(false);
    s.pages[static_cast<std::size_t>(page.tool)] = &o;
    s.bar->BottomMenu[static_cast<std::size_t>(page.tool)] = o.ref();
  }
  bar.set_active(false);
}

}  // namespace content::level2_parts
