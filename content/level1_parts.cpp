/*
 * Forwards the part builders' calls to the shared makers, supplying the scene's world and, for
 * pictures, turning a bare file name into a Level 1 sprite.
 */
#include "content/level1_art.h"
#include "content/level1_parts.h"
#include "content/menu_kit.h"

namespace content::level1_parts {

using engine::GameObject;
using engine::Vec2;

GameObject& element(Scene& s, const std::string& name, GameObject& parent, Vec2 at, Vec2 size) {
  return menu_kit::element(s.world, name, parent, at, size);
}

ui::Image& art(Scene& s, const std::string& name, GameObject& parent, Vec2 at, const std::string& file, float scale) {
  // The qualifier is needed: this function's own name hides scene_kit's, despite the header's
  // using-directive.
  return scene_kit::art(s.world, name, parent, at, level1_sprite(file), scale);
}

ui::Image& decor(Scene& s, const std::string& name, GameObject& parent, Vec2 at, const std::string& file,
                 float scale) {
  return scene_kit::decor(s.world, name, parent, at, level1_sprite(file), scale);
}

}  // namespace content::level1_parts
