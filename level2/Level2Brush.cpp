/*
 * Supplies the shared brush tool with its depth setting, its instance registration and a
 * True/False log line.
 */
#include "level2/Level2Brush.h"

#include "platform/engine/instance.h"
#include "platform/engine/world.h"

Level2Brush::Level2Brush() : BrushTool(Depth::own) {}

void Level2Brush::become_instance() { engine::register_instance(*this); }

void Level2Brush::on_rubbing(bool erasable) { world().log().info(erasable ? "True" : "False"); }
