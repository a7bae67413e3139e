#include <algorithm>
#include <string>

#include "content/level1_art.h"
#include "content/level2_parts.h"
#include "content/menu_kit.h"
#include "platform/ui/press_feel.h"
#include "game/rewardVideoCalling.h"
#include "platform/fx/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace content::level2_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr float kChoiceScale = 0.76f;  // of the 170-unit round base
constexpr float kChoiceSpacing = 150;
constexpr float kChoiceRow = 1240;  // what the bar's panel holds; longer rows close up
constexpr Vec2 kLockAt{44, -44};
constexpr Vec2 kLockSize{60, 60};
}  // namespace

GameObject& element(Scene& s, const std::string& name, GameObject& parent, Vec2 at, Vec2 size) {
  return menu_kit::element(s.world, name, parent, at, size);
}

GameObject& choice_button(Scene& s, GameObject& page, const std::string& name, int slot, int count,
                          const ui::Sprite& look, float look_scale, int lock_id) {
  const float spacing = std::min(kChoiceSpacing, kChoiceRow / static_cast<float>(count));
  const float fit = spacing / kChoiceSpacing;
  const float x = spacing * (static_cast<float>(slot) - static_cast<float>(count - 1) / 2.0f);
  auto& page_rect = *page.get<ui::RectTransform>();
  page_rect.set_size({spacing * static_cast<float>(count), page_rect.size.y});
  GameObject& button = art(s.world, name, page, {x, 0}, level1_sprite("step_button.svg"), kChoiceScale * fit).object();
  decor(s.world, "Selected", button, {0, 0}, level1_sprite("step_button_glow.svg"), kChoiceScale * fit)
      .object()
      .set_active(false);
  // The menus put the look back to its plain size, so the look's picture is what fits.
  GameObject& holder = element(s, "Look", button, {0, 0}, {0, 0});
  decor(s.world, "Picture", holder, {0, 0}, look, look_scale * fit);
  pulse(holder, 0.1f, 1.5f);
  // Only the chosen item pulses; the menus start the pulse with the choice.
  holder.get<fx::Animator>()->set_enabled(false);
  button.add<ui::Button>();
  button.add<ui::PressFeel>();
  if (lock_id > 0) {
    ui::Image& badge_picture = menu_kit::picture(s.world, "Lock", button, kLockAt, kLockSize, "menu/lock_badge.svg");
    badge_picture.raycast_target = false;
    auto& badge = button.add<rewardVideoCalling>();
    badge.rewardIcon = badge_picture.object().ref();
    badge.ID = lock_id;
    s.lockable.push_back(&button);
  }
  return button;
}

}  // namespace content::level2_parts
