/*
 * Checks the script parser alone, without a world or a player. One line holds one JSON command and
 * becomes one or more steps that carry the line's number; a bad line throws a ScriptError with
 * that number and the reason. The tables list accepted and refused lines, and the last tests read
 * whole scripts, where blank lines and raw bytes matter.
 */
#include "platform/desktop/script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using desktop::ScriptOp;

// A line and the operations it must expand to, in order.
struct GoodCase {
  const char* line;
  std::vector<ScriptOp> ops;
};

class ScriptLineTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ScriptLineTest, CommandBecomesItsSteps) {
  // The 7 is arbitrary: it only has to come back on each step, since errors raised while playing
  // name the line from there.
  const auto steps = desktop::parse_script_line(GetParam().line, 7);
  std::vector<ScriptOp> ops;
  for (const auto& s : steps) {
    ops.push_back(s.op);
    EXPECT_EQ(s.line, 7);
  }
  EXPECT_EQ(ops, GetParam().ops);
}

// One command may become several steps. A tap has next_frame between down and up so that the two
// fall in different frames, a drag has it before its move, and a hold puts a wait there instead.
INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptLineTest,
    ::testing::Values(GoodCase{R"({"wait": 1.5})", {ScriptOp::wait}},
                      GoodCase{R"({"wait_for": "Canvas/Menu"})", {ScriptOp::wait_for}},
                      GoodCase{R"({"tap": "Play"})", {ScriptOp::down, ScriptOp::next_frame, ScriptOp::up}},
                      GoodCase{R"({"down": [10, 20]})", {ScriptOp::down}},
                      GoodCase{R"({"down": "Knob"})", {ScriptOp::down}},
                      GoodCase{R"({"up": true})", {ScriptOp::up}},
                      GoodCase{R"({"move": [1, 2], "seconds": 0.5})", {ScriptOp::move}},
                      GoodCase{R"({"move": "Target"})", {ScriptOp::move}},
                      GoodCase{R"({"drag": {"from": "A", "to": [5, 5], "seconds": 1}})",
                               {ScriptOp::down, ScriptOp::next_frame, ScriptOp::move, ScriptOp::up}},
                      GoodCase{R"({"hold": "Brush", "seconds": 2})", {ScriptOp::down, ScriptOp::wait, ScriptOp::up}},
                      GoodCase{R"({"dump": "scene.json"})", {ScriptOp::dump}},
                      GoodCase{R"({"screenshot": "shot.png"})", {ScriptOp::screenshot}},
                      GoodCase{R"({"quit": true})", {ScriptOp::quit}}));

TEST(ScriptLineTest, ValuesAreKept) {
  const auto drag = desktop::parse_script_line(R"({"drag": {"from": [1, 2], "to": "B", "seconds": 0.25}})", 1);
  // The indexes follow the expansion of a drag: 0 is the press at "from", 1 is next_frame, and 2
  // is the move that holds "to" and the seconds. In a hold, step 1 is the wait.
  EXPECT_EQ(drag[0].target.point, (engine::Vec2{1, 2}));
  EXPECT_EQ(drag[2].target.path, "B");
  EXPECT_DOUBLE_EQ(drag[2].seconds, 0.25);
  const auto hold = desktop::parse_script_line(R"({"hold": "Brush", "seconds": 2})", 1);
  EXPECT_DOUBLE_EQ(hold[1].seconds, 2);
  EXPECT_EQ(desktop::parse_script_line(R"({"screenshot": "a.png"})", 1)[0].file, "a.png");
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The last field is a fragment to be found in the message, not the whole of it.
struct BadCase {
  const char* name;
  const char* line;
  const char* says;
};

class BadScriptLineTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadScriptLineTest, RefusedNamingTheLine) {
  try {
    desktop::parse_script_line(GetParam().line, 12);
    // Reached only if the line was accepted. Only ScriptError is caught below, so an exception of
    // another type fails the test too.
    FAIL() << "accepted " << GetParam().line;
  } catch (const desktop::ScriptError& e) {
    EXPECT_EQ(e.line(), 12);
    EXPECT_NE(std::string(e.what()).find("line 12"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptLineTest,
    ::testing::Values(BadCase{"NotJson", R"({"wait": )", "not valid JSON"},
                      BadCase{"NotAnObject", R"([1, 2])", "JSON object"},
                      BadCase{"Empty", R"({})", "JSON object"},
                      BadCase{"UnknownCommand", R"({"jump": 1})", "unknown command \"jump\""},
                      BadCase{"NegativeWait", R"({"wait": -1})", "seconds"},
                      BadCase{"WaitText", R"({"wait": "soon"})", "seconds"},
                      BadCase{"TapNumber", R"({"tap": 5})", "object path or [x, y]"},
                      BadCase{"DownShortPoint", R"({"down": [5]})", "object path or [x, y]"},
                      BadCase{"UpFalse", R"({"up": false})", "takes true"},
                      BadCase{"HoldWithoutSeconds", R"({"hold": "Brush"})", "missing \"seconds\""},
                      BadCase{"DragWithoutTo", R"({"drag": {"from": "A"}})", "missing \"to\""},
                      BadCase{"DragNotObject", R"({"drag": "A"})", "\"drag\" needs"},
                      BadCase{"TwoCommands", R"({"tap": "A", "wait": 1})", "unexpected \"wait\""},
                      BadCase{"EmptyFile", R"({"screenshot": ""})", "non-empty"},
                      // A step that would never end, or a point no float holds, is refused before the run.
                      BadCase{"WaitForEver", R"({"wait": 1e308})", "\"wait\" needs a number of seconds from 0 to 3600"},
                      BadCase{"WaitJustOverAnHour", R"({"wait": 3600.001})", "from 0 to 3600"},
                      BadCase{"HoldForEver", R"({"hold": "Brush", "seconds": 1e308})", "\"seconds\" needs"},
                      BadCase{"MoveForEver", R"({"move": [1, 2], "seconds": 1e308})", "\"seconds\" needs"},
                      BadCase{"DragForEver", R"({"drag": {"from": "A", "to": "B", "seconds": 1e308}})",
                              "\"seconds\" needs"},
                      BadCase{"PointBeyondAFloat", R"({"down": [1e39, 0]})", "x and y from -100000 to 100000"},
                      BadCase{"PointBelowAFloat", R"({"move": [0, -1e39]})", "x and y from -100000 to 100000"},
                      BadCase{"PointJustOffTheRange", R"({"tap": [100000.5, 0]})", "x and y from -100000 to 100000"},
                      BadCase{"DragToAPointFarOff", R"({"drag": {"from": [0, 0], "to": [0, 2e5]}})", "\"to\" needs"},
                      BadCase{"EscapedNulInAFileName", R"({"dump": "scene.json\u0000.png"})", "holds a NUL character"},
                      BadCase{"EscapedNulInAPath", R"({"tap": "Canvas\u0000Play"})", "holds a NUL character"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptTest, WholeScriptSkipsBlankLinesAndNamesTheFirstBadOne) {
  std::istringstream good("{\"wait\": 1}\n\n{\"tap\": \"A\"}\n");
  // One step for the wait, none for the blank line and three for the tap make four.
  EXPECT_EQ(desktop::parse_script(good).size(), 4u);
  std::istringstream bad("{\"wait\": 1}\n\n{\"tap\": 3}\n{\"oops\": 1}\n");
  try {
    desktop::parse_script(bad);
    FAIL();
  } catch (const desktop::ScriptError& e) {
    EXPECT_EQ(e.line(), 3);
  }
}

// The JSON reader stops at a NUL byte, so what came after it on the line was
// once dropped unread: the line is refused, and its number and column said.
TEST(ScriptTest, ANulByteInALineIsRefusedWithItsLineAndColumn) {
  // The NUL is appended as a char because a string literal passed as a C string would end there.
  // The text before it, {"wait": 1}, is 11 characters long, so counting from 1 the NUL stands at
  // column 12. What follows it would be refused by itself for its 1e308 seconds.
  std::istringstream in(std::string("{\"wait\": 1}\n{\"wait\": 1}") + '\0' + "{\"wait\": 1e308}\n{\"quit\": true}\n");
  try {
    desktop::parse_script(in);
    FAIL() << "accepted";
  } catch (const desktop::ScriptError& e) {
    EXPECT_EQ(e.line(), 2);
    EXPECT_NE(std::string(e.what()).find("script line 2: a NUL byte at column 12"), std::string::npos) << e.what();
  }
}

}  // namespace
