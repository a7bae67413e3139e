/*
 * Builds the bar that slides in along the bottom, with one page and hint for each entry of kPages.
 * Each page is filed under its tool's number twice, in the scene and in the bar's own BottomMenu,
 * and the two must agree. The bar and its pages start hidden.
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
// Straight below kBarAt. The hint sits highest, 135 above the middle and 60 high, so here it
// reaches up to -555, just under the lower edge (-540) of the 1080-high background.
constexpr Vec2 kBarAway{kBarAt.x, -720};
constexpr Vec2 kBarSize{1300, 200};
constexpr float kPageHeight = 170;

struct Page {
  int tool;
  const char* name;
  const char* hint;
};
// The placement pages carry their tool, which is told by its object's name.
constexpr Page kPages[] = {
    {kTowel, "TowelPage", "Pick a towel, then wipe the drops off"},         {kPaint, "PaintPage", "Pick a colour, then paint with the brush"},
    {kGlitter, "GlitterPage", "Pick a glitter"},   {kPatterns, "PatternPage", "Pick a pattern"},
    {kStickers, "Stickers", "Pick a sticker"},     {kDiamonds, "Diamonds", "Pick a diamond"},
    {kSpray, "SprayPage", "Pick a colour, then spray the pouch"},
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
  // Sized before the loop because pages are stored by tool number, not in table order; each tool
  // in kPages must be below kTools.
  s.bar->BottomMenu.resize(kTools);
  for (const Page& page : kPages) {
    // Its buttons give the page its width.
    GameObject& o = element(s, page.name, bar, {0, 0}, {0, kPageHeight});
    words(s.world, "Hint", o, {0, 135}, {900, 60}, page.hint, 40);
    o.set_active(false);
    s.pages[static_cast<std::size_t>(page.tool)] = &o;
    s.bar->BottomMenu[static_cast<std::size_t>(page.tool)] = o.ref();
  }
  bar.set_active(false);
}

}  // namespace content::level2_parts
