// The painting of Level 2's hand tools (glitter brush, spray): their screen-hit
// painter paints exactly while the finger holds the tool.
#pragma once

namespace engine {
class Component;
}

namespace held_painter {
void set_painting(engine::Component& tool, bool painting);
}
