// How a run lives in the page: the browser's animation frames call its frames
// one by one (with --fast, as many as fit a short budget, so the page still
// answers), a hidden page stands still and its time is not game time, and the
// page hears how the run ended or why it could not start. Each trace line can
// go to the browser's console as "trace " and the --trace file's JSON.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop/runner.h"
#include "platform/engine/world.h"

namespace web {

// Hands the run to the animation frames and returns at once; the run and its
// world live as long as the page.
void run_in_animation_frames(std::unique_ptr<engine::World> world, std::unique_ptr<desktop::Runner> runner,
                             bool fast);

void trace_to_console(engine::World& world);

// One message on the page and in the console, for a run that cannot start.
void tell_page_failed(const std::string& message);

}  // namespace web
