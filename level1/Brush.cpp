/*
 * Gives the shared brush tool its canvas-plane depth and its way of registering the instance.
 */
#include "level1/Brush.h"

#include "platform/engine/instance.h"
#include "platform/engine/world.h"

Brush::Brush() : BrushTool(Depth::canvas_plane) {}

void Brush::become_instance() { engine::register_instance(*this); }
