// The world's drawing walked into frame data: every graphic, painted layer and
// particle system of the draw sequence becomes an item, with its place on the
// world's screen, its tint and its canvas groups' strength. Nothing here knows
// how a backend draws; what it needs of one is only the proportions of art
// whose own size a picture does not say, for pictures that keep their aspect.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/frame/frame.h"

namespace frame {

// The proportions (width / height) of `asset` as drawn at about width x height pixels; 0 when unknown.
using ArtAspect = std::function<float(const std::string& asset, float width, float height)>;

// Adds the world's items to `out`, bottom first, and sets its size to the world's screen.
void walk_world(engine::World& world, const ArtAspect& art_aspect, Frame& out);

// The element's rectangle on screen, or nothing when it has no rect transform.
std::optional<Quad> screen_quad(const engine::GameObject& object);

}  // namespace frame
