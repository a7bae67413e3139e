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
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/frame/ad_screen_layout.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The program beside this test's build folder: <build>/tests/tests_app -> <build>/app/atelier.
std::string atelier_path() {
  // The link names the running test binary, so the search does not depend on the folder the tests
  // are started from. For <build>/tests/tests_app the two parent steps give <build>.
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    const fs::path beside = self.parent_path().parent_path() / "app" / "atelier";
    if (fs::exists(beside)) return beside.string();
  }
  // Reached when the link cannot be read or there is no program beside it. The path is made
  // absolute because run() changes folder before it starts the program.
  return (fs::current_path() / "app" / "atelier").string();
}

// Between single quotes the shell takes every character as it is except the quote itself. That one
// closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
std::string shell_quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A file that cannot be opened reads as an empty string, so a test for which absence matters has
// to check for the file itself.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Empty lines are dropped, so a count of lines taken from the result is a count of lines with text
// in them.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

// The error lines a run wrote to standard error.
std::vector<std::string> error_lines(const std::string& err) {
  // rfind with position 0 can match at the very start and nowhere else, which makes it a test for
  // a prefix. The other checks for the beginning of a text use the same form.
  std::vector<std::string> errors;
  for (const std::string& line : lines_of(err))
    if (line.rfind("[error]", 0) == 0) errors.push_back(line);
  return errors;
}

struct Outcome {
  // Stays -1 for a run whose shell did not exit by itself, a value no real exit code can have.
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Appends ` option 'value'` to a shell command.
void append_option(std::string& command, const std::string& option, const std::string& value) {
  // The value is quoted but the option is not, so the option has to be a plain word.
  command += ' ';
  command += option;
  command += ' ';
  command += shell_quoted(value);
}

// Gives each test a folder of its own, which is the program's working folder and holds its data,
// its output and the files the test writes. Relative names in arguments and scripts therefore mean
// files in that folder. Tests that need another build or a wrapper change program before they call
// run().
class AtelierTest : public ::testing::Test {
 protected:
  // Counted in real seconds, not game time. When the limit is reached timeout ends the program and
  // itself exits with 124, so a run that hangs shows up as a wrong exit code.
  static constexpr int kRunLimitSeconds = 120;

  AtelierTest() {
    // The process id keeps test programs running side by side apart; the counter keeps the tests
    // within one of them apart.
    static std::atomic<int> counter{0};
    dir = fs::temp_directory_path() / ("atelier-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir);
  }
  ~AtelierTest() override {
    // The overload with an error code is used because an exception leaving a destructor would end
    // the whole test program.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  // Runs the program with `args` (and its data in the test's folder), in the test's
  // folder; `env` are env(1)'s arguments before it. A run that hangs is stopped.
  Outcome run(const std::vector<std::string>& args, const std::string& env = "") {
    // Builds a line such as: cd '/tmp/x' && timeout -k 5 120 env DISPLAY=:0 '/b/app/atelier'
    // --data-dir '/tmp/x/data' '--fast' >out.txt 2>err.txt. The env text goes in unquoted, so it
    // can hold several words, for instance two -u options.
    std::string command = "cd ";
    command += shell_quoted(dir.string());
    command += " && timeout -k 5 ";
    command += std::to_string(kRunLimitSeconds);
    command += " env ";
    command += env;
    command += ' ';
    command += shell_quoted(program);
    bool has_data_dir = false;
    // The default folder is added only when the test names none, so a test can pass a different
    // folder, or an empty one to see it refused.
    for (const std::string& a : args) has_data_dir = has_data_dir || a == "--data-dir";
    if (!has_data_dir) append_option(command, "--data-dir", (dir / "data").string());
    for (const std::string& a : args) {
      command += ' ';
      command += shell_quoted(a);
    }
    // Each run overwrites these two files, so an Outcome holds the output of its own run alone. A
    // test must not use the names out.txt and err.txt for files of its own.
    command += " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    Outcome r;
    // std::system returns a wait status, not the exit code; the code can be taken from it only if
    // the shell ended normally.
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read_file(dir / "out.txt");
    r.err = read_file(dir / "err.txt");
    return r;
  }
  // The program alone in a folder of the test's, without the SDL front end module beside it.
  void run_without_front_end() {
    // A hard link avoids copying the program but cannot cross file systems, as when the temporary
    // folder is on another disk; the copy covers that. Later calls of run() use the new path.
    const fs::path alone = dir / "alone" / "atelier";
    fs::create_directories(alone.parent_path());
    std::error_code cannot_link;
    fs::create_hard_link(program, alone, cannot_link);
    if (cannot_link) fs::copy_file(program, alone);
    program = alone.string();
  }
  std::string file(const std::string& name) const { return (dir / name).string(); }
  // The unnamed stream is closed at the end of the statement, so the text is in the file before a
  // run starts. A file already there is replaced.
  void write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
  // Gives the trace lines of one kind in the order they were written. A line that is not JSON
  // throws and so fails the test, while a missing trace gives an empty list just as one without
  // such lines does.
  std::vector<nlohmann::json> trace(const std::string& name, const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (const std::string& line : lines_of(read_file(dir / name))) {
      auto j = nlohmann::json::parse(line);
      if (j["kind"] == kind) out.push_back(j);
    }
    return out;
  }

  fs::path dir;
  // Set before the constructor's body runs. Tests replace it with a copy elsewhere or with a shell
  // script that starts the program.
  std::string program = atelier_path();
};

TEST_F(AtelierTest, HelpListsEveryOption) {
  const Outcome r = run({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  // The last entry is the name of a built-in player, so the help has to list players as well as
  // options. The option is printed on failure because one text is searched for them all.
  for (const char* option : {"--headless", "--fixed-dt", "--fast", "--trace", "--script", "--autoplay",
                             "--screenshot-at", "--dump-scene", "--quit-after", "--data-dir", "--ads", "--size",
                             "--help", "--scene", "gallery-tour"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

// A command line the program must refuse. The args follow --headless, and says is a part of the
// one error line expected.
struct BadArgs {
  const char* name;
  std::vector<std::string> args;
  const char* says;
  // Writes what the run needs into the test's folder first.
  void (*prepare)(const fs::path& dir) = nullptr;
};

// An error line quotes at most a few hundred characters of what it refuses.
constexpr std::size_t kLongestErrorLine = 500;
// Ten times the longest error line allowed, so a message that quoted the word whole would fail the
// length check. It has to stay above the case lists that use it: objects in one source file are
// constructed in order of definition.
const std::string kLongWord(5000, 'w');

// A script of harmless lines, a little longer than a script may be.
void write_long_script(const fs::path& dir) {
  // A line is 12 bytes. At 1048572 bytes the count is still within 1 MiB, so one more line is
  // written and the file ends at 1048584, just 8 bytes over the limit of 1024 KiB.
  std::ofstream out(dir / "long.jsonl");
  const std::string line = "{\"wait\": 0}\n";
  for (std::size_t written = 0; written <= (1u << 20); written += line.size()) out << line;
}

void write_script_with_a_long_word(const fs::path& dir) {
  // Valid JSON whose key is no command, so it is the script's reader that refuses it and not the
  // JSON parser. It stands on the first line, which the message has to name.
  std::ofstream(dir / "word.jsonl") << "{\"" << kLongWord << "\": 1}\n";
}

// Shared by three lists of cases: the plain options, the ads profile files and the hostile values
// further down.
class BadArgumentsTest : public AtelierTest, public ::testing::WithParamInterface<BadArgs> {};

TEST_P(BadArgumentsTest, OneLineAndExitCodeTwo) {
  // The fixture's constructor has already made the folder, so the files can be written here,
  // before the program looks for them.
  if (GetParam().prepare) GetParam().prepare(dir);
  std::vector<std::string> args{"--headless"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Outcome r = run(args);
  EXPECT_EQ(r.exit_code, 2);
  // One line in total, not one error among others: a start-up log beside it would fail the test
  // too.
  ASSERT_EQ(lines_of(r.err).size(), 1u) << r.err;
  EXPECT_EQ(r.err.rfind("atelier: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
  // Measures the whole of standard error, which is known to be one line by now. The failure
  // message is cut to the same length so that it does not print a 5000-character word.
  EXPECT_LE(r.err.size(), kLongestErrorLine) << r.err.substr(0, kLongestErrorLine) << "...";
}

// Player options depend on the player named. --presses alone is unknown, --design is known but not
// taken by gallery-tour, and --presses 0 is taken but out of range, so the three give different
// messages. The scene name with a line break has to be printed with the break escaped, or the
// message would be two lines.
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

// An ads profile file in the test's folder, as `ads.json`.
template <const char* kText>
void write_ads_file(const fs::path& dir) {
  // The text is a template argument so that each profile gets a plain function of its own, which
  // fits the function pointer in BadArgs. A string literal cannot be such an argument, which is
  // why the texts below are named arrays.
  std::ofstream(dir / "ads.json") << kText;
}

// 1e999 is beyond the largest double, about 1.8e308, so it is refused as a number before its range
// is looked at.
constexpr char kOverflowingSeconds[] = R"({"admob": {"rewarded": {"show_seconds": 1e999}}})";
// A parser that kept one of the two values would drop the other in silence; here the repeated key
// itself has to be reported.
constexpr char kKeyTwice[] = R"({"clicks": true, "clicks": false})";
constexpr char kBannerRefreshingAtOnce[] = R"({"admob": {"banner": {"show_seconds": 0}}})";
// Unlike 1e999 this fits in a double, so it is the range from 0.1 to 600 seconds that has to catch
// it.
constexpr char kAdOfAges[] = R"({"admob": {"app_open": {"show_seconds": 1e308}}})";
constexpr char kFormOfAges[] = R"({"consent": {"required": true, "answer_seconds": 1e308}})";

void write_four_hundred_digit_seed(const fs::path& dir) {
  // Too long for a 64-bit integer, which has at most 20 digits, and also past a double, whose
  // largest value has 309.
  std::ofstream(dir / "ads.json") << "{\"flaky_seed\": " << std::string(400, '9') << "}";
}

void make_ads_fifo(const fs::path& dir) {
  // Opening a FIFO for reading waits until something opens it for writing, and nothing does here.
  // A program that opened it like a file would stand still until run() stopped it.
  testing_support::make_odd_file(testing_support::OddFile::fifo, (dir / "ads.json").string());
}

// None of these may abort the game, hang it on a FIFO, spin a frame or hold it behind an ad for ever.
INSTANTIATE_TEST_SUITE_P(
    AdsFiles, BadArgumentsTest,
    ::testing::Values(
        BadArgs{"NumberPastADouble", {"--ads", "ads.json"}, "--ads ads.json: holds a number too large",
                write_ads_file<kOverflowingSeconds>},
        BadArgs{"FourHundredDigitSeed", {"--ads", "ads.json"}, "--ads ads.json: holds a number too large",
                write_four_hundred_digit_seed},
        BadArgs{"KeyTwice", {"--ads", "ads.json"}, "--ads ads.json: the setting \"clicks\" is given twice",
                write_ads_file<kKeyTwice>},
        BadArgs{"Fifo", {"--ads", "ads.json"}, "--ads: cannot read ads.json (is a FIFO, not a regular file)",
                make_ads_fifo},
        BadArgs{"BannerRefreshingAtOnce", {"--ads", "ads.json"},
                "--ads ads.json.admob.banner.show_seconds needs seconds from 1 to 600, not 0",
                write_ads_file<kBannerRefreshingAtOnce>},
        BadArgs{"AdOfAges", {"--ads", "ads.json"}, "admob.app_open.show_seconds needs seconds from 0.1 to 600",
                write_ads_file<kAdOfAges>},
        BadArgs{"FormOfAges", {"--ads", "ads.json"}, "consent.answer_seconds needs seconds from 0 to 600",
                write_ads_file<kFormOfAges>}),
    [](const auto& info) { return std::string(info.param.name); });

// Plain ints, so that a failure message prints the channels as numbers and not as characters.
struct Rgb {
  int r, g, b;
};

// Converted first so that the bytes are red, green, blue and alpha in memory whatever format the
// PNG was loaded in. Rows are pitch bytes apart, which may be more than four times the width. The
// point has to lie within the picture; nothing here checks it.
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
  // Compares channels with each other, not with exact colours. The button's rectangle in the scene
  // dump test, 780 to 1140 by 310 to 430 on 1920 x 1080, is 260 to 380 by about 103 to 143 at this
  // size, so (320, 140) lies just inside its lower edge.
  EXPECT_GT(button.g, button.r + 60);
  EXPECT_GT(button.g, button.b + 30);
  const Rgb pouch = pixel(shot, 120, 140);  // the pink pouch
  EXPECT_GT(pouch.r, pouch.g + 60);
  const Rgb foil = pixel(shot, 540, 110);  // the silver foil
  // Silver has nearly equal red and blue, where the pink and the green sampled above have one
  // channel well ahead; the next check asks that it is not dark as well.
  EXPECT_LT(std::abs(foil.r - foil.b), 40);
  EXPECT_GT(foil.g, 120);
  const Rgb sky = pixel(shot, 5, 180);  // the pale backdrop
  EXPECT_GT(sky.r + sky.g + sky.b, 600);
  SDL_FreeSurface(shot);
}

// Each channel may differ by the tolerance on its own: with 8, a channel of 100 accepts 92 to 108.
// The alpha of b is not compared.
bool near(Rgb a, frame::Rgba8 b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The splash bar asks for the app-open ad at 7 s of game time; headless it is up
// for its 5 s, with the game standing behind it, and a screenshot due at 8 s
// (game time plus the seconds the game has stood) shows it.
TEST_F(AtelierTest, TheAppOpenAdIsDrawnOverTheSplashBarAndTheGameWaitsBehindIt) {
  const Outcome r = run({"--headless", "--fast", "--size", "640x360", "--trace", "trace.jsonl", "--screenshot-at",
                         "8:open.png", "--quit-after", "8"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  SDL_Surface* shot = IMG_Load(file("open.png").c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  // The places come from the layout function for the same screen size, so the samples move with
  // the layout if it changes. They are taken two or three pixels inside the edges.
  const frame::FullScreenAdLayout l = frame::full_screen_ad_layout(640, 360, {});
  const Rgb badge = pixel(shot, static_cast<int>(l.badge.x) + 2, static_cast<int>(l.badge.y) + 2);
  const Rgb card = pixel(shot, static_cast<int>(l.card.x) + 2, static_cast<int>(l.card.y + l.card.height) - 3);
  EXPECT_TRUE(near(badge, frame::ad_colours::kTestBadge)) << badge.r << " " << badge.g << " " << badge.b;
  EXPECT_TRUE(near(card, frame::ad_colours::kAdmobCard)) << card.r << " " << card.g << " " << card.b;
  SDL_FreeSurface(shot);
  // -1 marks an event that was not traced. A missing show then fails the check against 7, and a
  // missing close fails the comparison with the show.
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
  // The two times are counted differently. The picture at 1.5 falls 0.9 s into the form, which
  // came up at 0.6 and stays 2 s. The run ends at 1 s of game time, so after the answer the game
  // still has 0.4 s to play.
  const Outcome r = run({"--headless", "--fast", "--size", "640x360", "--ads", "consent", "--trace", "trace.jsonl",
                         "--screenshot-at", "1.5:consent.png", "--quit-after", "1"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  SDL_Surface* shot = IMG_Load(file("consent.png").c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  const frame::ConsentDialogLayout l = frame::consent_dialog_layout(640, 360);
  const auto corner = [&](const frame::ScreenRect& b) {
    return pixel(shot, static_cast<int>(b.x) + 2, static_cast<int>(b.y) + 2);
  };
  EXPECT_TRUE(near(corner(l.dialog), frame::ad_colours::kDialog));
  EXPECT_TRUE(near(corner(l.consent_button), frame::ad_colours::kConsentButton));
  EXPECT_TRUE(near(corner(l.refuse_button), frame::ad_colours::kRefuseButton));
  SDL_FreeSurface(shot);
  int answered = 0;
  // Adds 1 for each matching line, so the check below fails for a second answer as well as for
  // none.
  for (const nlohmann::json& e : trace("trace.jsonl", "ad")) answered += e["event"] == "answered:consent";
  EXPECT_EQ(answered, 1);
}

TEST_F(AtelierTest, ScriptTapsTheButtonAndTheTraceShowsTheClick) {
  // The first step waits until the button exists, and the short wait after the tap leaves the game
  // time to handle the click before the script quits.
  write("tap.jsonl", "{\"wait_for\": \"PressButton\"}\n{\"tap\": \"Canvas/PressButton\"}\n{\"wait\": 0.1}\n"
                     "{\"quit\": true}\n");
  const Outcome r = run({"--headless", "--scene", "Gallery", "--fast", "--script", "tap.jsonl", "--trace", "trace.jsonl"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto clicks = trace("trace.jsonl", "click");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0]["object"], "Canvas/PressButton");
  EXPECT_EQ(clicks[0]["action"], "celebrate");
  // One tap is two input events, the press and the release, but a single click.
  EXPECT_EQ(trace("trace.jsonl", "input").size(), 2u);
  ASSERT_FALSE(trace("trace.jsonl", "scene").empty());
  EXPECT_EQ(trace("trace.jsonl", "scene")[0]["name"], "Gallery");
}

TEST_F(AtelierTest, MalformedScriptLineIsRefusedWithItsNumber) {
  // The empty second line counts, so the faulty line, which lacks its colon, is number 3. A reader
  // that skipped empty lines in its count would say 2.
  write("bad.jsonl", "{\"wait\": 1}\n\n{\"tap\" \"Play\"}\n{\"quit\": true}\n");
  const Outcome r = run({"--headless", "--fast", "--script", "bad.jsonl", "--trace", "trace.jsonl"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
  EXPECT_TRUE(trace("trace.jsonl", "scene").empty()) << "nothing runs before the whole script is read";
}

TEST_F(AtelierTest, ScriptStepOnAMissingObjectExitsTwo) {
  // Both lines are well formed, so the script is accepted and begins to run; that the object is
  // missing can be found only when the second step is reached.
  write("lost.jsonl", "{\"wait\": 0.1}\n{\"tap\": \"NoSuchThing\"}\n");
  const Outcome r = run({"--headless", "--fast", "--script", "lost.jsonl"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("script line 2"), std::string::npos) << r.err;
}

TEST_F(AtelierTest, WaitForThatTimesOutExitsThree) {
  write("wait.jsonl", "{\"wait_for\": \"Canvas/Nowhere\"}\n{\"quit\": true}\n");
  // A wait that runs out has exit code 3, apart from the 2 for a bad script. The 60 s are game
  // time, which --fast lets pass quicker than the clock.
  const Outcome r = run({"--headless", "--fast", "--script", "wait.jsonl", "--trace", "trace.jsonl"});
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_NE(r.err.find("script line 1"), std::string::npos) << r.err;
  const auto logs = trace("trace.jsonl", "log");
  ASSERT_FALSE(logs.empty());
  // The last log line is taken as the moment of giving up, so a run that went on and logged later
  // would fail here.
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
    ASSERT_TRUE(j.contains("path") && j.contains("active") && j.contains("components")) << line;
    // Objects other than the button need only the three keys; the rectangle is checked for this
    // one.
    if (j["path"] != "Canvas/PressButton") continue;
    button = true;
    EXPECT_EQ(j["active"], true);
    // 780 plus half the width of 360 is 960, the middle of the 1920-pixel screen.
    EXPECT_NEAR(j["rect"]["x"].get<double>(), 780, 1);
    EXPECT_NEAR(j["rect"]["y"].get<double>(), 310, 1);
    EXPECT_NEAR(j["rect"]["width"].get<double>(), 360, 1);
    EXPECT_NEAR(j["rect"]["height"].get<double>(), 120, 1);
    EXPECT_NE(j["components"].dump().find("ui::Button"), std::string::npos);
  }
  // Without this a dump that left the button out would pass, because the checks in the loop would
  // be skipped.
  EXPECT_TRUE(button);
}

TEST_F(AtelierTest, QuitAfterEndsTheRunAtThatGameTime) {
  // Steps of 0.05 s reach the end in 20 and the screenshot's time in 10, so the picture is due
  // well before the run stops.
  const Outcome r = run({"--headless", "--fixed-dt", "0.05", "--fast", "--quit-after", "1", "--screenshot-at",
                         "0.5:early.png", "--trace", "trace.jsonl"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(fs::exists(dir / "early.png"));
  const auto scenes = trace("trace.jsonl", "scene");
  ASSERT_FALSE(scenes.empty());
  std::vector<nlohmann::json> all;
  for (const std::string& line : lines_of(read_file(dir / "trace.jsonl"))) all.push_back(nlohmann::json::parse(line));
  // The last line has the latest time. The small allowance is for adding 0.05 twenty times, which
  // need not give exactly 1 in floating point.
  EXPECT_LE(all.back()["t"].get<double>(), 1.0 + 1e-6);
}

TEST_F(AtelierTest, WithoutADisplayItFallsBackToHeadlessAndSaysHow) {
  // env -u removes both variables, so the outcome is the same on a desktop and on a machine
  // without a screen. --headless is left out on purpose: the program has to find out by itself.
  const Outcome r = run({}, "-u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("running headless"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << "the hint says how to run it";
}

TEST_F(AtelierTest, BuiltInPlayerTakesItsOptions) {
  const Outcome r = run({"--headless", "--scene", "Gallery", "--fast", "--autoplay", "gallery-tour", "--presses", "2",
                         "--trace", "trace.jsonl"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(trace("trace.jsonl", "click").size(), 2u);
}

// SDL and the libraries it brings take longer to load than the rest of the start-up; they live in the module.
TEST_F(AtelierTest, TheProgramItselfLoadsNoSdl) {
  // With this variable set the dynamic loader prints the libraries a program needs and exits
  // without running it, as ldd does. env sets it for the program alone, so the list in r.out is
  // the program's.
  const Outcome r = run({}, "LD_TRACE_LOADED_OBJECTS=1");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Checked first because an empty list would contain no SDL either and would pass the next check
  // for nothing.
  EXPECT_NE(r.out.find("libstdc++"), std::string::npos) << "the loader listed the libraries: " << r.out;
  EXPECT_EQ(r.out.find("SDL"), std::string::npos) << r.out;
}

TEST_F(AtelierTest, WithoutTheFrontEndModuleAHeadlessRunPlaysAsEver) {
  run_without_front_end();
  // Names the button without its Canvas/ path, where the earlier tap test gives the path in full;
  // both reach the same object.
  write("tap.jsonl", "{\"wait_for\": \"PressButton\"}\n{\"tap\": \"PressButton\"}\n{\"wait\": 0.1}\n{\"quit\": true}\n");
  const Outcome r = run({"--headless", "--scene", "Gallery", "--fast", "--script", "tap.jsonl", "--dump-scene",
                         "--trace", "trace.jsonl"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("front end"), std::string::npos) << "nothing needed it: " << r.err;
  EXPECT_EQ(trace("trace.jsonl", "click").size(), 1u);
  EXPECT_NE(r.out.find("Canvas/PressButton"), std::string::npos);
}

TEST_F(AtelierTest, WithoutTheFrontEndModuleAWindowedRunFallsBackToHeadlessAndSaysSo) {
  run_without_front_end();
  // DISPLAY is set so that the run does not go headless for want of a display. It gets as far as
  // asking for the front end, and the missing module is what turns it back.
  const Outcome r = run({"--fast", "--quit-after", "0.2", "--trace", "trace.jsonl"}, "DISPLAY=:0");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("SDL front end cannot be loaded"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Running headless"), std::string::npos) << r.err;
  EXPECT_FALSE(trace("trace.jsonl", "scene").empty());
}

// A run that asks for a screenshot it cannot deliver: the module is missing, the folder is
// missing, or the run ends too early.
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
  // Written for every case, though some do not pass it to the program; those leave it unread.
  write("shoot.jsonl", "{\"wait\": 0.1}\n{\"screenshot\": \"shot.png\"}\n{\"quit\": true}\n");
  std::vector<std::string> args{"--headless", "--fast"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Outcome r = run(args);
  // The arguments are good, so the code is 1 for a run that failed and not the 2 of a refused
  // command line.
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / GetParam().file));
}

// In the fourth case the run ends at 1 s with the picture due at 3. In the last the script quits
// soon after 0.1 s with late.png due at 5, and the file checked is that one, not the shot.png the
// script itself asks for.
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

// A built-in player started in a scene where what it waits for does not turn up.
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
  // Standard error may hold other lines too; just those marked as errors are counted, and there
  // has to be exactly one.
  const std::vector<std::string> errors = error_lines(r.err);
  ASSERT_EQ(errors.size(), 1u) << r.err;
  // The whole line is compared, so a change to the patience or to the wording shows here.
  EXPECT_EQ(errors[0], std::string("[error] autoplay: gave up after 60 s waiting for ") + GetParam().waiting_for);
  const auto logs = trace("trace.jsonl", "log");
  ASSERT_FALSE(logs.empty());
  EXPECT_NEAR(logs.back()["t"].get<double>(), 60, 0.05) << "it gives up at its time, not later";
}

// Each player is put where its first wait cannot succeed: level1 looks for the main menu in the
// Gallery, and gallery-tour looks for the Gallery's button in the scene the program starts with.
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
  // Reads the folder of the original build out of program before replacing it, so it can be called
  // once per test. The module has to come along because these runs take a screenshot, which fails
  // without it.
  void move_build() {
    const fs::path built = fs::path(program).parent_path();
    const fs::path moved = dir / GetParam().program;
    fs::create_directories(moved.parent_path());
    fs::copy_file(built / "atelier", moved);
    fs::copy_file(built / "libatelier_sdl.so", moved.parent_path() / "libatelier_sdl.so");
    // An empty string leaves the content behind.
    if (*GetParam().content) {
      fs::create_directories((dir / GetParam().content).parent_path());
      // recursive brings the subfolders along, and copy_symlinks copies a link as a link instead
      // of the file it points to.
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
  // A run without its art still exits with 0 and writes a picture, as the test below shows, so the
  // messages are what tells whether the content was found.
  EXPECT_EQ(r.err.find("cannot be drawn"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("No content folder"), std::string::npos) << r.err;
}

// The first case has the content in the program's own folder. In the second the program is in bin/
// and the content in share/pouch-atelier/ under the same prefix.
INSTANTIATE_TEST_SUITE_P(
    Content, MovedBuildTest,
    ::testing::Values(MovedBuild{"Beside", "moved/atelier", "moved/content"},
                      MovedBuild{"UnderTheInstallPrefix", "prefix/bin/atelier", "prefix/share/pouch-atelier/content"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without content next to it the program does not fall back on the source tree it was built from.
TEST_F(AtelierTest, AMovedBuildWithoutContentSaysWhereItLooked) {
  // Taken before program is pointed at the copy, which has no content beside it.
  const fs::path built = fs::path(program).parent_path();
  fs::create_directories(dir / "bare");
  fs::copy_file(built / "atelier", dir / "bare" / "atelier");
  fs::copy_file(built / "libatelier_sdl.so", dir / "bare" / "libatelier_sdl.so");
  program = (dir / "bare" / "atelier").string();
  const Outcome r = run({"--headless", "--fast", "--scene", "Gallery", "--size", "640x360", "--screenshot-at", "0.2:shot.png"});
  // Missing art does not fail a run; it is reported, and placeholders are drawn in its place.
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("No content folder with art and sounds (looked in " + (dir / "bare" / "content").string()),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("cannot be drawn"), std::string::npos) << "it draws placeholders: " << r.err;
}

TEST_F(AtelierTest, ATraceRefusedForNamingTheStoreLeavesTheStoreWhole) {
  // A first run makes the store, so there is something to lose; its bytes are the measure for the
  // end of the test.
  ASSERT_EQ(run({"--headless", "--quit-after", "0.1"}).exit_code, 0);
  const std::string store = read_file(dir / "data" / "prefs.db");
  ASSERT_FALSE(store.empty());
  // A hard link is a second name for the same file, in another folder than the store's. A
  // comparison of paths would not notice it, but opening it for writing would empty the store.
  fs::create_hard_link(dir / "data" / "prefs.db", dir / "linked.db");
  EXPECT_EQ(run({"--headless", "--quit-after", "0.1", "--trace", "linked.db"}).exit_code, 2);
  EXPECT_EQ(read_file(dir / "data" / "prefs.db"), store);
}

// A disk that fills up while the trace is written: a file size limit on the
// program (it holds whoever runs the test) lets the store and the log through,
// but not the trace of a long slide, which writes a line every frame.
TEST_F(AtelierTest, ATraceThatCannotBeWrittenFailsTheRunWithOneLine) {
  // Going over a file size limit normally kills a process with SIGXFSZ. The shell ignores the
  // signal, and that is inherited through exec, so the write fails with an error the program can
  // report. The quoted "$@" hands on the arguments of run() unchanged.
  write("limited.sh", "#!/bin/sh\ntrap '' XFSZ\nexec prlimit --fsize=40000 -- " + shell_quoted(program) + " \"$@\"\n");
  // A new file has no execute permission, and env could not start the script without it.
  fs::permissions(dir / "limited.sh", fs::perms::owner_all);
  // Must come after the script is written, which holds the path of the real program; the other way
  // round the script would start itself.
  program = file("limited.sh");
  write("slide.jsonl",
        "{\"down\": [10, 10]}\n{\"move\": [900, 500], \"seconds\": 30}\n{\"up\": true}\n{\"quit\": true}\n");
  const Outcome r = run({"--headless", "--fast", "--script", "slide.jsonl", "--trace", "trace.jsonl"});
  EXPECT_EQ(r.exit_code, 1) << r.err;
  int said = 0;
  // Later frames have lines to write as well, so this count also checks that the message is not
  // repeated for each of them.
  for (const std::string& line : lines_of(r.err))
    said += line.find("trace.jsonl cannot be written") != std::string::npos;
  EXPECT_EQ(said, 1) << r.err;
}

TEST_F(AtelierTest, PreferencesLiveInTheDataFolder) {
  // Naming the folder here keeps run() from adding its own, so the file can have come from this
  // option alone.
  const Outcome r = run({"--headless", "--data-dir", file("kept")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(fs::exists(dir / "kept" / "prefs.db"));
}

// --- Hostile values and paths ------------------------------------------------

void write_text(const fs::path& file, const std::string& text) {
  // A file stream does not create folders, and some cases write into data/ before a run has made
  // it.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Scripts whose second line is `line`.
void write_second_line(const fs::path& dir, const std::string& line) {
  write_text(dir / "s.jsonl", "{\"wait\": 0.1}\n" + line + "\n{\"quit\": true}\n");
}

// Values that would never end (a wait of 1e308 s), overflow a float or cut a
// line or a name short are refused before anything runs, naming the line.
INSTANTIATE_TEST_SUITE_P(
    HostileValues, BadArgumentsTest,
    ::testing::Values(
        BadArgs{"ScriptWaitsForEver", {"--script", "s.jsonl"},
                "script line 2: \"wait\" needs a number of seconds from 0 to 3600",
                [](const fs::path& d) { write_second_line(d, R"({"wait": 1e308})"); }},
        BadArgs{"ScriptWaitsOverAnHour", {"--script", "s.jsonl"}, "script line 2: \"wait\" needs",
                [](const fs::path& d) { write_second_line(d, R"({"wait": 3600.5})"); }},
        BadArgs{"ScriptHoldsForEver", {"--script", "s.jsonl"}, "script line 2: \"seconds\" needs",
                [](const fs::path& d) { write_second_line(d, R"({"hold": "PressButton", "seconds": 1e308})"); }},
        BadArgs{"ScriptSlidesForEver", {"--script", "s.jsonl"}, "script line 2: \"seconds\" needs",
                [](const fs::path& d) { write_second_line(d, R"({"move": [1, 1], "seconds": 1e308})"); }},
        BadArgs{"ScriptDragsForEver", {"--script", "s.jsonl"}, "script line 2: \"seconds\" needs",
                [](const fs::path& d) {
                  // The seconds sit inside the drag object here, not beside the command as for a
                  // hold or a move, yet the refusal has to read the same.
                  write_second_line(d, R"({"drag": {"from": [0, 0], "to": [5, 5], "seconds": 1e308}})");
                }},
        BadArgs{"ScriptPointBeyondAFloat", {"--script", "s.jsonl"},
                "script line 2: \"down\" needs an object path or [x, y] with x and y from -100000 to 100000",
                [](const fs::path& d) { write_second_line(d, R"({"down": [1e39, 0]})"); }},
        BadArgs{"ScriptPointFarOffTheScreen", {"--script", "s.jsonl"}, "script line 2: \"tap\" needs",
                [](const fs::path& d) { write_second_line(d, R"({"tap": [0, -100001]})"); }},
        BadArgs{"ScriptLineWithANulByte", {"--script", "s.jsonl"}, "script line 2: a NUL byte at column 14",
                [](const fs::path& d) {
                  // The NUL is added as a character because a string literal passed as text would
                  // end at it. The 13 characters before it put it at column 14, and the endless
                  // wait behind it would go unseen by a reader that stopped there.
                  write_second_line(d, std::string("{\"wait\": 0.1}") + '\0' + "{\"wait\": 1e308}");
                }},
        BadArgs{"ScriptFileNameWithAnEscapedNul", {"--script", "s.jsonl"},
                "script line 2: \"dump\" holds a NUL character",
                [](const fs::path& d) { write_second_line(d, R"({"dump": "scene.json\u0000.png"})"); }},
        BadArgs{"ScreenshotAtForEver", {"--screenshot-at", "1e308:f.png"},
                "--screenshot-at needs a number of seconds from 0 to 86400, not '1e308'"},
        BadArgs{"ScreenshotAtBeyondADay", {"--screenshot-at", "86400.5:f.png"}, "from 0 to 86400"},
        BadArgs{"QuitAfterBeyondADay", {"--quit-after", "1e308"},
                "--quit-after needs a number of seconds from 0 to 86400, not '1e308'"},
        BadArgs{"PromoPortTooHigh", {"--promo-base", "http://h:99999"}, "--promo-base needs a port from 1 to 65535"},
        BadArgs{"PromoPortZero", {"--promo-base", "http://h:0/cp"}, "--promo-base needs a port from 1 to 65535"},
        BadArgs{"PromoPortNotANumber", {"--promo-base", "https://h:http"}, "needs a port from 1 to 65535"},
        BadArgs{"PromoPortLeftOut", {"--promo-base", "http://h:"}, "needs a port from 1 to 65535"},
        BadArgs{"PromoWithoutAHost", {"--promo-base", "http://:8080/"},
                "--promo-base needs an address with a host name"},
        BadArgs{"PromoEscapedNul", {"--promo-base", "http://h/cp%00x"}, "without an escaped control character"},
        BadArgs{"PromoEscapedNulInTheHost", {"--promo-base", "http://h%00.example"}, "escaped control character"},
        BadArgs{"PromoEscapedLineBreak", {"--promo-base", "http://h/a%0D%0Ab"}, "escaped control character"},
        BadArgs{"PromoLogin", {"--promo-base", "http://user:secret@h/cp"},
                "--promo-base needs an address without a user name or password"},
        BadArgs{"PromoUserName", {"--promo-base", "https://me@h"}, "without a user name or password"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tells a missing file from an empty one. symlink_status looks at the name itself, so a link whose
// target is missing counts as present and reads as an empty text.
std::optional<std::string> contents(const fs::path& file) {
  if (!fs::exists(fs::symlink_status(file))) return std::nullopt;
  return read_file(file);
}

// A trace that would replace a file of the run.
struct TraceOverAFile {
  const char* name;
  std::vector<std::string> args;
  void (*prepare)(const fs::path& dir);
  // Compared before and after as contents() gives it, so a file that was missing has to be missing
  // still.
  const char* kept;  // the file that must stay as it was (or stay away)
  const char* says;
};

const char* const kScript = "{\"wait\": 0.1}\n{\"quit\": true}\n";

class TraceOverAFileTest : public AtelierTest, public ::testing::WithParamInterface<TraceOverAFile> {};

// The trace is opened first, emptying its file: over the script it once left
// nothing to run and the run exited 0; over the data folder it wipes what the
// player kept. It is refused with one line, and the file stays as it was.
TEST_P(TraceOverAFileTest, IsRefusedWithOneLineAndTheFileStays) {
  GetParam().prepare(dir);
  // Has to stand between prepare and the run: earlier the file is not there yet, and later a trace
  // could already have emptied it.
  const std::optional<std::string> before = contents(dir / GetParam().kept);
  std::vector<std::string> args{"--headless", "--fast", "--quit-after", "0.1"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Outcome r = run(args);
  // Code 2 shows the trace was refused along with the arguments, before the game started. A run
  // allowed to begin would end with 0 after its 0.1 s.
  EXPECT_EQ(r.exit_code, 2);
  ASSERT_EQ(lines_of(r.err).size(), 1u) << r.err;
  EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
  EXPECT_EQ(contents(dir / GetParam().kept), before);
}

INSTANTIATE_TEST_SUITE_P(
    RunFiles, TraceOverAFileTest,
    ::testing::Values(
        TraceOverAFile{"TheScript", {"--script", "s.jsonl", "--trace", "s.jsonl"},
                       [](const fs::path& d) { write_text(d / "s.jsonl", kScript); }, "s.jsonl",
                       "atelier: --trace: s.jsonl is the script of this run"},
        TraceOverAFile{"ALinkToTheScript", {"--script", "s.jsonl", "--trace", "t.jsonl"},
                       [](const fs::path& d) {
                         // The link's target is relative to the folder the link is in, so it means
                         // the script beside it. The message names the link, which is what the
                         // command line gave.
                         write_text(d / "s.jsonl", kScript);
                         fs::create_symlink("s.jsonl", d / "t.jsonl");
                       },
                       "s.jsonl", "--trace: t.jsonl is the script of this run"},
        TraceOverAFile{"AHardLinkOfTheScript", {"--script", "s.jsonl", "--trace", "t.jsonl"},
                       [](const fs::path& d) {
                         // Here there is no link to follow: the two names are equals, and only the
                         // identity of the file behind them shows they are one.
                         write_text(d / "s.jsonl", kScript);
                         fs::create_hard_link(d / "s.jsonl", d / "t.jsonl");
                       },
                       "s.jsonl", "--trace: t.jsonl is the script of this run"},
        TraceOverAFile{"TheAdsFile", {"--ads", "p.json", "--trace", "p.json"},
                       [](const fs::path& d) { write_text(d / "p.json", "{\"base\": \"fill\"}\n"); }, "p.json",
                       "--trace: p.json is the --ads file of this run"},
        TraceOverAFile{"TheAnalyticsLog", {"--trace", "data/analytics.jsonl"},
                       [](const fs::path& d) { write_text(d / "data" / "analytics.jsonl", "{\"name\":\"start\"}\n"); },
                       "data/analytics.jsonl", "--trace: data/analytics.jsonl is a file of the data folder"},
        TraceOverAFile{"TheOlderAnalyticsLog", {"--trace", "data/analytics.1.jsonl"},
                       [](const fs::path& d) {
                         write_text(d / "data" / "analytics.1.jsonl", "{\"name\":\"start\"}\n");
                       },
                       "data/analytics.1.jsonl", "is a file of the data folder"},
        TraceOverAFile{"TheConsentAnswer", {"--trace", "data/consent.json"},
                       [](const fs::path& d) { write_text(d / "data" / "consent.json", "{\"answer\":\"consent\"}\n"); },
                       "data/consent.json", "is a file of the data folder"},
        TraceOverAFile{"TheConsentAnswerBeingWritten", {"--trace", "data/consent.json.new"},
                       [](const fs::path& d) { fs::create_directories(d / "data"); }, "data/consent.json.new",
                       "is a file of the data folder"},
        // A link to a file SQLite makes later: the trace would have made it first, full of JSON.
        TraceOverAFile{"ALinkToAStoreFileNotMadeYet", {"--trace", "t.jsonl"},
                       [](const fs::path& d) {
                         // The data folder is made but the log is not, so the link leads to a name
                         // that does not exist yet. Resolving it must not depend on the target
                         // being there.
                         fs::create_directories(d / "data");
                         fs::create_symlink("data/prefs.db-wal", d / "t.jsonl");
                       },
                       "data/prefs.db-wal", "--trace: t.jsonl is a file of the preference store"}),
    testing_support::CaseName{});

// Where an output goes: the trace is opened at the start (a bad one is a bad
// argument), the others are written during the run (a failed one fails the run).
enum class Output { trace, timed_screenshot, script_screenshot, script_dump };

// One kind of output aimed at one kind of node that is not a regular file.
struct OddOutput {
  std::string name;
  testing_support::OddFile node;
  Output output;
};

// Pairs each of four outputs with each of four nodes, which makes 16 cases. A name joins the two,
// Trace_ followed by what odd_file_name gives, so it is unique in the list.
std::vector<OddOutput> odd_outputs() {
  using testing_support::OddFile;
  const std::pair<Output, const char*> outputs[] = {{Output::trace, "Trace"},
                                                    {Output::timed_screenshot, "TimedScreenshot"},
                                                    {Output::script_screenshot, "ScriptScreenshot"},
                                                    {Output::script_dump, "ScriptDump"}};
  std::vector<OddOutput> cases;
  for (const auto& [output, name] : outputs)
    for (OddFile node : {OddFile::fifo, OddFile::device, OddFile::socket, OddFile::folder})
      cases.push_back({std::string(name) + "_" + testing_support::odd_file_name(node), node, output});
  return cases;
}

class OddOutputTest : public AtelierTest, public ::testing::WithParamInterface<OddOutput> {};

// A FIFO once held a dump for ever, and a rename put a picture in place of a
// device: now each is refused with one line, and the node stays as it was.
TEST_P(OddOutputTest, IsRefusedWithOneLineAndTheNodeStays) {
  const std::string odd = file("odd");
  // Some nodes need rights an ordinary user lacks, as making a device usually does. The case is
  // then skipped instead of counted as a failure.
  if (!testing_support::make_odd_file(GetParam().node, odd)) GTEST_SKIP() << "this user cannot make one";
  // lstat describes the node itself, also if a link should take its place during the run.
  struct stat before {};
  ASSERT_EQ(::lstat(odd.c_str(), &before), 0);
  std::vector<std::string> args{"--headless", "--fast"};
  switch (GetParam().output) {
    case Output::trace: args.insert(args.end(), {"--quit-after", "0.1", "--trace", "odd"}); break;
    case Output::timed_screenshot: args.insert(args.end(), {"--quit-after", "0.1", "--screenshot-at", "0:odd"}); break;
    case Output::script_screenshot:
      write_second_line(dir, R"({"screenshot": "odd"})");
      args.insert(args.end(), {"--script", "s.jsonl"});
      break;
    case Output::script_dump:
      write_second_line(dir, R"({"dump": "odd"})");
      args.insert(args.end(), {"--script", "s.jsonl"});
      break;
  }
  const Outcome r = run(args);

  // The trace is refused before the game starts, with code 2 and a single line in all. The other
  // outputs fail while it runs, so the code is 1 and other log lines may stand around the one
  // error.
  if (GetParam().output == Output::trace) {
    EXPECT_EQ(r.exit_code, 2);
    ASSERT_EQ(lines_of(r.err).size(), 1u) << r.err;
    EXPECT_EQ(r.err.rfind("atelier: --trace: cannot write odd: is ", 0), 0u) << r.err;
  } else {
    EXPECT_EQ(r.exit_code, 1);
    const std::vector<std::string> errors = error_lines(r.err);
    ASSERT_EQ(errors.size(), 1u) << r.err;
    EXPECT_NE(errors[0].find("odd: is "), std::string::npos) << errors[0];
  }
  EXPECT_NE(r.err.find(", not a regular file"), std::string::npos) << r.err;
  struct stat after {};
  ASSERT_EQ(::lstat(odd.c_str(), &after), 0);
  // The mode holds the type of the node, so a picture renamed over it would show here. The inode
  // tells a node made anew from the old one, and the device number tells one device from another.
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_rdev, before.st_rdev);
}

INSTANTIATE_TEST_SUITE_P(Nodes, OddOutputTest, ::testing::ValuesIn(odd_outputs()), testing_support::CaseName{});

// An output of the run (a screenshot, a dump) that would replace a file the run
// reads or keeps: one error line, the run goes on and ends with exit code 1.
struct OutputOverAFile {
  const char* name;
  // Added after --headless and --fast; where the output comes from a script, prepare writes that
  // script.
  std::vector<std::string> args;
  void (*prepare)(const fs::path& dir);
  const char* kept;
  bool kept_as_it_was;  // false: the game itself may write it meanwhile, but never the output
  const char* says;
};

class OutputOverAFileTest : public AtelierTest, public ::testing::WithParamInterface<OutputOverAFile> {};

TEST_P(OutputOverAFileTest, IsRefusedWithOneErrorLineAndFailsTheRun) {
  GetParam().prepare(dir);
  // Read after prepare, so it holds what the run finds. It is compared only where the game itself
  // leaves the file alone.
  const std::optional<std::string> before = contents(dir / GetParam().kept);
  std::vector<std::string> args{"--headless", "--fast"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Outcome r = run(args);
  // The refusal comes while the run is under way, so it counts as a failed run and not as a bad
  // argument.
  EXPECT_EQ(r.exit_code, 1) << r.err;
  const std::vector<std::string> errors = error_lines(r.err);
  ASSERT_EQ(errors.size(), 1u) << r.err;
  EXPECT_NE(errors[0].find(GetParam().says), std::string::npos) << errors[0];
  const std::string after = contents(dir / GetParam().kept).value_or("");
  // The beginning of the file tells what was written into it: a bracket for a dump, the PNG
  // signature for a picture. This works for a store or a trace that grows during the run, and a
  // file that is still missing passes as empty text.
  EXPECT_NE(after.rfind("[", 0), 0u) << "the dump is in it";
  EXPECT_NE(after.rfind("\x89PNG", 0), 0u) << "the picture is in it";
  if (GetParam().kept_as_it_was) {
    EXPECT_EQ(contents(dir / GetParam().kept), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    RunFiles, OutputOverAFileTest,
    ::testing::Values(
        OutputOverAFile{"DumpOverTheScript", {"--script", "s.jsonl"},
                        [](const fs::path& d) { write_second_line(d, R"({"dump": "s.jsonl"})"); }, "s.jsonl", true,
                        "script line 2: cannot write the dump s.jsonl: is the script of this run"},
        OutputOverAFile{"ScreenshotOverTheScript", {"--script", "s.jsonl", "--screenshot-at", "0:s.jsonl"},
                        [](const fs::path& d) { write_text(d / "s.jsonl", kScript); }, "s.jsonl", true,
                        "Cannot write screenshot s.jsonl: is the script of this run"},
        OutputOverAFile{"DumpOverTheStore", {"--script", "s.jsonl"},
                        [](const fs::path& d) { write_second_line(d, R"({"dump": "data/prefs.db"})"); },
                        "data/prefs.db", false,
                        "cannot write the dump data/prefs.db: is a file of the preference store"},
        OutputOverAFile{"DumpThroughALinkToTheAnalyticsLog", {"--script", "s.jsonl"},
                        [](const fs::path& d) {
                          // The script dumps to a harmless name that is a link to the log. The log
                          // need not exist yet: its folder does, so a dump through the link would
                          // create it there.
                          write_second_line(d, R"({"dump": "scene.json"})");
                          fs::create_directories(d / "data");
                          fs::create_symlink("data/analytics.jsonl", d / "scene.json");
                        },
                        "data/analytics.jsonl", false,
                        "cannot write the dump scene.json: is a file of the data folder"},
        OutputOverAFile{"ScreenshotOverTheConsentAnswer",
                        {"--quit-after", "0.1", "--screenshot-at", "0:data/consent.json"},
                        [](const fs::path& d) { fs::create_directories(d / "data"); }, "data/consent.json", true,
                        "Cannot write screenshot data/consent.json: is a file of the data folder"},
        OutputOverAFile{"DumpOverTheTrace", {"--script", "s.jsonl", "--trace", "t.jsonl"},
                        [](const fs::path& d) { write_second_line(d, R"({"dump": "t.jsonl"})"); }, "t.jsonl", false,
                        "cannot write the dump t.jsonl: is the trace of this run"},
        OutputOverAFile{"ScreenshotOverAHardLinkOfTheAdsFile",
                        {"--ads", "p.json", "--quit-after", "0.1", "--screenshot-at", "0:shot.png"},
                        [](const fs::path& d) {
                          // shot.png and p.json are one file under two names, so a picture written
                          // into the first would replace the text of the second.
                          write_text(d / "p.json", "{\"base\": \"fill\"}\n");
                          fs::create_hard_link(d / "p.json", d / "shot.png");
                        },
                        "p.json", true, "Cannot write screenshot shot.png: is the --ads file of this run"}),
    testing_support::CaseName{});

}  // namespace
