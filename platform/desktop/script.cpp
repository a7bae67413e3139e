/*
 * Turns script text into a flat list of steps. Each line is read as one JSON object, matched by
 * key against a table of builders, and checked through a LineParser that throws ScriptError with
 * the line's number. A command that takes several actions is spelled out here, so a tap becomes
 * down, next_frame and up. No world is touched, so whether a named object exists is only found out
 * when the steps are played.
 */
#include "platform/desktop/script.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "platform/engine/excerpt.h"

namespace desktop {

using nlohmann::json;

namespace {

// %g prints the limits without trailing zeros, 3600 rather than 3600.000000. It keeps six
// significant digits, so 100000 still prints in full while 1000000 would turn into 1e+06.
std::string number_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Checks and reads the fields of one JSON object. It only refers to the object, which must outlive
// it; the builders use it up before parse_script_line returns.
struct LineParser {
  const json& command;
  int line;

  [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line, message); }

  // Looks the key up first because operator[] on a const json object must not be given a missing
  // key.
  const json& field(const char* name) const {
    auto it = command.find(name);
    if (it == command.end()) fail(std::string("missing \"") + name + "\"");
    return *it;
  }

  double seconds(const json& value, const char* what) const {
    // Both ends are allowed: 0 and 3600 pass, -0.1 and 3601 fail. The range test is negated as a
    // whole so that a NaN would fail it too.
    if (!value.is_number() || !(value.get<double>() >= 0 && value.get<double>() <= kMaxScriptSeconds))
      fail(std::string("\"") + what + "\" needs a number of seconds from 0 to " + number_text(kMaxScriptSeconds));
    return value.get<double>();
  }

  double seconds_field(bool required) const {
    if (!command.contains("seconds")) {
      if (required) fail("missing \"seconds\"");
      return 0;
    }
    return seconds(command["seconds"], "seconds");
  }

  std::string text(const json& value, const char* what) const {
    // The type is tested first because get<std::string>() on another type throws the JSON
    // library's own exception, which carries no script line.
    if (!value.is_string() || value.get<std::string>().empty())
      fail(std::string("\"") + what + "\" needs a non-empty text");
    // A "\u0000" would cut a file name short where the system reads it.
    if (value.get<std::string>().find('\0') != std::string::npos)
      fail(std::string("\"") + what + "\" holds a NUL character");
    return value.get<std::string>();
  }

  // One screen coordinate, checked before it is made a float (1e39 is none).
  static bool coordinate(const json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= kMaxScriptCoordinate;
  }

  ScriptTarget target(const json& value, const char* what) const {
    // A text leaves the point unset, and that is how the player tells an object from a pixel.
    if (value.is_string()) return {text(value, what), std::nullopt};
    if (value.is_array() && value.size() == 2 && coordinate(value[0]) && coordinate(value[1]))
      return {{}, engine::Vec2{value[0].get<float>(), value[1].get<float>()}};
    fail(std::string("\"") + what + "\" needs an object path or [x, y] with x and y from -" +
         number_text(kMaxScriptCoordinate) + " to " + number_text(kMaxScriptCoordinate) + " pixels");
  }

  // Compares with the JSON value true, so 1 and "true" are refused as well.
  void expect_true(const json& value, const char* what) const {
    if (value != true) fail(std::string("\"") + what + "\" takes true");
  }

  // Turns a misspelt optional key into an error instead of a silent default: "second" beside
  // "move" would otherwise mean a slide of 0 seconds. It also refuses two commands on one line.
  void only_keys(std::initializer_list<const char*> allowed) const {
    for (const auto& [key, value] : command.items()) {
      bool known = false;
      for (const char* a : allowed) known = known || key == a;
      if (!known) fail("unexpected \"" + engine::excerpt(key) + "\"");
    }
  }

  ScriptStep step(ScriptOp op, ScriptTarget target = {}, double s = 0, std::string file = {}) const {
    return ScriptStep{op, line, std::move(target), s, std::move(file)};
  }
};

using Builder = std::function<std::vector<ScriptStep>(const LineParser&)>;

// Built once, on the first call. A builder runs only when its own key is present, which is what
// lets it read p.command["..."] without a check.
const std::map<std::string, Builder>& builders() {
  static const std::map<std::string, Builder> table{
      {"wait",
       [](const LineParser& p) {
         p.only_keys({"wait"});
         return std::vector{p.step(ScriptOp::wait, {}, p.seconds(p.command["wait"], "wait"))};
       }},
      {"wait_for",
       [](const LineParser& p) {
         p.only_keys({"wait_for"});
         return std::vector{p.step(ScriptOp::wait_for, {p.text(p.command["wait_for"], "wait_for"), std::nullopt})};
       }},
      {"tap",
       [](const LineParser& p) {
         p.only_keys({"tap"});
         const ScriptTarget at = p.target(p.command["tap"], "tap");
         // The next_frame step keeps the press and the release from falling together before the
         // same frame.
         return std::vector{p.step(ScriptOp::down, at), p.step(ScriptOp::next_frame), p.step(ScriptOp::up)};
       }},
      {"down",
       [](const LineParser& p) {
         p.only_keys({"down"});
         return std::vector{p.step(ScriptOp::down, p.target(p.command["down"], "down"))};
       }},
      {"up",
       [](const LineParser& p) {
         p.only_keys({"up"});
         p.expect_true(p.command["up"], "up");
         return std::vector{p.step(ScriptOp::up)};
       }},
      {"move",
       [](const LineParser& p) {
         p.only_keys({"move", "seconds"});
         return std::vector{p.step(ScriptOp::move, p.target(p.command["move"], "move"), p.seconds_field(false))};
       }},
      {"drag",
       [](const LineParser& p) {
         p.only_keys({"drag"});
         const json& d = p.command["drag"];
         if (!d.is_object()) p.fail("\"drag\" needs {\"from\": A, \"to\": B, \"seconds\": S}");
         // The nested object gets a parser of its own with the same line number, so its keys are
         // checked apart from the outer ones and its errors still name the script's line.
         const LineParser inner{d, p.line};
         inner.only_keys({"from", "to", "seconds"});
         return std::vector{p.step(ScriptOp::down, inner.target(inner.field("from"), "from")),
                            p.step(ScriptOp::next_frame),
                            p.step(ScriptOp::move, inner.target(inner.field("to"), "to"), inner.seconds_field(false)),
                            p.step(ScriptOp::up)};
       }},
      {"hold",
       [](const LineParser& p) {
         p.only_keys({"hold", "seconds"});
         // The seconds are required here, while move and drag fall back to 0.
         return std::vector{p.step(ScriptOp::down, p.target(p.command["hold"], "hold")),
                            p.step(ScriptOp::wait, {}, p.seconds_field(true)), p.step(ScriptOp::up)};
       }},
      {"dump",
       [](const LineParser& p) {
         p.only_keys({"dump"});
         return std::vector{p.step(ScriptOp::dump, {}, 0, p.text(p.command["dump"], "dump"))};
       }},
      {"screenshot",
       [](const LineParser& p) {
         p.only_keys({"screenshot"});
         return std::vector{p.step(ScriptOp::screenshot, {}, 0, p.text(p.command["screenshot"], "screenshot"))};
       }},
      {"quit",
       [](const LineParser& p) {
         p.only_keys({"quit"});
         p.expect_true(p.command["quit"], "quit");
         return std::vector{p.step(ScriptOp::quit)};
       }},
  };
  return table;
}
}  // namespace

std::vector<ScriptStep> parse_script_line(const std::string& text, int line) {
  // The JSON reader takes a NUL for the end of the text and would drop the rest of the line unread.
  if (const auto nul = text.find('\0'); nul != std::string::npos)
    throw ScriptError(line, "a NUL byte at column " + std::to_string(nul + 1));
  // With exceptions off, bad JSON comes back as a discarded value, so the error can be thrown with
  // the line number.
  const json command = json::parse(text, nullptr, false);
  if (command.is_discarded()) throw ScriptError(line, "not valid JSON");
  // Refusing an empty object here also ensures that the unknown-command message below has a first
  // key to name.
  if (!command.is_object() || command.empty()) throw ScriptError(line, "a command must be a JSON object");
  // The table is tried in alphabetical order, not the line's: with both "tap" and "drag" present,
  // drag is built and its only_keys refuses "tap".
  for (const auto& [name, build] : builders())
    if (command.contains(name)) return build(LineParser{command, line});
  throw ScriptError(line, "unknown command \"" + engine::excerpt(command.begin().key()) + "\"");
}

std::vector<ScriptStep> parse_script(std::istream& in) {
  std::vector<ScriptStep> steps;
  std::string text;
  // The count advances in the loop header, so skipped blank lines still count and errors match the
  // file's own numbering.
  for (int line = 1; std::getline(in, text); ++line) {
    // "\r" is among the blanks so that an empty line of a file with CRLF endings is skipped too.
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::vector<ScriptStep> more = parse_script_line(text, line);
    steps.insert(steps.end(), more.begin(), more.end());
  }
  return steps;
}

}  // namespace desktop
