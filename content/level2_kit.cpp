/*
 * Small builders that the rest of Level 2 is put together from: bare elements, pictures, captions,
 * show sounds, dragging and the buttons of a tool's page. They stack on one another: a picture is
 * an element with an image, a decoration is a picture that ignores taps, and a choice button is
 * made of all three. The scene's canvas must exist before anything is made draggable.
 */
#include <algorithm>
#include <string>

#include "content/level1_art.h"
#include "content/level1_parts.h"
#include "content/level2_parts.h"
#include "content/menu_kit.h"
#include "game/MyDragScript.h"
#include "game/PressFeel.h"
#include "game/SoundSetting.h"
#include "game/rewardVideoCalling.h"
#include "platform/fx/animator.h"
#include "platform/fx/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace content::level2_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
// Tools are kept this far inside the screen's edge (world units: the view is 10 high).
constexpr float kDragLimitX = 8.4f;
// Half the view's height is 5, so this leaves 0.3 at the top and bottom.
constexpr float kDragLimitY = 4.7f;
constexpr float kChoiceScale = 0.76f;  // of the 170-unit round base
constexpr float kChoiceSpacing = 150;
constexpr float kChoiceRow = 1240;  // what the bar's panel holds; longer rows close up
constexpr Vec2 kLockAt{44, -44};
constexpr Vec2 kLockSize{60, 60};
}  // namespace

GameObject& element(Scene& s, const std::string& name, GameObject& parent, Vec2 at, Vec2 size) {
  return kit::element(s.world, name, parent, at, size);
}

// The scale goes into the rectangle's size, not the transform, so children don't inherit it and
// need their own.
ui::Image& art(Scene& s, const std::string& name, GameObject& parent, Vec2 at, const ui::Sprite& sprite,
               float scale) {
  auto& image = element(s, name, parent, at, sprite.native_size * scale).add<ui::Image>();
  image.sprite = sprite;
  return image;
}

// Taps pass through to whatever lies beneath, such as the button it decorates.
ui::Image& decor(Scene& s, const std::string& name, GameObject& parent, Vec2 at, const ui::Sprite& sprite,
                 float scale) {
  ui::Image& image = art(s, name, parent, at, sprite, scale);
  image.raycast_target = false;
  return image;
}

void words(Scene& s, const std::string& name, GameObject& parent, Vec2 at, Vec2 size, const std::string& text,
           float font_size) {
  ui::Text& t = kit::caption(s.world, name, parent, at, size, text, font_size, kit::kWhite);
  t.bold = true;
  t.outline = {0.33f, 0.2f, 0.45f, 0.85f};
}

// Plays each time the object is switched on. The mute is read once, here, from the sound setting
// as it stands at building.
void sound_on_show(Scene& s, GameObject& o, const std::string& file) {
  auto& source = level1_parts::audio(o, file, false);
  source.play_on_enable = true;
  source.mute = sound_setting::is_off(s.world);
}

void draggable(Scene& s, GameObject& o) {
  o.add<ui::CanvasGroup>();
  auto& drag = o.add<MyDragScript>();
  drag.canvas = s.canvas->find<ui::Canvas>();
  drag.ClampType = Clamping::Clamp;
  drag.X1 = -kDragLimitX;
  drag.X2 = kDragLimitX;
  drag.Y1 = -kDragLimitY;
  drag.Y2 = kDragLimitY;
  drag.Position = OnUpPosition::CurrentPosition;
}

// Call it once for each slot from 0 to count - 1, with the same count for the whole page, since
// every call works out the spacing and sets the page's width from it. The button gets no action
// here; the caller adds one.
GameObject& choice_button(Scene& s, GameObject& page, const std::string& name, int slot, int count,
                          const ui::Sprite& look, float look_scale, int lock_id) {
  // Four buttons keep the full 150 and sit at -225, -75, 75 and 225. Ten get 124 each, from -558
  // to 558, and their pictures shrink by the same ratio, about 0.83.
  const float spacing = std::min(kChoiceSpacing, kChoiceRow / static_cast<float>(count));
  const float fit = spacing / kChoiceSpacing;
  const float x = spacing * (static_cast<float>(slot) - static_cast<float>(count - 1) / 2.0f);
  auto& page_rect = *page.get<ui::RectTransform>();
  page_rect.set_size({spacing * static_cast<float>(count), page_rect.size.y});
  GameObject& button = art(s, name, page, {x, 0}, level1_sprite("step_button.svg"), kChoiceScale * fit).object();
  decor(s, "Selected", button, {0, 0}, level1_sprite("step_button_glow.svg"), kChoiceScale * fit)
      .object()
      .set_active(false);
  // The menus put the look back to its plain size, so the look's picture is what fits.
  GameObject& holder = element(s, "Look", button, {0, 0}, {0, 0});
  decor(s, "Picture", holder, {0, 0}, look, look_scale * fit);
  // This must come before the lines below, which look up the holder's Animator and switch it off.
  level1_parts::pulse(holder, 0.1f, 1.5f);
  // Only the chosen item pulses; the menus start the pulse with the choice.
  holder.get<fx::Animator>()->set_enabled(false);
  button.add<ui::Button>();
  button.add<PressFeel>();
  // A lock_id of 0 leaves the button free: no badge, no ad script and no entry in the lockable
  // list.
  if (lock_id > 0) {
    ui::Image& badge_picture = kit::picture(s.world, "Lock", button, kLockAt, kLockSize, "menu/lock_badge.svg");
    badge_picture.raycast_target = false;
    auto& badge = button.add<rewardVideoCalling>();
    badge.rewardIcon = badge_picture.object().ref();
    badge.ID = lock_id;
    s.lockable.push_back(&button);
  }
  return button;
}

}  // namespace content::level2_parts
