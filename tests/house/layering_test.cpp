// The house's arrows point down only (design.md, "The house"): every include of
// the game's own sources is read and checked against the layers below its folder,
// and third-party headers against the few folders that may touch them. A new
// include that breaks a rule fails here, naming the file, the line and the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string folder;                 // the sources it holds (subfolders too, unless a deeper layer claims them)
  std::vector<std::string> may_use;   // the folders its includes may name, besides its own
  std::vector<std::string> libraries; // third-party header folders or names it may include
};

const std::vector<std::string> kPlatformCore = {"platform/engine", "platform/ui", "platform/physics", "platform/fx",
                                                "platform/surfaces", "platform/net", "platform/sdk"};

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Deeper folders first: a file belongs to the first layer whose folder holds it.
const std::vector<Layer>& layers() {
  static const std::vector<Layer> table = {
      {"platform/engine", {}, {"sqlite3.h"}},
      {"platform/ui", {"platform/engine"}, {}},
      {"platform/physics", {"platform/engine"}, {}},
      {"platform/fx", {"platform/engine", "platform/ui"}, {}},
      {"platform/surfaces", {"platform/engine", "platform/ui"}, {}},
      {"platform/net",
       {"platform/engine"},
       {"curl", "png.h", "jpeglib.h", "zlib.h", "emscripten.h", "emscripten"}},
      {"platform/sdk", {"platform/engine", "platform/net"}, {"nlohmann", "emscripten.h", "emscripten"}},
      // What the front ends share: the frame data, the device screen and the ad screens on it.
      {"platform/frame",
       {"platform/engine", "platform/ui", "platform/physics", "platform/fx", "platform/surfaces", "platform/sdk"},
       {}},
      {"platform/desktop/sdl", plus(kPlatformCore, {"platform/frame", "platform/desktop"}), {"SDL2", "nlohmann"}},
      {"platform/desktop", plus(kPlatformCore, {"platform/frame"}), {"nlohmann"}},
      // The two front ends never include each other: what they share is in platform/frame.
      {"platform/web",
       plus(kPlatformCore, {"platform/frame"}),
       {"emscripten.h", "emscripten", "nlohmann"}},
      {"ads", {"platform/engine", "platform/ui", "platform/fx", "platform/net", "platform/sdk"}, {}},
      {"game", plus(kPlatformCore, {"ads"}), {}},
      {"level1", plus(kPlatformCore, {"ads", "game"}), {}},
      {"level2", plus(kPlatformCore, {"ads", "game"}), {}},
      {"content", plus(kPlatformCore, {"ads", "game", "level1", "level2"}), {}},
      {"app", plus(kPlatformCore, {"platform/frame", "platform/desktop", "platform/web", "ads", "game", "level1",
                                   "level2", "content"}),
       {"nlohmann"}},
  };
  return table;
}

// Headers every layer may include: the C++ and C standard libraries, POSIX and
// the compiler's own; anything with a folder of its own is a library.
bool is_system_header(const std::string& name) {
  static const std::vector<std::string> system_folders = {"sys/", "net/", "netinet/", "arpa/", "bits/"};
  if (name.find('/') == std::string::npos) {
    static const std::vector<std::string> libraries = {"sqlite3.h", "png.h", "jpeglib.h",
                                                       "jerror.h", "zlib.h", "emscripten.h"};
    return std::find(libraries.begin(), libraries.end(), name) == libraries.end();
  }
  return std::any_of(system_folders.begin(), system_folders.end(),
                     [&](const std::string& f) { return name.rfind(f, 0) == 0; });
}

bool under(const std::string& path, const std::string& folder) {
  return path == folder || path.rfind(folder + "/", 0) == 0;
}

const Layer* layer_of(const std::string& file) {
  for (const Layer& layer : layers())
    if (under(file, layer.folder)) return &layer;
  return nullptr;
}

struct Include {
  std::string file;
  int line;
  std::string name;
  bool quoted;  // "ours.h" rather than <library.h>
};

// Why `include` breaks the house's rules; empty when it keeps them.
std::string broken_rule(const Layer& layer, const Include& include) {
  if (include.quoted) {
    const Layer* target = layer_of(include.name);
    if (target == &layer) return {};
    if (target && std::find(layer.may_use.begin(), layer.may_use.end(), target->folder) != layer.may_use.end())
      return {};
    return layer.folder + " may not include " + include.name;
  }
  if (is_system_header(include.name)) return {};
  for (const std::string& library : layer.libraries)
    if (include.name == library || include.name.rfind(library + "/", 0) == 0) return {};
  return layer.folder + " may not include the library header <" + include.name + ">";
}

std::vector<Include> includes_of(const fs::path& path, const std::string& relative) {
  static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  std::ifstream in(path);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::smatch match;
    if (std::regex_search(text, match, directive)) found.push_back({relative, line, match[2], match[1] == "\""});
  }
  return found;
}

bool is_source(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".cpp";
}

// The game's own sources: tests, benchmarks and tools may reach anything.
std::vector<std::string> broken_rules(const fs::path& root) {
  std::vector<std::string> broken;
  for (const char* top : {"platform", "ads", "game", "level1", "level2", "content", "app"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file() || !is_source(entry.path())) continue;
      const std::string relative = fs::relative(entry.path(), root).generic_string();
      const Layer* layer = layer_of(relative);
      if (!layer) {
        broken.push_back(relative + ": in no layer of the house");
        continue;
      }
      for (const Include& include : includes_of(entry.path(), relative))
        if (std::string rule = broken_rule(*layer, include); !rule.empty())
          broken.push_back(include.file + ":" + std::to_string(include.line) + ": " + rule);
    }
  }
  return broken;
}

TEST(Layering, EveryIncludeKeepsToTheLayersBelowItsFolder) {
  const fs::path root = ATELIER_SOURCE_DIR;
  ASSERT_TRUE(fs::exists(root / "platform/engine")) << root;
  const std::vector<std::string> broken = broken_rules(root);
  std::string listed;
  for (const std::string& line : broken) listed += "\n  " + line;
  EXPECT_TRUE(broken.empty()) << broken.size() << " includes break the house's rules:" << listed;
}

struct RuleCase {
  const char* name;
  const char* file;
  const char* include;
  bool quoted;
  bool allowed;
};

class LayeringRule : public ::testing::TestWithParam<RuleCase> {};

// The rules themselves, so a table that lets everything through cannot pass the test above.
TEST_P(LayeringRule, IsToldApart) {
  const RuleCase& c = GetParam();
  const Layer* layer = layer_of(c.file);
  ASSERT_NE(layer, nullptr) << c.file;
  EXPECT_EQ(broken_rule(*layer, {c.file, 1, c.include, c.quoted}).empty(), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LayeringRule,
    ::testing::Values(RuleCase{"engine_own", "platform/engine/world.cpp", "platform/engine/object.h", true, true},
                      RuleCase{"engine_up_to_ui", "platform/engine/world.cpp", "platform/ui/canvas.h", true, false},
                      RuleCase{"platform_to_game", "platform/ui/button.cpp", "game/GameManager.h", true, false},
                      RuleCase{"level2_to_level1", "level2/Level2Towel.cpp", "level1/Towel.h", true, false},
                      RuleCase{"level_to_game", "level2/Level2Towel.cpp", "game/LevelKit.h", true, true},
                      RuleCase{"game_to_level", "game/LevelKit.cpp", "level1/Towel.h", true, false},
                      RuleCase{"game_to_sdl", "game/SoundManager.cpp", "SDL2/SDL.h", false, false},
                      RuleCase{"game_to_sqlite", "game/GameManager.cpp", "sqlite3.h", false, false},
                      RuleCase{"game_to_curl", "game/cpManager.cpp", "curl/curl.h", false, false},
                      RuleCase{"game_to_stdlib", "game/cpManager.cpp", "vector", false, true},
                      RuleCase{"game_to_posix", "game/cpManager.cpp", "sys/stat.h", false, true},
                      RuleCase{"sdl_front_end", "platform/desktop/sdl/quad.cpp", "SDL2/SDL.h", false, true},
                      RuleCase{"desktop_to_sdl_headers", "platform/desktop/runner.cpp", "SDL2/SDL.h", false, false},
                      RuleCase{"desktop_to_its_sdl_part", "platform/desktop/runner.cpp", "platform/desktop/sdl/quad.h",
                               true, false},
                      RuleCase{"net_to_curl", "platform/net/http.cpp", "curl/curl.h", false, true},
                      RuleCase{"web_to_run_loop", "platform/web/web_window.cpp", "platform/desktop/runner.h", true,
                               false},
                      RuleCase{"web_to_shared_screen", "platform/web/web_window.cpp", "platform/frame/game_area.h",
                               true, true},
                      RuleCase{"web_to_sdl_front_end", "platform/web/web_window.cpp",
                               "platform/desktop/sdl/compositor.h", true, false},
                      RuleCase{"web_to_sdl_headers", "platform/web/web_window.cpp", "SDL2/SDL.h", false, false},
                      RuleCase{"desktop_to_web", "platform/desktop/runner.cpp", "platform/web/web_window.h", true,
                               false},
                      RuleCase{"sdl_to_web", "platform/desktop/sdl/quad.cpp", "platform/web/canvas_player.h", true,
                               false},
                      RuleCase{"game_to_browser", "game/GameManager.cpp", "emscripten.h", false, false},
                      RuleCase{"frame_to_desktop", "platform/frame/frame.cpp", "platform/desktop/runner.h", true,
                               false},
                      RuleCase{"content_to_desktop", "content/scenes.cpp", "platform/desktop/runner.h", true, false},
                      RuleCase{"app_to_content", "app/main.cpp", "content/scenes.h", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
