/*
 * Swaps the visible page, points the scroll view at it and, through a short routine, sets the left
 * menu's check flag again.
 */
#include "level2/BotomBarLevel2.h"

#include "level2/LeftMenuLevel2.h"
#include "level2/Level2Records.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/scroll_view.h"

namespace {
constexpr double kAcceptAgainAfter = 0.5;
}

void BotomBarLevel2::ChangeMenu(int i) {
  // Hiding comes before showing, so choosing the current page again leaves it visible.
  if (first) engine::content_at(BottomMenu, previous, "BottomMenu")->set_active(false);
  level2_records::play_cue(world(), j.next());
  first = true;
  engine::GameObject& page = *engine::content_at(BottomMenu, i, "BottomMenu");
  page.set_active(true);
  object().require<ui::ScrollView>().content = page.ref();
  previous = i;
  start_routine(Change(i), "Change");
}

engine::Routine BotomBarLevel2::Change(int) {
  co_await engine::wait_seconds(kAcceptAgainAfter);
  // For a decorating press, Click() cleared this flag a second before ChangeMenu(), so presses are
  // refused for 1.5 s.
  engine::instance_of<LeftMenuLevel2>(world())->check = true;
}
