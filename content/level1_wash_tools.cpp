#include "content/cleaning_kit.h"
#include "content/level1_parts.h"
#include "level1/Cleaner.h"

namespace content::level1_parts {

// Step 0's water pump: dragged over the spots, it leaves a drop on each.
void build_wash_tools(Scene& s) {
  auto& cleaner = cleaning_kit::add_pump<Cleaner>(s.world, *s.canvas, *s.tools_layer, {kToolsX, -40});
  for (const WorkArea& area : s.areas) cleaner.Water.push_back(area.water->ref());
  cleaner.Tick = s.ticks[0]->ref();
  cleaner.Clip = sound_clip("spray.wav");
  cleaner.object().set_active(false);
  s.tools[0] = &cleaner.object();
}

}  // namespace content::level1_parts
