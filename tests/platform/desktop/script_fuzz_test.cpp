// Script lines a hostile or careless hand may write, made from good commands the
// same way every run: every one is either refused as a bad line (ScriptError,
// naming it) or becomes steps whose every value is in its range. Nothing else is
// thrown, and no step is left that would never end or aim beyond a float.
#include "platform/desktop/script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/excerpt.h"

namespace {

using desktop::ScriptOp;
using desktop::ScriptStep;

constexpr int kLine = 5;

// Good commands with a hole (@) where a hostile value goes.
const std::vector<std::string> kTemplates = {
    R"({"wait": @})",
    R"({"wait_for": @})",
    R"({"tap": @})",
    R"({"down": [@, 0]})",
    R"({"down": [0, @]})",
    R"({"up": @})",
    R"({"move": @, "seconds": 1})",
    R"({"move": [1, 2], "seconds": @})",
    R"({"drag": {"from": @, "to": [5, 5], "seconds": 1}})",
    R"({"drag": {"from": [0, 0], "to": [5, @], "seconds": @}})",
    R"({"hold": "Brush", "seconds": @})",
    R"({"hold": @, "seconds": 1})",
    R"({"dump": @})",
    R"({"screenshot": @})",
    R"({"quit": @})",
};

// What may stand where a number, a text or a point belongs.
const std::vector<std::string> kHostileValues = {
    "1e308", "-1e308", "1e39", "-1e39", "1e400", "-1", "-0.0", "0", "3600", "3600.0001", "100000", "-100000",
    "100000.01", "-100000.01", "1e-400", "18446744073709551616", "-9223372036854775809", "NaN", "Infinity",
    "-Infinity", "\"1\"", "\"\"", "\"\\u0000\"", "\"a\\u0000b\"", "\"\\ud800\"", "true", "false", "null", "[]", "{}",
    "[1]", "[1, 2, 3]", "[1e39, 0]", "[0, 1e308]", "[\"1\", 2]", "[null, null]", "{\"from\": [0, 0]}",
    "\"Canvas/Play\"", "[100000, -100000]", "[100001, 0]",
};

const std::vector<std::string> kGoodLines = {
    R"({"wait": 1.5})",
    R"({"wait_for": "Canvas/Menu"})",
    R"({"tap": "Play"})",
    R"({"down": [10, 20]})",
    R"({"up": true})",
    R"({"move": [1, 2], "seconds": 0.5})",
    R"({"drag": {"from": "A", "to": [5, 5], "seconds": 1}})",
    R"({"hold": "Brush", "seconds": 2})",
    R"({"dump": "scene.json"})",
    R"({"screenshot": "shot.png"})",
    R"({"quit": true})",
};

std::string shown(const std::string& line) { return engine::excerpt(line); }

bool in_range(double seconds) { return seconds >= 0 && seconds <= desktop::kMaxScriptSeconds; }
bool on_the_plane(float coordinate) {
  return std::isfinite(coordinate) && std::abs(coordinate) <= desktop::kMaxScriptCoordinate;
}

void expect_in_range(const std::vector<ScriptStep>& steps, const std::string& line) {
  EXPECT_FALSE(steps.empty()) << shown(line);
  for (const ScriptStep& step : steps) {
    EXPECT_EQ(step.line, kLine);
    EXPECT_TRUE(in_range(step.seconds)) << step.seconds << " s from " << shown(line);
    if (step.target.point) {
      EXPECT_TRUE(on_the_plane(step.target.point->x) && on_the_plane(step.target.point->y)) << shown(line);
    }
    EXPECT_EQ(step.target.path.find('\0'), std::string::npos) << shown(line);
    EXPECT_EQ(step.file.find('\0'), std::string::npos) << shown(line);
    const bool writes = step.op == ScriptOp::dump || step.op == ScriptOp::screenshot;
    EXPECT_TRUE(!writes || !step.file.empty()) << shown(line);
    const bool aims = step.op == ScriptOp::down || step.op == ScriptOp::move || step.op == ScriptOp::wait_for;
    EXPECT_TRUE(!aims || step.target.point || !step.target.path.empty()) << shown(line);
    EXPECT_TRUE(step.op != ScriptOp::wait_for || !step.target.point) << shown(line);
  }
}

struct Tally {
  int accepted = 0;
  int refused = 0;
};

// Parses one line and checks what came of it; true when it was accepted.
bool parse_checked(const std::string& line, Tally& tally) {
  try {
    expect_in_range(desktop::parse_script_line(line, kLine), line);
    ++tally.accepted;
    return true;
  } catch (const desktop::ScriptError& e) {
    EXPECT_EQ(e.line(), kLine);
    ++tally.refused;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "threw '" << e.what() << "' for " << shown(line);
  }
  return false;
}

TEST(ScriptFuzz, HostileValuesInGoodCommandsAreRefusedOrInRange) {
  Tally tally;
  for (const std::string& shape : kTemplates)
    for (const std::string& value : kHostileValues) {
      std::string line = shape;
      for (std::size_t hole = line.find('@'); hole != std::string::npos; hole = line.find('@'))
        line.replace(hole, 1, value);
      parse_checked(line, tally);
    }
  // The table holds values of both kinds; a change that refused or took everything would be no check at all.
  EXPECT_GT(tally.accepted, 0);
  EXPECT_GT(tally.refused, 0);
}

// Arrays `depth` deep where the line's first value stands, closed or not.
std::string nested(const std::string& line, std::size_t depth, bool closed) {
  const std::size_t value = line.find(':') + 1;
  return line.substr(0, value) + std::string(depth, '[') + "1" + std::string(closed ? depth : 0, ']') +
         line.substr(value);
}

// Bytes that break a line in ways the JSON reader may or may not see.
std::string mutated(const std::string& line, std::mt19937& random) {
  const auto at = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size)(random); };
  std::string out = line;
  switch (std::uniform_int_distribution<int>(0, 6)(random)) {
    case 0: out.insert(at(out.size()), 1, '\0'); break;
    case 1: {
      const char control = static_cast<char>(std::uniform_int_distribution<int>(1, 31)(random));
      out.insert(at(out.size()), 1, control);
      break;
    }
    case 2: {
      static const std::vector<std::string> broken_utf8 = {"\xff", "\xc0\x80", "\xed\xa0\x80", "\x80", "\xe2\x82"};
      const std::string& broken = broken_utf8[at(broken_utf8.size() - 1)];
      out.insert(at(out.size()), broken);
      break;
    }
    case 3: out.resize(at(out.size())); break;
    case 4: {
      const std::size_t from = at(out.size());
      out.insert(from, out.substr(from, at(out.size() - from)));
      break;
    }
    case 5: {
      const std::size_t depth = at(1) ? 10 : 1000;
      out = nested(out, depth, at(1) == 1);
      break;
    }
    case 6: out += std::string(1, '\0') + R"({"wait": 1e308})"; break;
  }
  return out;
}

TEST(ScriptFuzz, MutatedBytesAreRefusedOrInRangeAndANulIsAlwaysRefused) {
  std::mt19937 random(20240501);
  Tally tally;
  for (const std::string& line : kGoodLines) ASSERT_TRUE(parse_checked(line, tally)) << "a good line: " << line;
  for (int round = 0; round < 400; ++round) {
    const std::string line = mutated(kGoodLines[static_cast<std::size_t>(round) % kGoodLines.size()], random);
    const bool accepted = parse_checked(line, tally);
    // The JSON reader ends its text at a NUL: what came after it would be dropped unread.
    const bool holds_a_nul = line.find('\0') != std::string::npos;
    EXPECT_FALSE(holds_a_nul && accepted) << shown(line);
  }
  // Far deeper than any reader that walks nested values by recursion could go.
  for (const bool closed : {true, false}) parse_checked(nested(R"({"tap": "Play"})", 100000, closed), tally);
  EXPECT_GT(tally.refused, 0);
}

}  // namespace
