/*
 * Makes the canvases, pictures, captions and buttons that the scene builders place. The helpers
 * stack: a picture or caption is an element with one more component, and a button is a picture
 * with an optional label. The returned references point to components or objects living in the
 * world, so callers adjust them in place.
 */
#include "content/menu_kit.h"

#include "platform/ui/press_feel.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace content::menu_kit {

using engine::GameObject;
using engine::Vec2;
using engine::World;

GameObject& canvas(World& world, const std::string& name, GameObject* parent, int sort_order) {
  GameObject& o = world.create_object(name, parent);
  o.add<ui::RectTransform>().size = ui::Canvas::kReference;
  o.add<ui::Canvas>().sort_order = sort_order;
  return o;
}

GameObject& element(World& world, const std::string& name, GameObject& parent, Vec2 at, Vec2 size) {
  GameObject& o = world.create_object(name, &parent);
  auto& rect = o.add<ui::RectTransform>();
  rect.size = size;
  rect.set_anchored_position(at);
  return o;
}

ui::Image& picture(World& world, const std::string& name, GameObject& parent, Vec2 at, Vec2 size,
                   const std::string& art) {
  auto& image = element(world, name, parent, at, size).add<ui::Image>();
  image.sprite = {art, size};
  return image;
}

ui::Text& caption(World& world, const std::string& name, GameObject& parent, Vec2 at, Vec2 size,
                  const std::string& words, float font_size, engine::Color color) {
  auto& text = element(world, name, parent, at, size).add<ui::Text>();
  text.text = words;
  text.font_size = font_size;
  text.color = color;
  return text;
}

ui::Button& button(World& world, const std::string& name, GameObject& parent, Vec2 at, Vec2 size,
                   const std::string& art, const std::string& label) {
  GameObject& o = picture(world, name, parent, at, size, art).object();
  if (!label.empty()) {
    // The label box is 12 narrower on each side and 8 shorter at top and bottom, and the font
    // follows the height: a 110-high button gets 110 * 0.36 = 39.6.
    ui::Text& text = caption(world, "Label", o, {0, 4}, {size.x - 24, size.y - 16}, label, size.y * 0.36f, kWhite);
    text.bold = true;
    text.outline = {0.33f, 0.2f, 0.45f, 0.6f};
  }
  ui::Button& made = o.add<ui::Button>();
  o.add<ui::PressFeel>();
  return made;
}

std::function<void()> switch_panel(GameObject& hide, GameObject& show) {
  // Captures refs by value because the action runs after the parameters are gone.
  return [hide = hide.ref(), show = show.ref()] {
    hide->set_active(false);
    show->set_active(true);
  };
}

}  // namespace content::menu_kit
