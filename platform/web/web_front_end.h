// The browser's front end: the page's canvas as the game's window, the page's
// fingers and keys, and the browser's audio. Art reaches the canvas as the
// browser decodes it; flat SVG art that painting reads comes without it, as on
// the desktop (platform/frame/flat_svg.h).
#pragma once

#include <memory>
#include <string>

#include "platform/engine/log.h"
#include "platform/frame/front_end.h"

namespace web {

// The page's front end, drawing art from `art_root` in the module's files.
std::unique_ptr<frame::FrontEnd> make_web_front_end(const std::string& art_root, engine::Log& log);

}  // namespace web
