// Automation scripts: JSON Lines, one command a line, run in order (see the
// design's automation table). Parsing checks every line before anything runs and
// names the first bad one; each command becomes a few simple steps that the
// script player carries out frame by frame.
#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace desktop {

// The longest a command may last, in game seconds (a wait, a hold, a slide): a
// script that means to wait longer than this is a mistake, not a plan.
inline constexpr double kMaxScriptSeconds = 3600;
// How far a screen point of a script may lie from the origin, in pixels: far off
// any screen, yet well inside what the input's numbers hold exactly.
inline constexpr double kMaxScriptCoordinate = 100000;

// Where a command aims: an object (full path or bare name) or a screen pixel.
struct ScriptTarget {
  std::string path;
  std::optional<engine::Vec2> point;
  bool operator==(const ScriptTarget&) const = default;
};

enum class ScriptOp { wait, wait_for, down, up, move, next_frame, dump, screenshot, quit };

struct ScriptStep {
  ScriptOp op = ScriptOp::wait;
  int line = 0;  // the script line it came from, counted from 1
  ScriptTarget target;
  double seconds = 0;
  std::string file;
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message)
      : std::runtime_error("script line " + std::to_string(line) + ": " + message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// The steps of one script line; throws ScriptError for a line that is not a command.
std::vector<ScriptStep> parse_script_line(const std::string& text, int line);
// The steps of a whole script (blank lines are skipped); throws ScriptError at the first bad line.
std::vector<ScriptStep> parse_script(std::istream& in);

}  // namespace desktop
