#include <string>

#include "content/level2_parts.h"
#include "content/step_instruction.h"
#include "level2/LeftMenuLevel2.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"

namespace content::level2_parts {

using engine::GameObject;

namespace {
void line(Scene& s, GameObject& panel, const std::string& words) {
  step_instruction::show_with(s.world, panel, words);
}

GameObject& tool(Scene& s, int step) { return *engine::content_at(s.controller->Tools, step, "Tools"); }
GameObject& page(Scene& s, int tool) { return *engine::content_at(s.pages, tool, "pages"); }
GameObject& part(GameObject& of, const char* name) {
  if (GameObject* found = of.find_child(name)) return *found;
  throw engine::MissingContentError(of.path() + " has no " + name);
}
}  // namespace

// One line a step or tool, shown while its tool or page is out: the line of
// whatever came out last is the one that shows (the drier comes after the brush).
// Each stays within about 40 letters, so it fits the band on one line.
void build_instructions(Scene& s) {
  line(s, *s.controller->StepChoice, "Tap the glowing tool on the left");
  line(s, tool(s, kWash), "Take the bottle to each water spot");
  line(s, tool(s, kTowel), "Pick a towel, then wipe off the drops");
  GameObject& brush_and_drier = tool(s, kBrush);
  line(s, part(brush_and_drier, "Brush"), "Brush the pouch until it shines");
  line(s, part(brush_and_drier, "Drier"), "Hold the drier down to dry the pouch");
  line(s, *s.controller->ToolChoice, "Use every tool on the left to decorate");
  line(s, page(s, kPaint), "Pick a colour, then paint the pouch");
  line(s, page(s, kGlitter), "Pick a glitter, then brush it on");
  line(s, page(s, kPatterns), "Tap a pattern to put it on the pouch");
  line(s, page(s, kStickers), "Tap a sticker, drag it, tap the tick");
  line(s, page(s, kDiamonds), "Tap a diamond, drag it, tap the tick");
  line(s, page(s, kSpray), "Pick a colour, then spray the pouch");
}

}  // namespace content::level2_parts
