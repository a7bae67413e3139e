// The `atelier` executable run as a program, headless, the way automation uses it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/ad_screen_layout.h"

namespace {

namespace fs = std::filesystem;

// The program beside this test's build folder: <build>/tests/tests_app -> <build>/app/atelier.
std::string atelier_path() {
  // The link names the running test binary, so the result does not depend on the working
  // directory: two parents up from <build>/tests/tests_app is <build>. If the link cannot be read
  // or no program is found there, the current directory is taken as the build folder, without a
  // check that the program exists.
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    const fs::path beside = self.parent_path().parent_path() / "app" / "atelier";
    if (fs::exists(beside)) return beside.string();
  }
  return (fs::current_path() / "app" / "atelier").string();
}

// Inside single quotes the shell takes everything literally except the quote itself, which has to
// close the string, add an escaped quote and open it again: it's becomes 'it'\''s'.
std::string shell_quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A file that is missing or cannot be opened reads as an empty string, so a test that needs
// content has to check for it.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Empty lines are dropped, so the size of the result counts lines that say something.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

// An exit code of -1 stands for a run that did not end by exiting.
struct Outcome {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Appends ` option 'value'` to a shell command.
void append_option(std::string& command, const std::string& option, const std::string& value) {
  // The option goes in as it stands and must be a plain word; the value is quoted and may hold
  // spaces or quotes.
  command += ' ';
  command += option;
  command += ' ';
  command += shell_quoted(value);
}

// Each test gets a folder of its own and the program runs inside it, so relative names in
// arguments and scripts land there. A test prepares files, calls run, and then reads the outcome,
// the trace or the files left behind.
class AtelierTest : public ::testing::Test {
 protected:
  static constexpr int kRunLimitSeconds = 120;

  AtelierTest() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart, and the counter keeps apart the fixtures
    // within one process.
    dir = fs::temp_directory_path() / ("atelier-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir);
  }
  ~AtelierTest() override {
    // The overload with an error code does not throw on a failed removal, and an exception leaving
    // a destructor would end the test program.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  // Runs the program with `args` (and its data in the test's folder), in the test's
  // folder; `env` are env(1)'s arguments before it. A run that hangs is stopped.
  Outcome run(const std::vector<std::string>& args, const std::string& env = "") {
    std::string command = "cd ";
    command += shell_quoted(dir.string());
    // A run over the limit is told to end and, 5 s later, killed. timeout then reports a code of
    // its own, 124 or 137, which matches none of the codes the tests expect.
    command += " && timeout -k 5 ";
    command += std::to_string(kRunLimitSeconds);
    command += " env ";
    // Left unquoted on purpose, since it may hold several words, such as -u DISPLAY -u
    // WAYLAND_DISPLAY.
    command += env;
    command += ' ';
    command += shell_quoted(program);
    bool has_data_dir = false;
    for (const std::string& a : args) has_data_dir = has_data_dir || a == "--data-dir";
    // Unless the test names a data folder itself, preferences go to data/ in the test's folder,
    // which keeps runs away from the user's own store. Two runs within one test share it.
    if (!has_data_dir) append_option(command, "--data-dir", (dir / "data").string());
    for (const std::string& a : args) {
      command += ' ';
      command += shell_quoted(a);
    }
    // Both files are overwritten by the next run, so the outcome carries their contents.
    command += " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    Outcome r;
    // The status is that of the shell, which passes on the exit code of its last command;
    // WEXITSTATUS has a meaning only after a normal exit.
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read_file(dir / "out.txt");
    r.err = read_file(dir / "err.txt");
    return r;
  }
  // The program alone in a folder of the test's, without the SDL front end module beside it.
  void run_without_front_end() {
    const fs::path alone = dir / "alone" / "atelier";
    fs::create_directories(alone.parent_path());
    std::error_code cannot_link;
    // A hard link costs no copying but cannot cross file systems, and the temporary folder may be
    // on another one; then the program is copied.
    fs::create_hard_link(program, alone, cannot_link);
    if (cannot_link) fs::copy_file(program, alone);
    // From here on run starts this copy, so this function has to be called before run.
    program = alone.string();
  }
  std::string file(const std::string& name) const { return (dir / name).string(); }
  void write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
  // A missing trace gives an empty list, while a line that is not valid JSON throws and fails the
  // test. That way each call also checks the syntax of the whole trace, whatever kind it asks for.
  std::vector<nlohmann::json> trace(const std::string& name, const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (const std::string& line : lines_of(read_file(dir / name))) {
      auto j = nlohmann::json::parse(line);
      if (j["kind"] == kind) out.push_back(j);
    }
    return out;
  }

  fs::path dir;
  std::string program = atelier_path();
};

TEST_F(AtelierTest, HelpListsEveryOption) {
  const Outcome r = run({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  for (const char* option : {"--headless", "--fixed-dt", "--fast", "--trace", "--script", "--autoplay",
                             "--screenshot-at", "--dump-scene", "--quit-after", "--data-dir", "--ads", "--size",
                             "--help", "--scene", "gallery-tour"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

// One refused command line. The text in says has to appear somewhere in the error line, and
// prepare stays null for cases that need no files.
struct BadArgs {
  const char* name;
  std::vector<std::string> args;
  const char* says;
  // Writes what the run needs into the test's folder first.
  void (*prepare)(const fs::path& dir) = nullptr;
};

// An error line quotes at most a few hundred characters of what it refuses.
constexpr std::size_t kLongestErrorLine = 500;
// Ten times the longest error line allowed, so a message that quotes it in full fails the length
// check.
const std::string kLongWord(5000, 'w');

// A script of harmless lines, a little longer than a script may be.
void write_long_script(const fs::path& dir) {
  // Each line is 12 bytes, so the loop writes 87382 of them, 1048584 bytes in all: 8 more than
  // 1024 KiB. Every line is a valid step, which leaves the length as the one reason to refuse the
  // script.
  std::ofstream out(dir / "long.jsonl");
  const std::string line = "{\"wait\": 0}\n";
  for (std::size_t written = 0; written <= (1u << 20); written += line.size()) out << line;
}

// The long word is the command's key in otherwise valid JSON, so the script is refused for an
// unknown command and not for its syntax.
void write_script_with_a_long_word(const fs::path& dir) {
  std::ofstream(dir / "word.jsonl") << "{\"" << kLongWord << "\": 1}\n";
}

class BadArgumentsTest : public AtelierTest, public ::testing::WithParamInterface<BadArgs> {};

TEST_P(BadArgumentsTest, OneLineAndExitCodeTwo) {
  // Files come first, since the run that follows reads them from the same folder.
  if (GetParam().prepare) GetParam().prepare(dir);
  std::vector<std::string> args{"--headless"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Outcome r = run(args);
  EXPECT_EQ(r.exit_code, 2);
  // Exactly one line on standard error: a usage text or a second message would fail here. The
  // check is fatal because the ones below read that line.
  ASSERT_EQ(lines_of(r.err).size(), 1u) << r.err;
  EXPECT_EQ(r.err.rfind("atelier: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
  EXPECT_LE(r.err.size(), kLongestErrorLine) << r.err.substr(0, kLongestErrorLine) << "...";
}

INSTANTIATE_TEST_SUITE_P(
    Options, BadArgumentsTest,
    ::testing::Values(BadArgs{"UnknownOption", {"--bogus", "1"}, "unknown option --bogus"},
                      BadArgs{"UnknownFlag", {"--bogus"}, "unknown option --bogus"},
                      BadArgs{"StrayWord", {"play"}, "unexpected argument 'play'"},
                      BadArgs{"FixedDtNotANumber", {"--fixed-dt", "abc"}, "--fixed-dt"},
                      BadArgs{"FixedDtZero", {"--fixed-dt", "0"}, "above 0"},
                      BadArgs{"QuitAfterNegative", {"--quit-after", "-1"}, "--quit-after"},
                      BadArgs{"SizeWithoutHeight", {"--size", "1280"}, "WIDTHxHEIGHT"},
                      BadArgs{"SizeZero", {"--size", "0x720"}, "--size"},
                      BadArgs{"ScreenshotWithoutFile", {"--screenshot-at", "2"}, "SECONDS:FILE"},
                      BadArgs{"MissingValue", {"--trace"}, "--trace needs a value"},
                      BadArgs{"PlayerOptionWithoutPlayer", {"--presses", "2"}, "unknown option --presses"},
                      BadArgs{"UnknownPlayer", {"--autoplay", "nobody"}, "no built-in player named 'nobody'"},
                      BadArgs{"OptionThePlayerDoesNotTake", {"--autoplay", "gallery-tour", "--design", "2"},
                              "does not take it"},
                      BadArgs{"BadPlayerValue", {"--autoplay", "gallery-tour", "--presses", "0"}, "--presses"},
                      BadArgs{"ScriptMissing", {"--script", "no-such-script.jsonl"}, "cannot read"},
                      BadArgs{"UnknownScene", {"--scene", "Attic"}, "no scene named 'Attic'"},
                      // A step this small would take for ever to reach --quit-after.
                      BadArgs{"FixedDtFarTooSmall", {"--fixed-dt", "1e-9", "--quit-after", "1"}, "at least 0.0001 s"},
                      BadArgs{"FixedDtNextToNothing", {"--fixed-dt", "1e-300", "--quit-after", "1"}, "at least"},
                      BadArgs{"SizeTooWide", {"--size", "9000x720"}, "from 1 to 8192 pixels"},
                      BadArgs{"SizeTooTall", {"--size", "1280x100000"}, "from 1 to 8192 pixels"},
                      BadArgs{"EmptyTrace", {"--trace", ""}, "--trace needs a value, not an empty one"},
                      BadArgs{"EmptyScene", {"--scene", ""}, "--scene needs a value, not an empty one"},
                      BadArgs{"EmptyDataDir", {"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
                      BadArgs{"EmptyPlayerOption", {"--autoplay", "level1", "--design", ""}, "--design needs a value"},
                      BadArgs{"ScriptIsAFolder", {"--script", "."}, "--script: . is not a regular file"},
                      BadArgs{"ScriptIsEndless", {"--script", "/dev/zero"}, "is not a regular file"},
                      BadArgs{"ScriptCannotBeRead", {"--script", "/proc/self/mem"},
                              "--script: cannot read /proc/self/mem"},
                      BadArgs{"ScriptTooLong", {"--script", "long.jsonl"}, "is longer than 1024 KiB",
                              write_long_script},
                      BadArgs{"LongSceneName", {"--scene", kLongWord}, "(5000 characters)"},
                      BadArgs{"LongUnknownOption", {"--" + kLongWord, "1"}, "unknown option --www"},
                      BadArgs{"LongStrayWord", {kLongWord}, "unexpected argument 'www"},
                      BadArgs{"LongScriptWord", {"--script", "word.jsonl"}, "script line 1: unknown command \"www",
                              write_script_with_a_long_word},
                      BadArgs{"SceneNameOverTwoLines", {"--scene", "Attic\nCellar"}, "'Attic\\nCellar'"},
                      // The run's data folder is data/ in the test's folder.
                      BadArgs{"TraceIsTheStore", {"--trace", "data/prefs.db"}, "is a file of the preference store"},
                      BadArgs{"TraceIsTheStoreByAnotherWay", {"--trace", "data/../data/./prefs.db"},
                              "is a file of the preference store"},
                      BadArgs{"TraceIsTheStoresLog", {"--trace", "data/prefs.db-wal"}, "is a file of the preference store"},
                      BadArgs{"TraceIsTheStoresLock", {"--trace", "data/prefs.db.lock"},
                              "is a file of the preference store"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Rgb {
  int r, g, b;
};

// Converting to RGBA32 puts the bytes in the order red, green, blue, alpha whatever format the
// picture was loaded in. Rows may be padded, so the row offset uses the pitch and not width times
// 4. The point must lie inside the surface, which stays the caller's to free.
Rgb pixel(SDL_Surface* s, int x, int y) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
  const Rgb out{p[0], p[1], p[2]};
  SDL_FreeSurface(rgba);
  return out;
}

TEST_F(AtelierTest, HeadlessScreenshotShowsTheGallery) {
  const Outcome r = run({"--headless", "--scene", "Gallery", "--fast", "--size", "640x360", "--screenshot-at", "0:shot.png"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  SDL_Surface* shot = IMG_Load(file("shot.png").c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 640);
  EXPECT_EQ(shot->h, 360);
  // Canvas (x, y) lands at (320 + x / 3, 180 - y / 3) on a 640 x 360 screen.
  const Rgb button = pixel(shot, 320, 140);  // the green button's lower half
  EXPECT_GT(button.g, button.r + 60);
  EXPECT_GT(button.g, button.b + 30);
  const Rgb pouch = pixel(shot, 120, 140);  // the pink pouch
  EXPECT_GT(pouch.r, pouch.g + 60);
  const Rgb foil = pixel(shot, 540, 110);  // the silver foil
  EXPECT_LT(std::abs(foil.r - foil.b), 40);
  EXPECT_GT(foil.g, 120);
  const Rgb sky = pixel(shot, 5, 180);  // the pale backdrop
  EXPECT_GT(sky.r + sky.g + sky.b, 600);
  SDL_FreeSurface(shot);
}

// Compares each channel on its own, and a difference equal to the tolerance still passes.
bool near(Rgb a, desktop::Rgba8 b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The splash bar asks for the app-open ad at 7 s of game time; headless it is up
// for its 5 s, with the game standing behind it, and a screenshot due at 8 s
// (game time plus the seconds the game has stood) shows it.
TEST_F(AtelierTest, TheAppOpenAdIsDrawnOverTheSplashBarAndTheGameWaitsBehindIt) {
  // The two times run on different clocks. The ad is up from 7 s to 12 s on the screenshot's
  // clock, so 8 s falls one second into it, while game time stands at 7 s and reaches the 8 s of
  // --quit-after when the ad has closed.
  const Outcome r = run({"--headless", "--fast", "--size", "640x360", "--trace", "trace.jsonl", "--screenshot-at",
                         "8:open.png", "--quit-after", "8"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  SDL_Surface* shot = IMG_Load(file("open.png").c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  // The same layout function gives the places to look at, so the test follows a change of layout.
  // The points lie two pixels inside the corners, clear of blended edges.
  const desktop::FullScreenAdLayout l = desktop::full_screen_ad_layout(640, 360, {});
  const Rgb badge = pixel(shot, static_cast<int>(l.badge.x) + 2, static_cast<int>(l.badge.y) + 2);
  const Rgb card = pixel(shot, static_cast<int>(l.card.x) + 2, static_cast<int>(l.card.y + l.card.height) - 3);
  EXPECT_TRUE(near(badge, desktop::ad_colours::kTestBadge)) << badge.r << " " << badge.g << " " << badge.b;
  EXPECT_TRUE(near(card, desktop::ad_colours::kAdmobCard)) << card.r << " " << card.g << " " << card.b;
  SDL_FreeSurface(shot);
  // Starting at -1 makes a missing show event fail the check against 7 s.
  double shown = -1, closed = -1;
  for (const nlohmann::json& e : trace("trace.jsonl", "ad")) {
    if (e["format"] == "app_open" && e["event"] == "show") shown = e["t"].get<double>();
    if (e["format"] == "app_open" && e["event"] == "closed") closed = e["t"].get<double>();
  }
  EXPECT_NEAR(shown, 7.0, 0.1);
  EXPECT_NEAR(closed, shown, 1e-6) << "the game stood while the ad was up";
}

// With the "consent" profile the form is up from 0.6 s until the headless player
// answers it 2 s later, and the game stands behind it meanwhile.
TEST_F(AtelierTest, TheConsentFormIsADialogThatHoldsTheGameUntilAnswered) {
  // The form stands from 0.6 s to 2.6 s, so the picture at 1.5 s catches it. One second of game
  // time is reached after the answer, which is why the trace holds the answer too.
  const Outcome r = run({"--headless", "--fast", "--size", "640x360", "--ads", "consent", "--trace", "trace.jsonl",
                         "--screenshot-at", "1.5:consent.png", "--quit-after", "1"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  SDL_Surface* shot = IMG_Load(file("consent.png").c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  const desktop::ConsentDialogLayout l = desktop::consent_dialog_layout(640, 360);
  // Two pixels inside the top left corner of a box, where its fill shows and its label does not.
  const auto corner = [&](const desktop::ScreenRect& b) {
    return pixel(shot, static_cast<int>(b.x) + 2, static_cast<int>(b.y) + 2);
  };
  EXPECT_TRUE(near(corner(l.dialog), desktop::ad_colours::kDialog));
  EXPECT_TRUE(near(corner(l.consent_button), desktop::ad_colours::kConsentButton));
  EXPECT_TRUE(near(corner(l.refuse_button), desktop::ad_colours::kRefuseButton));
  SDL_FreeSurface(shot);
  int answered = 0;
  for (const nlohmann::json& e : trace("trace.jsonl", "ad")) answered += e["event"] == "answered:consent";
  EXPECT_EQ(answered, 1);
}

TEST_F(AtelierTest, ScriptTapsTheButtonAndTheTraceShowsTheClick) {
  // The first line holds the script until the button exists, since a tap on a missing object ends
  // the run with an error. The short wait gives the click some frames before the run quits.
  write("tap.jsonl", "{\"wait_for\": \"PressButton\"}\n{\"tap\": \"Canvas/PressButton\"}\n{\"wait\": 0.1}\n"
                     "{\"quit\": true}\n");
  const Outcome r = run({"--headless", "--scene", "Gallery", "--fast", "--script", "tap.jsonl", "--trace", "trace.jsonl"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto clicks = trace("trace.jsonl", "click");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0]["object"], "Canvas/PressButton");
  EXPECT_EQ(clicks[0]["action"], "celebrate");
  // One tap is traced as two input records but as a single click.
  EXPECT_EQ(trace("trace.jsonl", "input").size(), 2u);
  ASSERT_FALSE(trace("trace.jsonl", "scene").empty());
  EXPECT_EQ(trace("trace.jsonl", "scene")[0]["name"], "Gallery");
}

TEST_F(AtelierTest, MalformedScriptLineIsRefusedWithItsNumber) {
  // The third line lacks its colon. The blank second line still counts, so the number reported is
  // the one an editor shows.
  write("bad.jsonl", "{\"wait\": 1}\n\n{\"tap\" \"Play\"}\n{\"quit\": true}\n");
  const Outcome r = run({"--headless", "--fast", "--script", "bad.jsonl", "--trace", "trace.jsonl"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
  EXPECT_TRUE(trace("trace.jsonl", "scene").empty()) << "nothing runs before the whole script is read";
}

TEST_F(AtelierTest, ScriptStepOnAMissingObjectExitsTwo) {
  // The script itself is well formed, so it is accepted and starts; the fault appears when the
  // second step looks for its object.
  write("lost.jsonl", "{\"wait\": 0.1}\n{\"tap\": \"NoSuchThing\"}\n");
  const Outcome r = run({"--headless", "--fast", "--script", "lost.jsonl"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("script line 2"), std::string::npos) << r.err;
}

TEST_F(AtelierTest, WaitForThatTimesOutExitsThree) {
  write("wait.jsonl", "{\"wait_for\": \"Canvas/Nowhere\"}\n{\"quit\": true}\n");
  const Outcome r = run({"--headless", "--fast", "--script", "wait.jsonl", "--trace", "trace.jsonl"});
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_NE(r.err.find("script line 1"), std::string::npos) << r.err;
  const auto logs = trace("trace.jsonl", "log");
  ASSERT_FALSE(logs.empty());
  // The step waits from the start of the run, so the last log record marks the moment of giving
  // up: 60 s of game time.
  EXPECT_NEAR(logs.back()["t"].get<double>(), 60, 0.05);
}

TEST_F(AtelierTest, DumpSceneListsPathsActiveFlagsAndScreenRects) {
  const Outcome r = run({"--headless", "--scene", "Gallery", "--size", "1920x1080", "--dump-scene"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  bool button = false;
  const std::vector<std::string> lines = lines_of(r.out);
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    const auto j = nlohmann::json::parse(line);
    // Holds for each dumped line, not just the button's, as a reader of the dump takes every line
    // as an object of its own.
    ASSERT_TRUE(j.contains("path") && j.contains("active") && j.contains("components")) << line;
    if (j["path"] != "Canvas/PressButton") continue;
    button = true;
    EXPECT_EQ(j["active"], true);
    // Pixels from the top left. This screen is three times the 640 x 360 one, so the point (320,
    // 140) read in the gallery screenshot is (960, 420) here, inside the button's 780 to 1140 by
    // 310 to 430 and in its lower half.
    EXPECT_NEAR(j["rect"]["x"].get<double>(), 780, 1);
    EXPECT_NEAR(j["rect"]["y"].get<double>(), 310, 1);
    EXPECT_NEAR(j["rect"]["width"].get<double>(), 360, 1);
    EXPECT_NEAR(j["rect"]["height"].get<double>(), 120, 1);
    EXPECT_NE(j["components"].dump().find("ui::Button"), std::string::npos);
  }
  EXPECT_TRUE(button);
}

TEST_F(AtelierTest, QuitAfterEndsTheRunAtThatGameTime) {
  // Twenty steps of 0.05 s make up the second, and the screenshot falls halfway, so it must be
  // written before the run ends.
  const Outcome r = run({"--headless", "--fixed-dt", "0.05", "--fast", "--quit-after", "1", "--screenshot-at",
                         "0.5:early.png", "--trace", "trace.jsonl"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(fs::exists(dir / "early.png"));
  const auto scenes = trace("trace.jsonl", "scene");
  ASSERT_FALSE(scenes.empty());
  std::vector<nlohmann::json> all;
  for (const std::string& line : lines_of(read_file(dir / "trace.jsonl"))) all.push_back(nlohmann::json::parse(line));
  // Looks at the last record of any kind; the small allowance covers rounding in the summed steps.
  EXPECT_LE(all.back()["t"].get<double>(), 1.0 + 1e-6);
}

TEST_F(AtelierTest, WithoutADisplayItFallsBackToHeadlessAndSaysHow) {
  // Both variables are removed, so the test also holds on a machine with a desktop. No option asks
  // for headless or sets an end, so the fallback run has to finish by itself within the time
  // limit.
  const Outcome r = run({}, "-u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("running headless"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << "the hint says how to run it";
}

TEST_F(AtelierTest, BuiltInPlayerTakesItsOptions) {
  // The number given to --presses comes back as the number of clicks in the trace, which shows
  // that the option reached the player.
  const Outcome r = run({"--headless", "--scene", "Gallery", "--fast", "--autoplay", "gallery-tour", "--presses", "2",
                         "--trace", "trace.jsonl"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(trace("trace.jsonl", "click").size(), 2u);
}

// SDL and the libraries it brings take longer to load than the rest of the start-up; they live in the module.
TEST_F(AtelierTest, TheProgramItselfLoadsNoSdl) {
  // With this variable set, the glibc loader lists a program's libraries and exits without running
  // it, as ldd does. env sets it for the program alone.
  const Outcome r = run({}, "LD_TRACE_LOADED_OBJECTS=1");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Makes sure there is a list at all; an empty output would also contain no SDL and pass the next
  // check.
  EXPECT_NE(r.out.find("libstdc++"), std::string::npos) << "the loader listed the libraries: " << r.out;
  EXPECT_EQ(r.out.find("SDL"), std::string::npos) << r.out;
}

TEST_F(AtelierTest, WithoutTheFrontEndModuleAHeadlessRunPlaysAsEver) {
  run_without_front_end();
  write("tap.jsonl", "{\"wait_for\": \"PressButton\"}\n{\"tap\": \"PressButton\"}\n{\"wait\": 0.1}\n{\"quit\": true}\n");
  // Uses a script, a scene dump and a trace but no screenshot, the one output here that needs the
  // module.
  const Outcome r = run({"--headless", "--scene", "Gallery", "--fast", "--script", "tap.jsonl", "--dump-scene",
                         "--trace", "trace.jsonl"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("front end"), std::string::npos) << "nothing needed it: " << r.err;
  EXPECT_EQ(trace("trace.jsonl", "click").size(), 1u);
  EXPECT_NE(r.out.find("Canvas/PressButton"), std::string::npos);
}

TEST_F(AtelierTest, WithoutTheFrontEndModuleAWindowedRunFallsBackToHeadlessAndSaysSo) {
  run_without_front_end();
  // The variable makes the program try for a window; without it the run would take the path for a
  // missing display and not touch the module. No display has to exist, as loading fails first.
  const Outcome r = run({"--fast", "--quit-after", "0.2", "--trace", "trace.jsonl"}, "DISPLAY=:0");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("SDL front end cannot be loaded"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Running headless"), std::string::npos) << r.err;
  // A scene in the trace shows that the run went on headless and did not stop at the message.
  EXPECT_FALSE(trace("trace.jsonl", "scene").empty());
}

// One run whose picture cannot be made. The last path is checked to be absent, so a failed
// screenshot must not leave a file behind.
struct LostShot {
  const char* name;
  bool front_end;                  // the module is beside the program
  std::vector<std::string> args;   // the run, which asks for shot.png somewhere
  std::string file;                // where shot.png was to go, in the test's folder
  const char* says;
};

class LostScreenshotTest : public AtelierTest, public ::testing::WithParamInterface<LostShot> {};

TEST_P(LostScreenshotTest, FailsTheRunWithExitCodeOneAndSaysWhy) {
  if (!GetParam().front_end) run_without_front_end();
  // Written for all cases, though only those with --script read it.
  write("shoot.jsonl", "{\"wait\": 0.1}\n{\"screenshot\": \"shot.png\"}\n{\"quit\": true}\n");
  std::vector<std::string> args{"--headless", "--fast"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Outcome r = run(args);
  // A lost picture gives 1, apart from the 2 of refused arguments: the run itself was valid and
  // took place.
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(
    Screenshots, LostScreenshotTest,
    ::testing::Values(LostShot{"AtTimeWithoutTheModule", false, {"--screenshot-at", "0:shot.png"}, "shot.png",
                               "SDL front end cannot be loaded"},
                      LostShot{"ScriptedWithoutTheModule", false, {"--script", "shoot.jsonl"}, "shot.png",
                               "Screenshot shot.png not taken"},
                      LostShot{"IntoAMissingFolder", true, {"--screenshot-at", "0:nowhere/shot.png"}, "nowhere/shot.png",
                               "Cannot write screenshot"},
                      LostShot{"DueAfterTheRunEnds", true, {"--quit-after", "1", "--screenshot-at", "3:shot.png"},
                               "shot.png", "Screenshot shot.png not taken: the run ended at 1 s, before its time of 3 s"},
                      LostShot{"DueAfterTheScriptQuits", true, {"--script", "shoot.jsonl", "--screenshot-at", "5:late.png"},
                               "late.png", "Screenshot late.png not taken"}),
    [](const auto& info) { return std::string(info.param.name); });

// A player set to work in a scene where the thing it waits for does not come; waiting_for is the
// end of the expected error line.
struct StuckPlayer {
  const char* name;
  std::vector<std::string> args;
  const char* waiting_for;
};

class StuckPlayerTest : public AtelierTest, public ::testing::WithParamInterface<StuckPlayer> {};

// A built-in player that waits in vain gives up after its patience: exit code 1
// and one error line saying what it waited for.
TEST_P(StuckPlayerTest, GivesUpWithExitCodeOneAndSaysWhatItAwaited) {
  std::vector<std::string> args{"--headless", "--fast", "--trace", "trace.jsonl"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Outcome r = run(args);
  EXPECT_EQ(r.exit_code, 1) << r.err;
  std::vector<std::string> errors;
  for (const std::string& line : lines_of(r.err))
    if (line.rfind("[error]", 0) == 0) errors.push_back(line);
  // Warnings and other lines on standard error are allowed; just the lines that begin with [error]
  // are counted.
  ASSERT_EQ(errors.size(), 1u) << r.err;
  EXPECT_EQ(errors[0], std::string("[error] autoplay: gave up after 60 s waiting for ") + GetParam().waiting_for);
  const auto logs = trace("trace.jsonl", "log");
  ASSERT_FALSE(logs.empty());
  EXPECT_NEAR(logs.back()["t"].get<double>(), 60, 0.05) << "it gives up at its time, not later";
}

INSTANTIATE_TEST_SUITE_P(
    Players, StuckPlayerTest,
    ::testing::Values(StuckPlayer{"Level1InTheGallery", {"--autoplay", "level1", "--scene", "Gallery"}, "the main menu"},
                      StuckPlayer{"GalleryTourOutsideTheGallery", {"--autoplay", "gallery-tour"},
                                  "the gallery's PressButton"}),
    [](const auto& info) { return std::string(info.param.name); });

// The program copied elsewhere, with its SDL module; `content` is where its content goes (empty: nowhere).
struct MovedBuild {
  const char* name;
  const char* program;  // in the test's folder
  const char* content;  // in the test's folder
};

class MovedBuildTest : public AtelierTest, public ::testing::WithParamInterface<MovedBuild> {
 protected:
  void move_build() {
    // Taken from program before the last line of this function points it at the moved copy; the
    // other way round there would be nothing to copy from.
    const fs::path built = fs::path(program).parent_path();
    const fs::path moved = dir / GetParam().program;
    fs::create_directories(moved.parent_path());
    fs::copy_file(built / "atelier", moved);
    fs::copy_file(built / "libatelier_sdl.so", moved.parent_path() / "libatelier_sdl.so");
    if (*GetParam().content) {
      // Only the parent is made here, since the recursive copy creates the content folder itself.
      // Symbolic links are copied as links and not followed.
      fs::create_directories((dir / GetParam().content).parent_path());
      fs::copy(built / "content", dir / GetParam().content, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    program = moved.string();
  }
};

// Everything the gallery draws is art of the content folder; a missing picture is an error line.
TEST_P(MovedBuildTest, FindsItsContentBesideItOrUnderItsPrefix) {
  move_build();
  const Outcome r = run({"--headless", "--fast", "--scene", "Gallery", "--size", "640x360", "--screenshot-at", "0.2:shot.png"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(fs::exists(dir / "shot.png"));
  // Missing art does not change the exit code, and a picture is still written with placeholders,
  // so the messages are what tells whether the content was found.
  EXPECT_EQ(r.err.find("cannot be drawn"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("No content folder"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Content, MovedBuildTest,
    ::testing::Values(MovedBuild{"Beside", "moved/atelier", "moved/content"},
                      MovedBuild{"UnderTheInstallPrefix", "prefix/bin/atelier", "prefix/share/pouch-atelier/content"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without content next to it the program does not fall back on the source tree it was built from.
TEST_F(AtelierTest, AMovedBuildWithoutContentSaysWhereItLooked) {
  // Program and module are copied without the content folder, while the original build still has
  // one; finding that one would hide a packaging mistake.
  const fs::path built = fs::path(program).parent_path();
  fs::create_directories(dir / "bare");
  fs::copy_file(built / "atelier", dir / "bare" / "atelier");
  fs::copy_file(built / "libatelier_sdl.so", dir / "bare" / "libatelier_sdl.so");
  program = (dir / "bare" / "atelier").string();
  const Outcome r = run({"--headless", "--fast", "--scene", "Gallery", "--size", "640x360", "--screenshot-at", "0.2:shot.png"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The message must name the full path beside the moved program, so that a user knows where to
  // put the folder.
  EXPECT_NE(r.err.find("No content folder with art and sounds (looked in " + (dir / "bare" / "content").string()),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("cannot be drawn"), std::string::npos) << "it draws placeholders: " << r.err;
}

TEST_F(AtelierTest, ATraceRefusedForNamingTheStoreLeavesTheStoreWhole) {
  // The first run creates the store, so there is something to lose when its bytes are compared
  // below.
  ASSERT_EQ(run({"--headless", "--quit-after", "0.1"}).exit_code, 0);
  const std::string store = read_file(dir / "data" / "prefs.db");
  ASSERT_FALSE(store.empty());
  // A second name for the same file. Comparing paths would not reveal it, and the refusal has to
  // come before the trace is opened for writing, as that would empty the store.
  fs::create_hard_link(dir / "data" / "prefs.db", dir / "linked.db");
  EXPECT_EQ(run({"--headless", "--quit-after", "0.1", "--trace", "linked.db"}).exit_code, 2);
  EXPECT_EQ(read_file(dir / "data" / "prefs.db"), store);
}

// /dev/full opens like any file, but no write to it succeeds.
TEST_F(AtelierTest, ATraceThatCannotBeWrittenFailsTheRunWithOneLine) {
  // The trace opens without error, so the fault shows up while records are being written and
  // cannot be caught as a bad argument; hence exit code 1 and not 2.
  const Outcome r = run({"--headless", "--fast", "--quit-after", "0.5", "--trace", "/dev/full"});
  EXPECT_EQ(r.exit_code, 1) << r.err;
  // Many records may fail to be written in half a second, yet the message must come once.
  int said = 0;
  for (const std::string& line : lines_of(r.err)) said += line.find("/dev/full cannot be written") != std::string::npos;
  EXPECT_EQ(said, 1) << r.err;
}

TEST_F(AtelierTest, PreferencesLiveInTheDataFolder) {
  // Naming --data-dir keeps run from adding its own. The folder does not exist beforehand, so the
  // program has to create it.
  const Outcome r = run({"--headless", "--data-dir", file("kept")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(fs::exists(dir / "kept" / "prefs.db"));
}

}  // namespace
