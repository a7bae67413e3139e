// The building blocks the scene builders lay out screens with: a canvas, pictures,
// captions and buttons (picture, label and click actions) in canvas units, and the
// palette the menus share.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace content::menu_kit {

inline constexpr engine::Color kInk{0.33f, 0.2f, 0.45f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};

// A canvas filling the screen; `sort_order` puts overlays above the scenes.
engine::GameObject& canvas(engine::World& world, const std::string& name, engine::GameObject* parent = nullptr,
                           int sort_order = 0);
// A UI element at `at` (anchored to the centre of its parent) of `size` canvas units.
engine::GameObject& element(engine::World& world, const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                            engine::Vec2 size);
// An element showing an art file (path under content/art) at the element's size.
ui::Image& picture(engine::World& world, const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                   engine::Vec2 size, const std::string& art);
ui::Text& caption(engine::World& world, const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                  engine::Vec2 size, const std::string& words, float font_size, engine::Color color = kInk);
// A picture that answers taps (its actions are added to the returned button) and
// sinks a little while pressed; a non-empty `label` is written across it.
ui::Button& button(engine::World& world, const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                   engine::Vec2 size, const std::string& art, const std::string& label);
// Shows `show` and hides `hide`: a panel change.
std::function<void()> switch_panel(engine::GameObject& hide, engine::GameObject& show);

}  // namespace content::menu_kit
