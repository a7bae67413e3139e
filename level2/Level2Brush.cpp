#include "level2/Level2Brush.h"

#include "platform/engine/world.h"

Level2Brush::Level2Brush() : BrushTool(Depth::own) {}

void Level2Brush::become_instance() { engine::instance_of<Level2Brush>(world()) = self<Level2Brush>(); }

void Level2Brush::on_rubbing(bool erasable) { world().log().info(erasable ? "True" : "False"); }
