// The hint hand of a step whose targets come one by one (the water spots, the
// drops to wipe): it carries the tool from where it stands so that the tool's
// working end lands on the first target still left, and shows only while one is.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/level1_parts.h"
#include "platform/engine/handles.h"

namespace content::level1_parts {

// In the Hints layer: a hand that carries `tool`, whose working end sits at
// `working_end` from the tool's middle (canvas units), onto the first of
// `targets` for which `left` holds, while the tool can be dragged. With a
// `tool_picture`, a faint copy of the tool moves in the hand's grip.
engine::GameObject& aimed_hint(Scene& s, const std::string& name, engine::GameObject& tool,
                               const std::string& tool_picture, engine::Vec2 working_end,
                               std::vector<engine::ObjectRef> targets,
                               std::function<bool(const engine::GameObject&)> left);

}  // namespace content::level1_parts
