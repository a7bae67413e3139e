#include <string>

#include "content/level1_parts.h"
#include "content/step_instruction.h"
#include "level1/LeftMenuButtons.h"
#include "platform/engine/checked.h"

namespace content::level1_parts {

using engine::GameObject;

namespace {
void line(Scene& s, GameObject& panel, const std::string& words) {
  step_instruction::show_with(s.world, panel, words);
}

// Each keychain and sticker is out, waiting to be carried, until it lands on its spot.
void line_for_each_item(Scene& s, GameObject& container, const std::string& words) {
  for (GameObject* item : container.children()) line(s, *item, words);
}
}  // namespace

// One line a gesture, shown while the tool or picture of that gesture is out: the
// line of whatever came out last is the one that shows.
void build_instructions(Scene& s) {
  const WorkArea& area = engine::content_at(s.areas, s.pouch, "work areas");
  line(s, *s.tools[0], "Carry the bottle's nozzle onto the blue spot");
  line(s, *s.tools[1], "Rub the towel over the water drops");
  line(s, *area.scratch, "Scrub the dirt off the pouch with the brush");
  line(s, s.tools[2]->child(0), "Hold the drier down to dry the pouch");
  line(s, *s.tools[3], "Hold the glue gun's tip on the ring");
  line(s, *s.tools[4], "Drag the fabric onto the cutting mat");
  line(s, s.tools[4]->child(1), "Roll the cutter's wheel along the dotted line");
  line_for_each_item(s, *s.tools[5], "Drag the keychain onto its glue spot");
  line_for_each_item(s, *s.tools[6], "Drag the sticker onto its glue spot");
  line(s, *s.press_progress, "Keep your finger on it till the bar fills");
  line(s, *s.controller->ToolChoice, "Tap the glowing tool on the left");
}

}  // namespace content::level1_parts
