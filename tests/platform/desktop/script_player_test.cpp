/*
 * Plays short scripts, one JSON command a line, against the fixture's world and checks what comes
 * of them: traced input and click events, screenshot names, log lines and the failure code. Each
 * round calls the player's before_frame first and steps the world second, because input the player
 * pushes is dispatched by the step that follows. The later tests cover dumps that must be refused,
 * and a portrait screen on which the game fills only a band of the device.
 */
#include "platform/desktop/script_player.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "platform/desktop/run_outputs.h"
#include "platform/frame/game_area.h"
#include "platform/ui/button.h"
#include "tests/platform/desktop/desktop_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace {

using desktop::ScriptPlayer;

class ScriptPlayerTest : public desktop_testing::DrawFixture {
 protected:
  // The button's centre lies 100 right of and 100 above the middle of the 1920 x 1080 screen.
  // Canvas offsets count upwards and pixels downwards, so it is pixel (960 + 100, 540 - 100) =
  // (1060, 440), the point that scripts below name directly.
  ScriptPlayerTest() {
    ui::Image& face = solid("Play", {100, 100}, {200, 100}, {1, 1, 1, 1});
    face.object().add<ui::Button>().add_action("start", [this] { ++clicks; });
  }

  // A screenshot command only adds its file name to shots, so no picture is taken. The player
  // keeps a callback that refers to this fixture and must not outlive it.
  ScriptPlayer player(const std::string& script) {
    std::istringstream in(script);
    return ScriptPlayer(desktop::parse_script(in), [this](const std::string& file) { shots.push_back(file); });
  }
  // Plays until the script ends or `max_frames` frames have run; the frames stepped.
  int play(ScriptPlayer& p, int max_frames = 10000) {
    // The frame in which the script finishes is neither stepped nor counted. Input pushed by that
    // last before_frame is still waiting when play returns, which is why tests that look at the
    // final event call h.step() once more.
    int frames = 0;
    for (; frames < max_frames; ++frames) {
      p.before_frame(h.world);
      if (p.finished()) break;
      h.step();
    }
    return frames;
  }
  std::vector<engine::TraceEvent> inputs() const { return h.events("input"); }

  int clicks = 0;
  std::vector<std::string> shots;
};

TEST_F(ScriptPlayerTest, TapPressesAndLiftsOnTheCentreOnFollowingFrames) {
  ScriptPlayer p = player(R"({"tap": "Play"})");
  play(p);
  // The lift is pushed by the before_frame that ends the script, so without this step there would
  // be one input event and no click.
  h.step();
  EXPECT_EQ(clicks, 1);
  const auto in = inputs();
  ASSERT_EQ(in.size(), 2u);
  EXPECT_EQ(in[0].text("type"), "down");
  EXPECT_EQ(in[1].text("type"), "up");
  // Strictly earlier: a press and a lift within one frame would fail here.
  EXPECT_LT(in[0].frame, in[1].frame);
  EXPECT_NEAR(in[0].number("x"), 960 + 100, 0.5);
  EXPECT_NEAR(in[0].number("y"), 540 - 100, 0.5);
  ASSERT_EQ(h.events("click").size(), 1u);
  EXPECT_EQ(h.events("click")[0].text("object"), "Canvas/Play");
}

TEST_F(ScriptPlayerTest, CommandsRunOneAfterAnother) {
  ScriptPlayer p = player("{\"wait\": 0.5}\n{\"tap\": [1060, 440]}\n");
  play(p);
  h.step();
  ASSERT_EQ(inputs().size(), 2u);
  // Pushed once the wait is over, dispatched by the frame that follows.
  EXPECT_NEAR(inputs()[0].t, 0.5 + testing_support::Harness::kDt, 1e-6);
  EXPECT_EQ(clicks, 1);
}

// An inactive object does not count as found: the script stays on its first line for 30 frames
// although the object exists from the start.
TEST_F(ScriptPlayerTest, WaitForFindsAnObjectThatAppearsLater) {
  engine::GameObject& later = element("Later", {0, 0}, {10, 10});
  later.set_active(false);
  ScriptPlayer p = player("{\"wait_for\": \"Canvas/Later\"}\n{\"screenshot\": \"after.png\"}\n");
  for (int i = 0; i < 30; ++i) {
    p.before_frame(h.world);
    h.step();
  }
  EXPECT_TRUE(shots.empty());
  later.set_active(true);
  // A single before_frame, with no step after it, finds the object, runs the screenshot and
  // finishes the script. Commands that need no frame of their own run on within the same call.
  p.before_frame(h.world);
  EXPECT_EQ(shots, (std::vector<std::string>{"after.png"}));
  EXPECT_TRUE(p.finished());
  EXPECT_FALSE(p.failure());
}

// The one-second wait in front shows that the limit counts from when wait_for starts and not from
// the start of the run: the script ends at 1 + kWaitForLimit.
TEST_F(ScriptPlayerTest, WaitForGivesUpAfterSixtySecondsOfGameTime) {
  ScriptPlayer p = player("{\"wait\": 1}\n{\"wait_for\": \"Nowhere\"}\n");
  // The cap is raised so that the player's own limit ends the run and not this loop.
  play(p, 100000);
  ASSERT_EQ(p.failure(), desktop::kExitWaitTimedOut);
  EXPECT_NEAR(h.world.time().game_time, 1 + ScriptPlayer::kWaitForLimit, 0.02);
  EXPECT_TRUE(h.logged("script line 2"));
  EXPECT_TRUE(h.logged("Nowhere"));
}

TEST_F(ScriptPlayerTest, UnknownObjectEndsTheScriptAsABadLine) {
  ScriptPlayer p = player("{\"wait\": 0.1}\n{\"tap\": \"Missing\"}\n{\"quit\": true}\n");
  play(p);
  EXPECT_EQ(p.failure(), desktop::kExitBadScript);
  EXPECT_FALSE(p.quit_requested());
  EXPECT_TRUE(h.logged("script line 2"));
  EXPECT_TRUE(inputs().empty());
}

TEST_F(ScriptPlayerTest, DragSlidesOverItsSecondsAndEndsOnTheTarget) {
  ScriptPlayer p = player(R"({"drag": {"from": [100, 500], "to": [400, 500], "seconds": 0.5}})");
  play(p);
  h.step();
  const auto in = inputs();
  ASSERT_GE(in.size(), 30u);
  EXPECT_EQ(in.front().text("type"), "down");
  EXPECT_EQ(in.back().text("type"), "up");
  EXPECT_NEAR(in.back().number("x"), 400, 1e-3);
  double last_x = 100;
  // The first and last events are the press and the lift, so only those between them must be
  // moves. Their x may stand still but never go back.
  for (std::size_t i = 1; i + 1 < in.size(); ++i) {
    EXPECT_EQ(in[i].text("type"), "move");
    EXPECT_GE(in[i].number("x"), last_x);
    last_x = in[i].number("x");
  }
  // A drag is down, next_frame, move, up. The one frame between the press and the start of the
  // slide is the extra kDt on top of the 0.5 seconds.
  EXPECT_NEAR(in.back().t - in.front().t, 0.5 + testing_support::Harness::kDt, 0.02);
}

// The 0.2 seconds of movement leave no event in the trace: only the press and the lift that follow
// are recorded.
TEST_F(ScriptPlayerTest, MoveWithTheFingerLiftedOnlyChangesWhereTheNextPressLands) {
  ScriptPlayer p = player("{\"move\": [300, 300], \"seconds\": 0.2}\n{\"down\": [300, 300]}\n{\"up\": true}\n");
  play(p);
  h.step();
  const auto in = inputs();
  ASSERT_EQ(in.size(), 2u);
  EXPECT_EQ(in[0].text("type"), "down");
}

TEST_F(ScriptPlayerTest, HoldKeepsTheFingerDownForItsSeconds) {
  ScriptPlayer p = player(R"({"hold": "Play", "seconds": 1})");
  play(p);
  h.step();
  const auto in = inputs();
  ASSERT_EQ(in.size(), 2u);
  // Press and lift are each dispatched one frame after they are pushed, so the delay cancels out
  // and the gap is the held second itself.
  EXPECT_NEAR(in[1].t - in[0].t, 1.0, 1e-6);
}

TEST_F(ScriptPlayerTest, DumpWritesTheHierarchyAsJson) {
  const std::string file = folder.file("dump.json");
  ScriptPlayer p = player("{\"dump\": \"" + file + "\"}\n");
  h.step();
  play(p);
  std::ifstream in(file);
  const nlohmann::json dump = nlohmann::json::parse(in);
  ASSERT_TRUE(dump.is_array());
  bool found = false;
  for (const auto& o : dump)
    if (o["path"] == "Canvas/Play") {
      found = true;
      EXPECT_EQ(o["active"], true);
      // The rectangle's x is its left edge: the centre at 1060 less half the width of 200 gives
      // 960.
      EXPECT_NEAR(o["rect"]["x"].get<double>(), 960, 0.5);
      EXPECT_NEAR(o["rect"]["width"].get<double>(), 200, 0.5);
    }
  // Without this the test would pass on a dump that lacks the button, since the checks in the loop
  // would never run.
  EXPECT_TRUE(found);
}

// Quitting also finishes the script, which ends the loop in play. The tap after it leaves no
// input.
TEST_F(ScriptPlayerTest, QuitStopsBeforeTheRest) {
  ScriptPlayer p = player("{\"quit\": true}\n{\"tap\": \"Play\"}\n");
  play(p);
  EXPECT_TRUE(p.quit_requested());
  EXPECT_TRUE(p.finished());
  EXPECT_TRUE(inputs().empty());
}

TEST_F(ScriptPlayerTest, CentreOfAnObjectWithoutRectangleIsItsWorldPosition) {
  engine::GameObject& thing = h.world.create_object("Thing");
  thing.set_local_position({1, -1, 0});
  const engine::Vec2 c = desktop::object_centre(thing);
  // One world unit is 108 pixels here, and y turns over: world (1, -1) is 108 pixels right of the
  // middle and 108 below it.
  EXPECT_NEAR(c.x, 960 + 108, 0.01);
  EXPECT_NEAR(c.y, 540 + 108, 0.01);
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string.
std::string text_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where a dump may not go, set up in the test's folder; the path the script names.
struct RefusedDump {
  std::string name;
  // A plain function pointer, which lambdas without captures convert to. It runs inside the test
  // because the folder and the outputs do not exist yet when the cases are listed.
  std::string (*prepare)(const desktop_testing::TempFolder& folder, desktop::RunOutputs& outputs);
  // The words expected right after the path in the logged error.
  const char* says;
};

class RefusedDumpTest : public ScriptPlayerTest, public ::testing::WithParamInterface<RefusedDump> {};

// A dump that cannot go where it is asked to is said once and fails the run at
// its end (the run's outputs remember it), the script goes on, and what stood
// under the name is left as it was.
TEST_P(RefusedDumpTest, IsSaidOnceAndFailsTheRunWhileTheScriptGoesOn) {
  desktop::RunOutputs& outputs = h.world.service<desktop::RunOutputs>();
  const std::string path = GetParam().prepare(folder, outputs);
  // symlink_status does not follow a link, so a link replaced by a regular file would show as a
  // change of type.
  const auto before = std::filesystem::symlink_status(path).type();
  // Only regular files are read: opening a FIFO that has no writer would block the test.
  const std::string held = std::filesystem::is_regular_file(path) ? text_of(path) : "";
  ScriptPlayer p = player("{\"dump\": \"" + path + "\"}\n{\"screenshot\": \"after.png\"}\n");
  play(p);

  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged("script line 1: cannot write the dump " + path + ": " + GetParam().says));
  EXPECT_TRUE(outputs.failed());
  // Two separate results: the outputs record the failed dump, while the player's own failure stays
  // unset and the next command still runs.
  EXPECT_FALSE(p.failure()) << "the script itself did not fail";
  EXPECT_EQ(shots, std::vector<std::string>{"after.png"});
  EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
  if (before == std::filesystem::file_type::regular) {
    EXPECT_EQ(text_of(path), held);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, RefusedDumpTest,
    ::testing::Values(
        RefusedDump{"AFolder",
                    [](const desktop_testing::TempFolder& f, desktop::RunOutputs&) {
                      std::filesystem::create_directories(f.file("scene"));
                      return f.file("scene");
                    },
                    "is a folder, not a regular file"},
        RefusedDump{"AFifo",
                    [](const desktop_testing::TempFolder& f, desktop::RunOutputs&) {
                      testing_support::make_odd_file(testing_support::OddFile::fifo, f.file("scene.json"));
                      return f.file("scene.json");
                    },
                    "is a FIFO, not a regular file"},
        RefusedDump{"AFileOfTheRun",
                    [](const desktop_testing::TempFolder& f, desktop::RunOutputs& outputs) {
                      f.write("prefs.db", "the player's unlocks");
                      // The text given to keep comes back in the refusal, after the word "is".
                      outputs.keep(f.file("prefs.db"), "a file of the preference store");
                      return f.file("prefs.db");
                    },
                    "is a file of the preference store"},
        RefusedDump{"ALinkToAFileOfTheRun",
                    [](const desktop_testing::TempFolder& f, desktop::RunOutputs& outputs) {
                      f.write("s.jsonl", "{\"quit\": true}\n");
                      outputs.keep(f.file("s.jsonl"), "the script of this run");
                      // The script names the link, which was never given to keep itself. The
                      // refusal has to come from the file it points to.
                      std::filesystem::create_symlink(f.file("s.jsonl"), f.file("scene.json"));
                      return f.file("scene.json");
                    },
                    "is the script of this run"}),
    testing_support::CaseName{});

}  // namespace

namespace {

// A script's points are the device's pixels, those of its screenshots and dumps:
// on a portrait phone the game's 1920 x 1080 screen is 720 x 405 at y 437.
class ScriptOnAPortraitPhone : public ScriptPlayerTest {
 protected:
  // The base constructor has already placed the button for the default screen; the device size
  // changes afterwards. The width sets the scale, 720 / 1920 = 0.375, so the height is 1080 x
  // 0.375 = 405.
  ScriptOnAPortraitPhone() { frame::set_device_screen(h.world, 720, 1280); }
};

TEST_F(ScriptOnAPortraitPhone, APointIsADevicePixel) {
  // Play's centre: (960 + 100, 540 - 100) reference pixels, 0.375 of them a pixel, 437 px down the device.
  ScriptPlayer p = player(R"({"down": [397.5, 602]}
{"up": true})");
  play(p);
  h.step();
  EXPECT_EQ(clicks, 1);
  const auto in = inputs();
  ASSERT_EQ(in.size(), 2u);
  EXPECT_NEAR(in[0].number("x"), 397.5, 0.01) << "the game's pixels, which start at the device's left edge";
  // The band's top is taken off: 602 - 437 = 165, which is also 440 x 0.375.
  EXPECT_NEAR(in[0].number("y"), 165, 0.01);
}

// The press at y 100 is above the band that starts at 437 and is dropped. Sliding onto the button
// afterwards does not turn into a press, so the move and the lift leave no events either.
TEST_F(ScriptOnAPortraitPhone, APointOnTheBarsNeverReachesTheGame) {
  ScriptPlayer p = player(R"({"down": [397.5, 100]}
{"move": [397.5, 602], "seconds": 0.2}
{"up": true})");
  play(p);
  h.step();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(inputs().empty());
}

}  // namespace
