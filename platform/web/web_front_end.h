// The browser's front end: the page's canvas as the game's window, the page's
// fingers and keys, and the browser's audio. Art reaches the canvas as the
// browser decodes it; flat SVG art that painting reads comes without it, as on
// the desktop (platform/desktop/flat_svg.h).
#pragma once

#include <memory>
#include <string>

#include "platform/desktop/front_end.h"
#include "platform/desktop/runner.h"
#include "platform/engine/log.h"

namespace web {

// The front end the browser run's Runner loads (desktop::FrontEndLoader).
std::unique_ptr<desktop::FrontEnd> load_web_front_end(const desktop::RunSettings& settings, engine::Log& log);

}  // namespace web
